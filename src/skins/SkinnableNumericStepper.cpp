#include "skins/SkinnableNumericStepper.h"

#include "skins/Skin.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace skins {

SkinnableNumericStepper::SkinnableNumericStepper(QWidget *parent)
    : QWidget(parent)
    , SkinnableComponent(this)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setSkinClass(QStringLiteral("NumericStepperSkin"));
}

SkinnableNumericStepper::~SkinnableNumericStepper()
{
    if (m_display)
        m_display->disconnect(this);
}

void SkinnableNumericStepper::setValue(double value)
{
    const double kept = qBound(m_minimum, value, qMax(m_minimum, m_maximum));
    if (kept == m_value) {
        showValue();
        return;
    }
    m_value = kept;
    showValue();
    emit valueCommit();
}

void SkinnableNumericStepper::setMinimum(double minimum)
{
    m_minimum = minimum;
    if (m_maximum < minimum)
        m_maximum = minimum;
    setValue(m_value);
}

void SkinnableNumericStepper::setMaximum(double maximum)
{
    m_maximum = maximum;
    if (m_minimum > maximum)
        m_minimum = maximum;
    setValue(m_value);
}

void SkinnableNumericStepper::userSet(double value)
{
    const double before = m_value;
    setValue(value);
    if (m_value != before)
        emit change();
}

void SkinnableNumericStepper::step(int direction)
{
    if (!isEnabled())
        return;
    userSet(m_value + (direction >= 0 ? m_stepSize : -m_stepSize));
}

void SkinnableNumericStepper::showValue()
{
    if (m_display && !m_display->hasFocus())
        m_display->setText(QString::number(m_value, 'g', 15));
}

void SkinnableNumericStepper::takeTyped()
{
    if (!m_display)
        return;
    bool ok = false;
    const double typed = m_display->text().trimmed().toDouble(&ok);
    if (ok)
        userSet(typed);
    m_display->setText(QString::number(m_value, 'g', 15));
}

QString SkinnableNumericStepper::skinState() const
{
    return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void SkinnableNumericStepper::skinAttached(Skin *skin)
{
    m_display = skin->part<QLineEdit>(QStringLiteral("textDisplay"));
    m_increment = skin->part<QAbstractButton>(QStringLiteral("incrementButton"));
    m_decrement = skin->part<QAbstractButton>(QStringLiteral("decrementButton"));
    for (QAbstractButton *button : {m_increment.data(), m_decrement.data()}) {
        if (!button)
            continue;
        button->setAutoRepeat(true);
        connect(button, &QAbstractButton::pressed, this, &SkinnableNumericStepper::buttonPressed);
    }
    if (m_increment)
        connect(m_increment, &QAbstractButton::clicked, this, [this] { step(1); });
    if (m_decrement)
        connect(m_decrement, &QAbstractButton::clicked, this, [this] { step(-1); });
    if (m_display) {
        m_display->installEventFilter(this);
        connect(m_display, &QLineEdit::editingFinished, this, &SkinnableNumericStepper::takeTyped);
        showValue();
    }
}

void SkinnableNumericStepper::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        invalidateSkinState();
}

bool SkinnableNumericStepper::eventFilter(QObject *watched, QEvent *event)
{
    // A display going with its look still reports here while it is taken down: look at keys only.
    if (event->type() == QEvent::KeyPress && watched == m_display) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            m_display->setText(QString::number(m_value, 'g', 15));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSize SkinnableNumericStepper::sizeHint() const
{
    return skin() ? skin()->sizeHint() : QSize(60, 24);
}

QSize SkinnableNumericStepper::minimumSizeHint() const
{
    return skin() ? skin()->minimumSizeHint() : QSize(16, 21);
}

} // namespace skins
