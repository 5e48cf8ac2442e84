#include "skins/TDrsButtonConcluidos.h"

#include "skins/LookParts.h"
#include "skins/SkinFace.h"

namespace skins {

using namespace look;

TDrsButtonConcluidos::TDrsButtonConcluidos(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void TDrsButtonConcluidos::createContent()
{
    addStateContent({Disabled, Over, Up}, [this] {
        return facePlate(QStringLiteral("btn_azul"), QStringLiteral("icn_concluido"),
                         createHostLabel(captionFont(), Qt::white));
    });
    addStateContent({Down}, [this] {
        return facePlate(QStringLiteral("btn_azul_down"), QStringLiteral("icn_concluido_down"),
                         createHostLabel(captionFont(), Qt::white));
    });
}

} // namespace skins
