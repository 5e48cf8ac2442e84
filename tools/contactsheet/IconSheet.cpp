#include "IconSheet.h"

#include "ContactSheet.h"
#include "icons/Icon.h"
#include "icons/IconCatalogue.h"

#include <QStringList>

namespace contactsheet {

namespace {

const QColor kLight(Qt::white);
const QColor kDark(0x6B, 0x77, 0x85);

QSize fitted(const QSizeF &box, int longest)
{
    return box.scaled(QSizeF(longest, longest), Qt::KeepAspectRatio).toSize();
}

QString viewBoxText(const QSizeF &box)
{
    return QStringLiteral("%1 x %2").arg(box.width()).arg(box.height());
}

} // namespace

void addIconSections(ContactSheet &sheet)
{
    QString family;
    for (const icons::IconInfo &info : icons::IconCatalogue::entries()) {
        if (info.family != family) {
            family = info.family;
            sheet.addSection(QStringLiteral("Icons: %1").arg(family));
        }
        QList<QSize> sizes;
        if (info.name == QLatin1String("logo_korvana")) {
            sizes = {icons::IconCatalogue::logoSize(true), icons::IconCatalogue::logoSize(false)};
        } else if (info.family == QLatin1String("button face")) {
            sizes = {info.viewBox.toSize(), fitted(info.viewBox, 96)};
        } else {
            // As large as a main-menu tile's icon and as small as a list row's.
            sizes = {fitted(info.viewBox, 96), fitted(info.viewBox, 24)};
        }
        QList<ContactSheet::View> views;
        for (const QSize &size : sizes) {
            const QImage image = icons::Icon::image(info.name, size);
            views.append({image, kLight});
            views.append({image, kDark});
        }
        sheet.addCell(QStringLiteral("%1\n%2").arg(info.name, viewBoxText(info.viewBox)), views);
    }
}

} // namespace contactsheet
