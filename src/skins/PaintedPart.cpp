#include "skins/PaintedPart.h"

#include "platform/shell/Fonts.h"
#include "skins/LookParts.h"

#include <QLabel>

#include <QPainter>

namespace skins {

PaintedPart::PaintedPart(Paint paint, QWidget *parent)
    : QWidget(parent)
    , m_paint(std::move(paint))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PaintedPart::paintEvent(QPaintEvent *)
{
    if (!m_paint)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_paint(painter, QRectF(rect()));
}

namespace look {

QStringList toggleStates()
{
    return {Up,
            Over,
            Down,
            Disabled,
            QStringLiteral("upAndSelected"),
            QStringLiteral("overAndSelected"),
            QStringLiteral("downAndSelected"),
            QStringLiteral("disabledAndSelected")};
}

QLinearGradient vertical(const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QLabel *sideLabel()
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("labelDisplay"));
    label->setTextFormat(Qt::PlainText); // captions may come from the server
    label->setFont(platform::Fonts::font(14));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Ink);
    label->setPalette(palette);
    label->setForegroundRole(QPalette::WindowText);
    return label;
}

QColor withAlpha(const QColor &color, qreal alpha)
{
    QColor result = color;
    result.setAlphaF(float(qBound<qreal>(0, alpha, 1)));
    return result;
}

QColor tinted(const QColor &color, const QVariant &chromeColor)
{
    if (!chromeColor.isValid())
        return color;
    const QColor chrome = toColor(chromeColor, QColor());
    if (!chrome.isValid())
        return color;
    constexpr int Neutral = 0xCC;
    const auto scale = [](int channel, int by) {
        return qMin(255, channel * by / Neutral);
    };
    return QColor(scale(color.red(), chrome.red()), scale(color.green(), chrome.green()),
                  scale(color.blue(), chrome.blue()), color.alpha());
}

} // namespace look
} // namespace skins
