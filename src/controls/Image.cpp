#include "controls/Image.h"

#include "skins/StyleValues.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace controls {

Image::Image(QWidget *parent)
    : QWidget(parent)
{ }

void Image::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    choosePicture();
    emit selectedChanged(selected);
}

void Image::setStyle(const QString &name, const QVariant &value)
{
    if (value.isValid())
        m_styles.insert(name, value);
    else
        m_styles.remove(name);
    choosePicture();
}

void Image::choosePicture()
{
    QString style;
    if (isEnabled())
        style = m_selected ? QStringLiteral("selectedIcon") : QStringLiteral("icon");
    else
        style = m_selected ? QStringLiteral("selectedDisabledIcon") : QStringLiteral("disabledIcon");
    const QVariant picture = m_styles.value(style);
    if (!picture.isValid())
        return;
    m_picture = skins::look::toIcon(picture);
    m_pictureStyle = style;
    update();
    updateGeometry();
}

void Image::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that the release comes here.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_toggle)
        setSelected(!m_selected);
    emit clicked();
}

void Image::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        choosePicture();
}

void Image::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QSize available = size();
    QSize drawn = m_picture.actualSize(QSize(4096, 4096));
    if (drawn.isEmpty())
        drawn = available;
    drawn.scale(available, Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
    m_picture.paint(&painter, target);
}

QSize Image::sizeHint() const
{
    const QSize natural = m_picture.isNull() ? QSize() : m_picture.actualSize(QSize(64, 64));
    return natural.isValid() ? natural : QSize(16, 16);
}

} // namespace controls
