#include "skins/ScrollBarSkin.h"

#include "skins/SkinGroup.h"
#include "skins/SkinnableScrollBar.h"

#include <QAbstractSlider>

#include <algorithm>

namespace skins {

ScrollBarSkin::ScrollBarSkin(QWidget *parent)
    : Skin(parent)
{
    declareStates({QStringLiteral("inactive"), QStringLiteral("disabled"), QStringLiteral("normal")});
}

QWidget *ScrollBarSkin::line() const
{
    return m_line;
}

QSize ScrollBarSkin::sizeHint() const
{
    const int across = LineWeight + 2 * EdgeGap;
    return {across, across};
}

void ScrollBarSkin::createContent()
{
    m_line = new SkinGroup(QColor(0, 0, 0, 0x60));
    m_line->setRadius(LineWeight / 2.0);
    addContent(m_line);
    if (auto *slider = qobject_cast<QAbstractSlider *>(host())) {
        connect(slider, &QAbstractSlider::valueChanged, this, &ScrollBarSkin::layoutContent);
        connect(slider, &QAbstractSlider::rangeChanged, this, &ScrollBarSkin::layoutContent);
    }
    if (auto *bar = qobject_cast<SkinnableScrollBar *>(host()))
        connect(bar, &SkinnableScrollBar::stepsChanged, this, &ScrollBarSkin::layoutContent);
}

void ScrollBarSkin::layoutContent()
{
    if (!m_line)
        return;
    const auto *slider = qobject_cast<const QAbstractSlider *>(host());
    const bool vertical = !slider || slider->orientation() == Qt::Vertical;
    const int length = vertical ? height() : width();
    const int across = vertical ? width() : height();
    int start = 0;
    int extent = length;
    const int range = slider ? slider->maximum() - slider->minimum() : 0;
    if (range > 0) {
        // The visible part of the list against the whole of it.
        const qint64 page = std::max(1, slider->pageStep());
        extent = int(std::max<qint64>(ShortestLine, qint64(length) * page / (range + page)));
        extent = std::min(extent, length);
        start = int(qint64(length - extent) * (slider->value() - slider->minimum()) / range);
    }
    const int offset = std::max(0, across - LineWeight - EdgeGap);
    m_line->setGeometry(vertical ? QRect(offset, start, LineWeight, extent) : QRect(start, offset, extent, LineWeight));
}

} // namespace skins
