#include "skins/StyleValues.h"

#include "skins/LookParts.h"
#include "skins/SkinnableComponent.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace skins::look {

QIcon toIcon(const QVariant &picture)
{
    switch (picture.metaType().id()) {
    case QMetaType::QIcon:
        return picture.value<QIcon>();
    case QMetaType::QPixmap:
        return QIcon(picture.value<QPixmap>());
    case QMetaType::QImage:
        return QIcon(QPixmap::fromImage(picture.value<QImage>()));
    case QMetaType::QString:
        return QIcon(picture.toString());
    default:
        return {};
    }
}

QColor colorStyle(const QVariant &value, const QColor &fallback)
{
    const QColor color = toColor(value, fallback);
    return color.isValid() && (color.rgb() & 0xFFFFFF) != 0 ? color : fallback;
}

bool flagStyle(const QVariant &value, bool fallback)
{
    if (!value.isValid())
        return fallback;
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        return !(text.isEmpty() || text == QLatin1String("0")
                 || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    return value.toBool();
}

int intStyle(const QVariant &value, int fallback)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : fallback;
}

QVariant hostStyle(const QWidget *host, const QString &name)
{
    const auto *component = dynamic_cast<const SkinnableComponent *>(host);
    return component ? component->getStyle(name) : QVariant();
}

void setPartStyle(QWidget *part, const QString &name, const QVariant &value)
{
    if (auto *component = dynamic_cast<SkinnableComponent *>(part)) {
        if (component->getStyle(name) != value)
            component->setStyle(name, value);
    }
}

} // namespace skins::look
