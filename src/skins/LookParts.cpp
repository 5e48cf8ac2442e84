#include "skins/LookParts.h"

#include "icons/Icon.h"
#include "platform/device/Screen.h"
#include "platform/shell/Fonts.h"
#include "skins/SkinGroup.h"
#include "skins/SkinPicture.h"

#include <QBoxLayout>
#include <QLabel>

namespace skins::look {

namespace {
QWidget *box(QBoxLayout *layout, const QList<QWidget *> &children, int spacing)
{
    auto *holder = new QWidget;
    holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    holder->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *child : children)
        layout->addWidget(child, 0, Qt::AlignCenter);
    return holder;
}
} // namespace

QStringList buttonStates()
{
    return {Disabled, Down, Over, Up};
}

QFont captionFont()
{
    return platform::Fonts::font(14, true);
}

QColor toColor(const QVariant &value, const QColor &fallback)
{
    if (value.metaType().id() == QMetaType::QColor || value.metaType().id() == QMetaType::QString) {
        const QColor color = value.value<QColor>();
        return color.isValid() ? color : fallback;
    }
    bool ok = false;
    const uint rgb = value.toUInt(&ok);
    return ok ? QColor::fromRgb(QRgb(rgb)) : fallback;
}

icons::Icon *drawing(const QString &name, int side)
{
    auto *icon = new icons::Icon(name);
    icon->setFixedSize(side, side);
    return icon;
}

QWidget *row(const QList<QWidget *> &children, int spacing)
{
    return box(new QHBoxLayout, children, spacing);
}

QWidget *column(const QList<QWidget *> &children, int spacing)
{
    return box(new QVBoxLayout, children, spacing);
}

SkinGroup *plate(const QColor &fill, const QColor &border, QWidget *icon, QLabel *caption)
{
    auto *group = new SkinGroup(fill);
    if (border.isValid())
        group->setBorder(border);
    group->setRadius(4);
    group->addWidget(row({icon, caption}));
    return group;
}

SkinGroup *iconPlate(QWidget *icon, QLabel *caption)
{
    return plate(Qt::white, QColor(0xBD, 0xC3, 0xC7), icon, caption);
}

SkinGroup *iconPlate(const QString &icon, QLabel *caption)
{
    return iconPlate(drawing(icon, 20), caption);
}

SkinGroup *markedPlate(const QString &icon, QLabel *caption)
{
    return plate(QColor(0x29, 0x80, 0xB9), QColor(0x1F, 0x61, 0x8D), drawing(icon, 20), caption);
}

SkinGroup *facePlate(const QString &face, const QString &icon, QLabel *caption)
{
    auto *group = new SkinGroup(QColor());
    group->setFace(face);
    group->addWidget(row({drawing(icon, 22), caption}));
    return group;
}

QWidget *barButtonGroup(const QString &picture, Qt::Orientation orientation)
{
    const bool tablet = platform::Screen::isTablet();
    auto *image = new SkinPicture(picture);
    image->setFixedSize(tablet ? QSize(26, 26) : QSize(22, 22));
    QWidget *group = orientation == Qt::Horizontal ? row({image}) : column({image});
    group->setFixedSize(tablet ? QSize(56, 65) : QSize(48, 60));
    return group;
}

QWidget *pictureFrame(const QString &name)
{
    auto *frame = new QWidget;
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SkinPicture(name));
    return frame;
}

} // namespace skins::look
