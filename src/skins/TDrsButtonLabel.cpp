#include "skins/TDrsButtonLabel.h"

#include "skins/LookParts.h"

namespace skins {

using namespace look;

TDrsButtonLabel::TDrsButtonLabel(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void TDrsButtonLabel::createContent()
{
    // Pressed and resting content are twins that differ in their ground only.
    const auto header = [this](const QColor &fill) {
        return plate(fill, QColor(0xBD, 0xC3, 0xC7), drawing(QStringLiteral("seta_drop_baixo"), 14),
                     createHostLabel(captionFont(), QColor(0x34, 0x49, 0x5E)));
    };
    addStateContent({Down}, [header] { return header(QColor(0xD0, 0xD7, 0xDC)); });
    addStateContent({Up, Disabled}, [header] { return header(QColor(0xEC, 0xF0, 0xF1)); });
}

} // namespace skins
