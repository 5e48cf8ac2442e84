#pragma once

#include <QString>

namespace platform {

class Digest
{
public:
    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits (the form the sign-in sends).
    static QString md5Hex(const QString &text);
};

} // namespace platform
