#include "support/ValueTestUtils.h"

namespace platform {
char *toString(const Value &value)
{
    return qstrdup(value.debugText().toUtf8().constData());
}
} // namespace platform

namespace testutil {
platform::Value json(const char *text)
{
    auto parsed = platform::Value::fromJson(QByteArrayView(text));
    if (!parsed.ok())
        qFatal("bad JSON fixture: %s", qPrintable(parsed.errorMessage()));
    return parsed.value();
}
} // namespace testutil
