#pragma once

#include <QByteArray>
#include <QString>

namespace testutil {

// The whole content of a file; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Writes the file anew with the bytes; false when it cannot be opened for writing.
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace testutil
