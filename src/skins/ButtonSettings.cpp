#include "skins/ButtonSettings.h"

#include "skins/LookParts.h"

namespace skins {

ButtonSettings::ButtonSettings(QWidget *parent)
    : Skin(parent)
{
    declareStates(look::buttonStates());
}

void ButtonSettings::createContent()
{
    addContent(look::barButtonGroup(QStringLiteral("settings"), Qt::Vertical));
}

} // namespace skins
