#include "skins/TDrsButtonPausados.h"

#include "skins/LookParts.h"
#include "skins/SkinFace.h"

namespace skins {

using namespace look;

TDrsButtonPausados::TDrsButtonPausados(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void TDrsButtonPausados::createContent()
{
    addStateContent({Disabled, Over, Up}, [this] {
        return facePlate(QStringLiteral("btn_laranja"), QStringLiteral("icn_pausados"),
                         createHostLabel(captionFont(), Qt::white));
    });
    addStateContent({Down}, [this] {
        return facePlate(QStringLiteral("btn_laranja_down"), QStringLiteral("icn_pausados_down"),
                         createHostLabel(captionFont(), Qt::white));
    });
}

} // namespace skins
