#include "skins/ButtonVoltar.h"

#include "skins/LookParts.h"

namespace skins {

ButtonVoltar::ButtonVoltar(QWidget *parent)
    : Skin(parent)
{
    declareStates(look::buttonStates());
}

void ButtonVoltar::createContent()
{
    addContent(look::barButtonGroup(QStringLiteral("back"), Qt::Horizontal));
}

} // namespace skins
