#include "skins/ButtonBlueGrey.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

#include <QLabel>

namespace skins {

using namespace look;

ButtonBlueGrey::ButtonBlueGrey(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonBlueGrey::createContent()
{
    auto *rectangle = new SkinGroup(QColor(0x60, 0x7D, 0x8B));
    rectangle->setRadius(4);
    addContent(rectangle);
    addContent(createHostLabel(captionFont(), Qt::white));
}

} // namespace skins
