#pragma once

namespace skins {

class SkinRegistry;

// The looks of the check boxes, radio buttons and numeric steppers: checkboxSkin, CheckBox3States, TDrsRadioButton,
// NumericStepperSkin, TimeEntryNumericStepper, NumericStepperIncrementButton and NumericStepperDecrementButton.
void registerChoiceSkins(SkinRegistry &registry);

} // namespace skins
