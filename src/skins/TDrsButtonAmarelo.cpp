#include "skins/TDrsButtonAmarelo.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

#include <QLabel>

namespace skins {

using namespace look;

TDrsButtonAmarelo::TDrsButtonAmarelo(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void TDrsButtonAmarelo::createContent()
{
    auto *rectangle = new SkinGroup(QColor(0xF1, 0xC4, 0x0F));
    rectangle->setRadius(4);
    addContent(rectangle);
    addContent(createHostLabel(captionFont(), Ink));
}

} // namespace skins
