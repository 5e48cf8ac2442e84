#include "skins/ButtonEnviarPrivado.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

namespace skins {

using namespace look;

ButtonEnviarPrivado::ButtonEnviarPrivado(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonEnviarPrivado::createContent()
{
    addContent(iconPlate(QStringLiteral("icn_privado"), createHostLabel(captionFont(), Ink)));
}

} // namespace skins
