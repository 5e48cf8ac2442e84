#include "LookPictures.h"

#include "skins/Skin.h"

#include <QDir>
#include <QPainter>
#include <QWidget>

namespace testutil {

QImage drawLookStates(QWidget &host, skins::Skin *skin, const QStringList &given)
{
    const QStringList states = given.isEmpty() ? skin->stateNames() : given;
    QImage sheet(host.width() * int(states.size()), host.height(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    for (qsizetype i = 0; i < states.size(); ++i) {
        skin->setCurrentState(states.at(i));
        QImage state(host.size(), QImage::Format_ARGB32_Premultiplied);
        state.fill(Qt::transparent);
        host.render(&state, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.drawImage(int(i) * host.width(), 0, state);
    }
    painter.end();
    return sheet.convertToFormat(QImage::Format_ARGB32);
}

QString compareWithStoredPicture(const QImage &drawn, const QString &name)
{
    const QString file = name + QStringLiteral(".png");
    const QString stored = qEnvironmentVariable("KORVANA_TEST_DATA", QStringLiteral(KORVANA_SOURCE_DIR))
        + QStringLiteral("/tests/skins/pictures/") + file;
    if (qEnvironmentVariableIsSet("KORVANA_WRITE_LOOK_PICTURES") && !drawn.save(stored))
        return QStringLiteral("cannot write ") + stored;
    const QImage expected = QImage(stored).convertToFormat(QImage::Format_ARGB32);
    if (expected.isNull())
        return QStringLiteral("no stored picture ") + stored;
    const QImage actual = drawn.convertToFormat(QImage::Format_ARGB32);
    if (actual.size() != expected.size())
        return QStringLiteral("%1: drawn %2x%3, stored %4x%5")
            .arg(file)
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x)
            differing += actual.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    }
    if (differing == 0)
        return {};
    const QString saved = QDir(QDir::tempPath()).filePath(file);
    actual.save(saved);
    return QStringLiteral("%1 pixels differ; drawn now: %2").arg(differing).arg(saved);
}

} // namespace testutil
