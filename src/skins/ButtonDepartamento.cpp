#include "skins/ButtonDepartamento.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

namespace skins {

using namespace look;

ButtonDepartamento::ButtonDepartamento(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonDepartamento::createContent()
{
    addContent(iconPlate(QStringLiteral("icn_departamento"), createHostLabel(captionFont(), Ink)));
}

} // namespace skins
