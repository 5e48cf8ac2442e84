#pragma once

#include "skins/Skin.h"

#include <QColor>
#include <QPointer>

class QLineEdit;

namespace skins {

class PaintedPart;
class SkinnableButton;

// The look of a numeric stepper (NumericStepperSkin, the toolkit's, and TimeEntryNumericStepper, the time entry's):
// the increment button "incrementButton" over the decrement button "decrementButton" in the right end, each wearing
// the look named after it, and the value field "textDisplay" (a plain toolkit field) in the rest, drawn above the
// buttons; a field left narrower than a digit is not shown. States "normal" and "disabled" (the whole look at half
// opacity). At least 21 high. The time entry's look keeps its value field out of sight (no frame, ground or ink):
// the entry's row of fields lies over it and shows the value, and only a strip of it beside the buttons is uncovered.
class NumericStepperSkin : public Skin
{
    Q_OBJECT

public:
    enum class Field { Framed, UnderRow };
    explicit NumericStepperSkin(Field field = Field::Framed, QWidget *parent = nullptr);

    static constexpr int ButtonWidth = 16;
    static constexpr int MinimumHeight = 21;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void createContent() override;
    void layoutContent() override;

private:
    Field m_field;
    SkinnableButton *m_increment = nullptr;
    SkinnableButton *m_decrement = nullptr;
    QLineEdit *m_display = nullptr;
};

// NumericStepperIncrementButton and NumericStepperDecrementButton: a background group holding the fill "fill", a
// two-stop gradient, under the arrow "arrow" (pointing up or down) in its solid arrowFill. "up" and "disabled" show
// the base gradient, "over" stop 1 0xC2C2C2 and stop 2 0xADAEAF, "down" stop 1 0xAEB0B1 and stop 2 0xA1A3A5.
class NumericStepperButtonSkin : public Skin
{
    Q_OBJECT

public:
    enum class Direction { Up, Down };
    explicit NumericStepperButtonSkin(Direction direction, QWidget *parent = nullptr);

    static inline const QColor BaseStop1{0xF4, 0xF4, 0xF4};
    static inline const QColor BaseStop2{0xD6, 0xD7, 0xD8};
    static inline const QColor ArrowFill{0x4D, 0x4D, 0x4D};

    Direction direction() const { return m_direction; }
    QColor fillStop1() const { return m_stop1; }
    QColor fillStop2() const { return m_stop2; }
    QColor arrowFill() const { return ArrowFill; }

protected:
    void createContent() override;
    void layoutContent() override;

private:
    Direction m_direction;
    QColor m_stop1 = BaseStop1;
    QColor m_stop2 = BaseStop2;
    QPointer<PaintedPart> m_fill;
    QPointer<PaintedPart> m_arrow;
};

} // namespace skins
