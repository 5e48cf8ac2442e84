#pragma once

#include "platform/wire/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace testutil {

// The rows of a byte-exact vector file of tests/data/vectors (tab-separated text: blank lines and "#" comment lines
// are skipped), each split at its tabs; a failure when the file cannot be read.
platform::Result<QList<QList<QByteArray>>> vectorRows(const QString &name);

} // namespace testutil
