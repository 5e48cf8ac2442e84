#include "skins/ButtonTelefoneSkin.h"

#include "skins/LookParts.h"

namespace skins {

using namespace look;

ButtonTelefoneSkin::ButtonTelefoneSkin(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonTelefoneSkin::createContent()
{
    addContent(pictureFrame(QStringLiteral("telefone")));
}

} // namespace skins
