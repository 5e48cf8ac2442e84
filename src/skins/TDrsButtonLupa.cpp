#include "skins/TDrsButtonLupa.h"

#include "skins/LookParts.h"

namespace skins {

using namespace look;

TDrsButtonLupa::TDrsButtonLupa(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void TDrsButtonLupa::createContent()
{
    addContent(pictureFrame(QStringLiteral("lupa")));
}

} // namespace skins
