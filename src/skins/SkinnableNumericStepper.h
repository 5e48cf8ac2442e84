#pragma once

#include "skins/SkinnableComponent.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace skins {

// The toolkit's numeric stepper as a host of looks: a number kept between a lowest and a highest value, stepped by
// stepSize with the look's "incrementButton" and "decrementButton" (which repeat while held) or the Up and Down keys
// in its "textDisplay", where the number can also be typed and is taken on Enter or when the field is left. It
// reports "disabled" while disabled and "normal" otherwise, and wears NumericStepperSkin unless told otherwise.
//
// change() reports a value the user stepped or typed (not one set in code, and not a step stopped at a limit);
// valueCommit() every change of the value.
class SkinnableNumericStepper : public QWidget, public SkinnableComponent
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueCommit)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)

public:
    explicit SkinnableNumericStepper(QWidget *parent = nullptr);
    ~SkinnableNumericStepper() override;

    using QWidget::setStyle;
    using SkinnableComponent::setStyle;

    double value() const { return m_value; }
    // Kept within the limits.
    void setValue(double value);
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    double stepSize() const { return m_stepSize; }
    void setStepSize(double step) { m_stepSize = step; }

    // A step by the user: +1 up, -1 down.
    void step(int direction);

    QLineEdit *textDisplay() const { return m_display; }
    QAbstractButton *incrementButton() const { return m_increment; }
    QAbstractButton *decrementButton() const { return m_decrement; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void change();
    void valueCommit();
    // One of the look's buttons was pressed (before its step is taken).
    void buttonPressed();

protected:
    QString skinState() const override;
    void skinAttached(Skin *skin) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showValue();
    void takeTyped();
    void userSet(double value);

    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 10;
    double m_stepSize = 1;
    QPointer<QLineEdit> m_display;
    QPointer<QAbstractButton> m_increment;
    QPointer<QAbstractButton> m_decrement;
};

} // namespace skins
