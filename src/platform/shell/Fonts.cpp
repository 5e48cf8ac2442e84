#include "platform/shell/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {
bool g_loaded = false;
QString g_family = QStringLiteral("Roboto");
} // namespace

Status Fonts::load()
{
    if (g_loaded)
        return {};
    for (const char *path : {":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        if (id < 0)
            return Status::failure(QStringLiteral("Cannot load the font %1").arg(QString::fromLatin1(path)));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            g_family = families.first();
    }
    g_loaded = true;
    return {};
}

QString Fonts::family()
{
    return g_family;
}

QFont Fonts::font(int pixelSize, bool bold)
{
    QFont font(g_family);
    font.setPixelSize(qMax(1, pixelSize));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

} // namespace platform
