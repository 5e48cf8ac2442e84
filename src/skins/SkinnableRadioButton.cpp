#include "skins/SkinnableRadioButton.h"

namespace skins {

SkinnableRadioButton::SkinnableRadioButton(QWidget *parent)
    : SkinnableCheckBox(parent)
{ }

void SkinnableRadioButton::nextCheckState()
{
    if (clickTakenOver() || !isChecked())
        SkinnableCheckBox::nextCheckState();
}

} // namespace skins
