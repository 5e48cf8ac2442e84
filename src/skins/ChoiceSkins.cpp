#include "skins/ChoiceSkins.h"

#include "skins/CheckBox3States.h"
#include "skins/CheckBoxSkin.h"
#include "skins/NumericStepperSkin.h"
#include "skins/SkinRegistry.h"
#include "skins/TDrsRadioButton.h"

namespace skins {

void registerChoiceSkins(SkinRegistry &registry)
{
    registry.add<CheckBoxSkin>(QStringLiteral("checkboxSkin"));
    registry.add<CheckBox3States>(QStringLiteral("CheckBox3States"));
    registry.add<TDrsRadioButton>(QStringLiteral("TDrsRadioButton"));
    // The time entry's stepper is the toolkit's stepper look; the time entry lays its fields over the value part.
    registry.add<NumericStepperSkin>(QStringLiteral("NumericStepperSkin"));
    registry.add(QStringLiteral("TimeEntryNumericStepper"),
                 [] { return new NumericStepperSkin(NumericStepperSkin::Field::UnderRow); });
    using Direction = NumericStepperButtonSkin::Direction;
    registry.add(QStringLiteral("NumericStepperIncrementButton"),
                 [] { return new NumericStepperButtonSkin(Direction::Up); });
    registry.add(QStringLiteral("NumericStepperDecrementButton"),
                 [] { return new NumericStepperButtonSkin(Direction::Down); });
}

} // namespace skins
