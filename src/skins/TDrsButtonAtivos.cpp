#include "skins/TDrsButtonAtivos.h"

#include "skins/LookParts.h"
#include "skins/SkinFace.h"

namespace skins {

using namespace look;

TDrsButtonAtivos::TDrsButtonAtivos(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void TDrsButtonAtivos::createContent()
{
    addStateContent({Disabled, Over, Up}, [this] {
        return facePlate(QStringLiteral("btn_verde"), QStringLiteral("icn_ativos"),
                         createHostLabel(captionFont(), Qt::white));
    });
    addStateContent({Down}, [this] {
        return facePlate(QStringLiteral("btn_verde_down"), QStringLiteral("icn_ativos_down"),
                         createHostLabel(captionFont(), Qt::white));
    });
}

} // namespace skins
