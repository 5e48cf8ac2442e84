#include "skins/ModuleTileGroup.h"

#include "icons/Icon.h"
#include "platform/shell/Fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace skins {

namespace {
const QColor RaisedFill(0xFF, 0xFF, 0xFF);
const QColor PressedFill(0xE3, 0xE8, 0xEC);
const QColor PlateBorder(0xD3, 0xD9, 0xDE);
const QColor CaptionColor(0x2C, 0x3E, 0x50);

// Caption sizes in pixels: about an eighth of the tile's shorter side, down to the smallest that still reads.
constexpr int SmallestCaption = 9;
constexpr int SmallCaption = 11;
constexpr int LargeCaption = 20;

// Room between neighbouring plates, so tiles laid edge to edge still read as tiles.
constexpr int PlateInset = 2;

struct CaptionFit
{
    QFont font;
    bool wrap = false;
    int height = 0;
};

// The room the caption takes at that size, as the label draws it.
QRect captionRect(const QFontMetrics &metrics, const QString &caption, int width, bool wrap)
{
    const int flags = Qt::AlignHCenter | (wrap ? Qt::TextWordWrap : 0);
    return metrics.boundingRect(QRect(0, 0, width, 1000), flags, caption);
}

// The caption at the preferred size if it fits the width on one line, else smaller; a caption that fits no size
// on one line takes two lines at a small size, rather than the smallest size on one.
CaptionFit fitCaption(const QString &caption, int width, int preferredPixels)
{
    for (int pixels = preferredPixels; pixels >= SmallCaption; --pixels) {
        const QFont font = platform::Fonts::font(pixels);
        const QFontMetrics metrics(font);
        const QRect line = captionRect(metrics, caption, width, false);
        if (line.width() <= width)
            return {font, false, qMax(line.height(), metrics.height())};
    }
    for (int pixels = SmallCaption; pixels >= SmallestCaption; --pixels) {
        const QFont font = platform::Fonts::font(pixels);
        const QFontMetrics metrics(font);
        const QRect lines = captionRect(metrics, caption, width, true);
        if (lines.width() <= width && lines.height() <= 2 * metrics.lineSpacing() + 1)
            return {font, true, lines.height()};
    }
    const QFont font = platform::Fonts::font(SmallestCaption);
    const QFontMetrics metrics(font);
    return {font, false, qMax(captionRect(metrics, caption, width, false).height(), metrics.height())};
}
} // namespace

ModuleTileGroup::ModuleTileGroup(const QString &iconName, Plate plate, IconSize iconSize, QWidget *parent)
    : QWidget(parent)
    , m_plate(plate)
    , m_iconSize(iconSize)
    , m_iconGroup(new QWidget(this))
    , m_labelGroup(new QWidget(this))
    , m_icon(new icons::Icon(iconName, m_iconGroup))
    , m_label(new QLabel(m_labelGroup))
{
    m_label->setAlignment(Qt::AlignCenter);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, CaptionColor);
    m_label->setPalette(palette);
    // Inside a button the inherited roles would draw the text in the button text colour.
    m_label->setForegroundRole(QPalette::WindowText);
    m_label->setFont(platform::Fonts::font(SmallCaption));
    if (m_iconSize == IconSize::Fixed) {
        m_iconGroup->setFixedSize(FixedIconSide, FixedIconSide);
        m_icon->setGeometry(0, 0, FixedIconSide, FixedIconSide);
    }
}

QString ModuleTileGroup::caption() const
{
    return m_label->text();
}

void ModuleTileGroup::setCaption(const QString &caption)
{
    m_label->setText(caption);
    relayout();
}

QSize ModuleTileGroup::sizeHint() const
{
    return QSize(104, 104);
}

QSize ModuleTileGroup::minimumSizeHint() const
{
    const int captionHeight = QFontMetrics(platform::Fonts::font(SmallestCaption)).height();
    const int iconSide = m_iconSize == IconSize::Fixed ? FixedIconSide : 24;
    return QSize(iconSide + 8, iconSide + captionHeight + 10);
}

void ModuleTileGroup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void ModuleTileGroup::relayout()
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    const int side = qMin(w, h);
    const int pad = qMax(4, side / 16);
    const int gap = qMax(2, side / 25);
    const int inner = qMax(0, w - 2 * pad);

    const CaptionFit fit = fitCaption(caption(), inner, qBound(SmallCaption, qRound(side * 0.125), LargeCaption));
    m_label->setFont(fit.font);
    m_label->setWordWrap(fit.wrap);
    const int captionHeight = fit.height;

    // A following icon is square, at most three quarters of the tile's width so the plate keeps some air.
    const int iconSide = m_iconSize == IconSize::Fixed
        ? FixedIconSide
        : qMax(0, qMin(h - 2 * pad - gap - captionHeight, inner * 3 / 4));
    const int top = qMax(pad, (h - iconSide - gap - captionHeight) / 2);
    if (m_iconSize == IconSize::Fixed) {
        m_iconGroup->move((w - FixedIconSide) / 2, top);
    } else {
        m_iconGroup->setGeometry(pad, top, inner, iconSide);
        m_icon->setGeometry((inner - iconSide) / 2, 0, iconSide, iconSide);
    }
    m_labelGroup->setGeometry(pad, top + iconSide + gap, inner, captionHeight);
    m_label->setGeometry(m_labelGroup->rect());
}

void ModuleTileGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plate
        = QRectF(rect()).adjusted(PlateInset + 0.5, PlateInset + 0.5, -PlateInset - 0.5, -PlateInset - 0.5);
    const qreal radius = qMax(4, qMin(width(), height()) / 14);
    painter.setPen(QPen(PlateBorder, 1));
    painter.setBrush(m_plate == Plate::Pressed ? PressedFill : RaisedFill);
    painter.drawRoundedRect(plate, radius, radius);
}

} // namespace skins
