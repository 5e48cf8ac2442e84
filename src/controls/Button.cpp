#include "controls/Button.h"

#include "platform/device/Device.h"
#include "skins/Skin.h"
#include "skins/StyleValues.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace controls {

namespace {
const QString IconPart = QStringLiteral("iconDisplay");

qint64 wholeSeconds(qint64 ms)
{
    // Whole seconds with the fraction dropped, also before 1970.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

} // namespace

Button::Button(QWidget *parent)
    : SkinnableButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setSkinClass(QStringLiteral("ButtonPadraoSkin"));
}

Button::Button(const QString &label, QWidget *parent)
    : Button(parent)
{
    setLabel(label);
}

void Button::setToggle(bool toggle)
{
    if (toggle == m_toggle)
        return;
    m_toggle = toggle;
    invalidateSkinState();
}

void Button::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    invalidateSkinState();
    emit selectedChanged(selected);
}

void Button::setSelectedRed(bool selectedRed)
{
    if (selectedRed == m_selectedRed)
        return;
    m_selectedRed = selectedRed;
    invalidateSkinState();
}

void Button::setPercentWidth(double percent)
{
    m_percentWidth = percent;
    QSizePolicy policy = sizePolicy();
    if (std::isnan(percent) || percent <= 0) {
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        policy.setHorizontalStretch(0);
    } else {
        // The layout shares the row by stretch alone, whatever the captions measure.
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        policy.setHorizontalStretch(int(qBound(1.0, std::round(percent), 255.0)));
    }
    setSizePolicy(policy);
}

void Button::setHeight(int height)
{
    setFixedHeight(height);
}

QString Button::lookState() const
{
    const QString state = buttonState();
    if (m_selected && m_selectedRed)
        return state + QStringLiteral("AndSelectedRed");
    if (m_selected && m_toggle)
        return state + QStringLiteral("AndSelectedToggle");
    return state;
}

QString Button::skinState() const
{
    const QString state = lookState();
    if (skin() && !skin()->hasState(state))
        return buttonState();
    return state;
}

void Button::invalidateSkinState()
{
    SkinnableButton::invalidateSkinState();
    updateIcon();
}

void Button::skinAttached(skins::Skin *)
{
    updateIcon();
}

void Button::styleChanged(const QString &name)
{
    if (name == QLatin1String("icon") || name == QLatin1String("disabledIcon"))
        updateIcon();
}

void Button::updateIcon()
{
    auto *part = skin() ? skin()->part<QLabel>(IconPart) : nullptr;
    if (!part)
        return;
    QVariant picture = getStyle(QStringLiteral("icon"));
    if (!isEnabled() && hasStyle(QStringLiteral("disabledIcon")))
        picture = getStyle(QStringLiteral("disabledIcon"));
    // Without either style the part keeps the picture its look gives it.
    if (!picture.isValid())
        return;
    const QIcon icon = skins::look::toIcon(picture);
    const QSize size = part->size().isEmpty() ? QSize(20, 20) : part->size();
    part->setPixmap(icon.pixmap(size));
}

bool Button::acceptTap()
{
    const qint64 now = wholeSeconds(platform::Device::clockMs());
    // A clock set back since the last tap must not lock the button until it catches up again.
    const qint64 since = now - m_lastTapSeconds;
    if (m_tapped && since >= 0 && since < m_minIntervalClick)
        return false;
    m_tapped = true;
    m_lastTapSeconds = now;
    if (m_toggle)
        setSelected(!m_selected);
    return true;
}

void Button::click()
{
    if (!isEnabled() || !acceptTap())
        return;
    QAbstractButton::click();
}

void Button::mouseReleaseEvent(QMouseEvent *event)
{
    const bool completesTap = event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint());
    if (completesTap && !acceptTap()) {
        // Let the toolkit finish the press as if the pointer had left the button: no click is emitted.
        setDown(false);
        SkinnableButton::mouseReleaseEvent(event);
        event->accept();
        invalidateSkinState();
        return;
    }
    SkinnableButton::mouseReleaseEvent(event);
}

void Button::keyReleaseEvent(QKeyEvent *event)
{
    const bool completesTap
        = !event->isAutoRepeat() && isDown() && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select);
    if (completesTap && !acceptTap()) {
        setDown(false);
        event->accept();
        invalidateSkinState();
        return;
    }
    SkinnableButton::keyReleaseEvent(event);
}

void Button::changeEvent(QEvent *event)
{
    SkinnableButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }
}

} // namespace controls
