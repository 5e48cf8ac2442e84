#include "skins/ButtonNavy.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

#include <QLabel>

namespace skins {

using namespace look;

ButtonNavy::ButtonNavy(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonNavy::createContent()
{
    auto *rectangle = new SkinGroup(QColor(0x1B, 0x2A, 0x49));
    rectangle->setRadius(4);
    addContent(rectangle);
    addContent(createHostLabel(captionFont(), Qt::white));
}

} // namespace skins
