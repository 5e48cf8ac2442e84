#include "skins/SkinRect.h"

#include <QPainter>

namespace skins {

SkinRect::SkinRect(Kind kind, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SkinRect::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void SkinRect::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_kind == Kind::Fill) {
        painter.fillRect(rect(), m_color);
        return;
    }
    painter.setPen(QPen(m_color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace skins
