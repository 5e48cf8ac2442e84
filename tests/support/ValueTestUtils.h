#pragma once

#include "platform/wire/Value.h"

#include <QtTest/QtTest>

namespace platform {
// Lets QCOMPARE print a Value when a comparison fails.
char *toString(const Value &value);
} // namespace platform

namespace testutil {
// Parses JSON text that a test writes by hand; a typo in a fixture fails the test at once.
platform::Value json(const char *text);
} // namespace testutil
