#include "support/VectorFile.h"

#include <QFile>

namespace testutil {

platform::Result<QList<QList<QByteArray>>> vectorRows(const QString &name)
{
    QFile file(QStringLiteral(KORVANA_SOURCE_DIR "/tests/data/vectors/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return platform::Result<QList<QList<QByteArray>>>::failure(QStringLiteral("cannot open ") + file.fileName());
    QList<QList<QByteArray>> rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            rows << line.split('\t');
    }
    return rows;
}

} // namespace testutil
