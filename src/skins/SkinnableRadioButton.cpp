#include "skins/SkinnableRadioButton.h"

namespace skins {

SkinnableRadioButton::SkinnableRadioButton(QWidget *parent)
    : SkinnableCheckBox(parent)
{
    // The checked button of an exclusive set cannot be unchecked by a click.
    setAutoExclusive(true);
}

} // namespace skins
