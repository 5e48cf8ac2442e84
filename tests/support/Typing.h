#pragma once

#include <QString>

class QWidget;

namespace testutil {

// Types the text into the widget one character at a time, as key presses carrying the character (any character,
// not only those QTest::keyClicks knows).
void typeText(QWidget *widget, const QString &text);

} // namespace testutil
