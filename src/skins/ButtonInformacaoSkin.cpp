#include "skins/ButtonInformacaoSkin.h"

#include "skins/LookParts.h"

namespace skins {

using namespace look;

ButtonInformacaoSkin::ButtonInformacaoSkin(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonInformacaoSkin::createContent()
{
    addContent(pictureFrame(QStringLiteral("informacao")));
}

} // namespace skins
