#include "skins/ButtonEnviar.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

namespace skins {

using namespace look;

ButtonEnviar::ButtonEnviar(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonEnviar::createContent()
{
    addContent(iconPlate(QStringLiteral("icn_enviar"), createHostLabel(captionFont(), Ink)));
}

} // namespace skins
