#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

namespace icons {

// A widget that draws one named icon of the catalogue scaled to its own size. By default it keeps the ratio of the
// icon's view box and centres the drawing; a background drawing can be stretched instead. It is only a picture:
// mouse events pass through to whatever lies below, and it paints nothing for an unknown name.
class Icon : public QWidget
{
    Q_OBJECT
public:
    explicit Icon(QWidget *parent = nullptr);
    explicit Icon(const QString &name, QWidget *parent = nullptr);

    QString iconName() const { return m_name; }
    void setIconName(const QString &name);

    Qt::AspectRatioMode aspectRatioMode() const { return m_mode; }
    void setAspectRatioMode(Qt::AspectRatioMode mode);

    // The view box, rounded: the drawing's natural size in layout units.
    QSize sizeHint() const override;

    // Draws the named icon into target, kept to the view box's ratio and centred (KeepAspectRatio), or filling
    // target (IgnoreAspectRatio). Draws nothing for an unknown name. For looks and list row renderers.
    static void paint(QPainter *painter, const QString &name, const QRectF &target,
                      Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
    // The named icon on a transparent image of the given size; fully transparent for an unknown name.
    static QImage image(const QString &name, const QSize &size, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
    static QPixmap pixmap(const QString &name, const QSize &size, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    Qt::AspectRatioMode m_mode = Qt::KeepAspectRatio;
};

} // namespace icons
