#include "skins/ButtonDesvincularSkin.h"

#include "skins/LookParts.h"

namespace skins {

using namespace look;

ButtonDesvincularSkin::ButtonDesvincularSkin(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonDesvincularSkin::createContent()
{
    addContent(pictureFrame(QStringLiteral("desvincular")));
}

} // namespace skins
