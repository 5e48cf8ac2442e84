#pragma once

#include "platform/wire/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace platform {

// Base64 of the standard alphabet with "=" padding.
class Base64
{
public:
    static QByteArray encode(QByteArrayView bytes);

    // Accepts only the canonical form: a multiple of 4 characters from the standard alphabet, padding only at the
    // end, no blanks or line breaks, and zero bits where the last character has bits to spare. Error texts never
    // quote the input, which may be a secret.
    static Result<QByteArray> decodeStrict(QStringView text);
};

} // namespace platform
