#include "skins/ButtonPesquisarSkin.h"

#include "skins/LookParts.h"

namespace skins {

using namespace look;

ButtonPesquisarSkin::ButtonPesquisarSkin(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonPesquisarSkin::createContent()
{
    addContent(pictureFrame(QStringLiteral("pesquisar")));
}

} // namespace skins
