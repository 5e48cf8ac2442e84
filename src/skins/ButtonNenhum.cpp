#include "skins/ButtonNenhum.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

namespace skins {

using namespace look;

ButtonNenhum::ButtonNenhum(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonNenhum::createContent()
{
    addContent(iconPlate(QStringLiteral("icn_selecionar_nenhum"), createHostLabel(captionFont(), Ink)));
}

} // namespace skins
