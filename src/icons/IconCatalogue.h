#pragma once

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QSvgRenderer;

namespace icons {

// One drawing of the catalogue: its name, the box its drawing is laid out in, and what it is for.
struct IconInfo
{
    QString name;
    QSizeF viewBox;
    QString family; // module, button face, status, pie, arrow, tree, mark, check box, chrome
    QString shows;
    QString usedBy; // empty when no code places the icon
};

// The app's named vector icons. Every icon is an SVG file compiled in under ":/icons/svg/<name>.svg" and is drawn
// scaled from its view box, so one drawing serves phones and tablets. Users name icons by string; an unknown name
// draws nothing.
class IconCatalogue
{
public:
    static const QList<IconInfo> &entries();
    static QStringList names();
    static const IconInfo *find(const QString &name);
    static bool contains(const QString &name);
    // An empty size for an unknown name.
    static QSizeF viewBox(const QString &name);
    // An empty text for an unknown name.
    static QString resourcePath(const QString &name);

    // The renderer shared by every user of the icon, loaded on first use and kept until the application object goes
    // away; null for an unknown name.
    static QSvgRenderer *renderer(const QString &name);

    // The size at which the sign-in view shows logo_korvana: 440 x 160 on a tablet, 165 x 60 on a phone (both 11:4,
    // the ratio of its view box).
    static QSize logoSize(bool isTablet);
};

} // namespace icons
