#include "skins/TDrsButtonCancelados.h"

#include "skins/LookParts.h"
#include "skins/SkinFace.h"

namespace skins {

using namespace look;

TDrsButtonCancelados::TDrsButtonCancelados(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void TDrsButtonCancelados::createContent()
{
    addStateContent({Disabled, Over, Up}, [this] {
        return facePlate(QStringLiteral("btn_cancelados"), QStringLiteral("icn_cancelados"),
                         createHostLabel(captionFont(), Qt::white));
    });
    addStateContent({Down}, [this] {
        return facePlate(QStringLiteral("btn_cancelados_down"), QStringLiteral("icn_cancelados_down"),
                         createHostLabel(captionFont(), Qt::white));
    });
}

} // namespace skins
