#include "icons/Icon.h"

#include "icons/IconCatalogue.h"

#include <QPainter>
#include <QSvgRenderer>

namespace icons {

Icon::Icon(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Icon::Icon(const QString &name, QWidget *parent)
    : Icon(parent)
{
    m_name = name;
}

void Icon::setIconName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    updateGeometry();
    update();
}

void Icon::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    update();
}

QSize Icon::sizeHint() const
{
    const QSizeF box = IconCatalogue::viewBox(m_name);
    return box.isEmpty() ? QSize() : box.toSize();
}

void Icon::paint(QPainter *painter, const QString &name, const QRectF &target, Qt::AspectRatioMode mode)
{
    QSvgRenderer *renderer = IconCatalogue::renderer(name);
    if (!renderer || !renderer->isValid() || target.isEmpty())
        return;
    QRectF bounds = target;
    if (mode != Qt::IgnoreAspectRatio) {
        bounds.setSize(renderer->viewBoxF().size().scaled(target.size(), mode));
        bounds.moveCenter(target.center());
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    renderer->render(painter, bounds);
    painter->restore();
}

QImage Icon::image(const QString &name, const QSize &size, Qt::AspectRatioMode mode)
{
    if (size.isEmpty())
        return QImage();
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(&painter, name, QRectF(QPointF(0, 0), QSizeF(size)), mode);
    return result;
}

QPixmap Icon::pixmap(const QString &name, const QSize &size, Qt::AspectRatioMode mode)
{
    return QPixmap::fromImage(image(name, size, mode));
}

void Icon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(&painter, m_name, QRectF(rect()), m_mode);
}

} // namespace icons
