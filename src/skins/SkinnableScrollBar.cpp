#include "skins/SkinnableScrollBar.h"

#include "skins/Skin.h"

#include <QEvent>

namespace skins {

SkinnableScrollBar::SkinnableScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
    , SkinnableComponent(this)
{
    setSkinClass(QStringLiteral("ScrollBarSkin"));
}

QString SkinnableScrollBar::scrollBarState() const
{
    if (!isEnabled())
        return QStringLiteral("disabled");
    if (maximum() <= minimum())
        return QStringLiteral("inactive");
    return QStringLiteral("normal");
}

QSize SkinnableScrollBar::sizeHint() const
{
    const QSize across = skin() ? skin()->sizeHint() : QSize();
    if (across.isEmpty())
        return QScrollBar::sizeHint();
    // As thin as the look; as long as the toolkit's bar.
    const QSize standard = QScrollBar::sizeHint();
    return orientation() == Qt::Vertical ? QSize(across.width(), standard.height())
                                         : QSize(standard.width(), across.height());
}

void SkinnableScrollBar::paintEvent(QPaintEvent *event)
{
    // The look draws the bar.
    if (!skin())
        QScrollBar::paintEvent(event);
}

void SkinnableScrollBar::changeEvent(QEvent *event)
{
    QScrollBar::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        invalidateSkinState();
}

void SkinnableScrollBar::sliderChange(SliderChange change)
{
    QScrollBar::sliderChange(change);
    if (change == SliderRangeChange)
        invalidateSkinState();
    else if (change == SliderStepsChange)
        emit stepsChanged();
}

} // namespace skins
