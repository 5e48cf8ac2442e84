#include "skins/SkinnableButton.h"

#include "skins/Skin.h"

#include <QEvent>
#include <QPainter>

namespace skins {

SkinnableButton::SkinnableButton(QWidget *parent)
    : QAbstractButton(parent)
    , SkinnableComponent(this)
{
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::pressed, this, [this] { invalidateSkinState(); });
    connect(this, &QAbstractButton::released, this, [this] { invalidateSkinState(); });
}

void SkinnableButton::setLabel(const QString &label)
{
    if (label == text())
        return;
    setText(label);
    updateGeometry();
    emit labelChanged(label);
}

QString SkinnableButton::buttonState() const
{
    if (!isEnabled())
        return QStringLiteral("disabled");
    if (isDown())
        return QStringLiteral("down");
    if (underMouse())
        return QStringLiteral("over");
    return QStringLiteral("up");
}

QSize SkinnableButton::sizeHint() const
{
    if (skin())
        return skin()->sizeHint();
    const QSize text = fontMetrics().size(Qt::TextSingleLine, label());
    return text + QSize(16, 10);
}

QSize SkinnableButton::minimumSizeHint() const
{
    return skin() ? skin()->minimumSizeHint() : sizeHint();
}

void SkinnableButton::paintEvent(QPaintEvent *)
{
    // Without a look the caption is all there is to draw.
    if (skin())
        return;
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, label());
}

void SkinnableButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        invalidateSkinState();
}

void SkinnableButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    invalidateSkinState();
}

void SkinnableButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    invalidateSkinState();
}

void SkinnableButton::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    invalidateSkinState();
}

void SkinnableButton::mouseReleaseEvent(QMouseEvent *event)
{
    QAbstractButton::mouseReleaseEvent(event);
    invalidateSkinState();
}

} // namespace skins
