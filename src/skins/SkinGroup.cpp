#include "skins/SkinGroup.h"

#include "icons/Icon.h"

#include <QBoxLayout>
#include <QPainter>

namespace skins {

SkinGroup::SkinGroup(const QColor &fill, QWidget *parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(8, 4, 8, 4);
    m_layout->setSpacing(4);
}

void SkinGroup::setFill(const QColor &fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void SkinGroup::addWidget(QWidget *child)
{
    m_layout->addWidget(child, 0, Qt::AlignCenter);
}

void SkinGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_face.isEmpty()) {
        icons::Icon::paint(&painter, m_face, QRectF(rect()), Qt::IgnoreAspectRatio);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF plate = QRectF(rect());
    if (m_border.isValid()) {
        painter.setPen(QPen(m_border, 1));
        plate.adjust(0.5, 0.5, -0.5, -0.5);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(m_fill);
    painter.drawRoundedRect(plate, m_radius, m_radius);
}

} // namespace skins
