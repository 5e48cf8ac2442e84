#pragma once

#include "platform/wire/Result.h"

#include <QFont>
#include <QString>

namespace platform {

// The app's typeface, Roboto Regular and Bold, embedded in the binary. Text is sized in pixels (layout units).
class Fonts
{
public:
    // Registers both faces with the font database; safe to call again. Fails when a face cannot be read.
    static Status load();
    static QString family();
    // Roboto at the given pixel size, regular or bold.
    static QFont font(int pixelSize, bool bold = false);
};

} // namespace platform
