#include "platform/shell/BusyOverlay.h"

#include <QPainter>

namespace platform {

namespace {
constexpr int Spokes = 12;
constexpr int SpinIntervalMs = 80;
constexpr int Radius = 18;
} // namespace

BusyOverlay::BusyOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("componenteWait"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_spin.setInterval(SpinIntervalMs);
    connect(&m_spin, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % Spokes;
        update();
    });
    hide();
}

void BusyOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 0x60));
    painter.drawRoundedRect(QRectF(centre.x() - 32, centre.y() - 32, 64, 64), 8, 8);
    painter.translate(centre);
    for (int i = 0; i < Spokes; ++i) {
        const int age = (m_step - i + Spokes) % Spokes;
        painter.setBrush(QColor(255, 255, 255, 255 - age * 200 / Spokes));
        painter.drawRoundedRect(QRectF(Radius - 8, -2, 8, 4), 2, 2);
        painter.rotate(360.0 / Spokes);
    }
}

void BusyOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_spin.start();
}

void BusyOverlay::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_spin.stop();
}

} // namespace platform
