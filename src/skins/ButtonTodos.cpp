#include "skins/ButtonTodos.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

namespace skins {

using namespace look;

ButtonTodos::ButtonTodos(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonTodos::createContent()
{
    addContent(iconPlate(QStringLiteral("icn_selecionar_tudo"), createHostLabel(captionFont(), Ink)));
}

} // namespace skins
