#include "skins/ButtonEnviarRecados.h"

#include "skins/LookParts.h"
#include "skins/SkinFace.h"

namespace skins {

using namespace look;

ButtonEnviarRecados::ButtonEnviarRecados(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonEnviarRecados::createContent()
{
    addStateContent({Disabled, Over, Up}, [this] {
        return facePlate(QStringLiteral("btn_azul"), QStringLiteral("icn_recado"),
                         createHostLabel(captionFont(), Qt::white));
    });
    addStateContent({Down}, [this] {
        return facePlate(QStringLiteral("btn_azul_down"), QStringLiteral("icn_recado_down"),
                         createHostLabel(captionFont(), Qt::white));
    });
}

} // namespace skins
