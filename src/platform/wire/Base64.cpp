#include "platform/wire/Base64.h"

#include <array>

namespace platform {

namespace {

constexpr qint8 Invalid = -1;

constexpr std::array<qint8, 128> decodingTable()
{
    std::array<qint8, 128> table{};
    for (auto &entry : table)
        entry = Invalid;
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        table[size_t(alphabet[i])] = qint8(i);
    return table;
}

constexpr std::array<qint8, 128> Sextets = decodingTable();

int sextet(char16_t c)
{
    return c < 128 ? Sextets[c] : Invalid;
}

} // namespace

QByteArray Base64::encode(QByteArrayView bytes)
{
    return QByteArray::fromRawData(bytes.data(), bytes.size()).toBase64();
}

Result<QByteArray> Base64::decodeStrict(QStringView text)
{
    const qsizetype length = text.size();
    if (length % 4 != 0)
        return Result<QByteArray>::failure(QStringLiteral("base64 text whose length is not a multiple of 4"));
    qsizetype padding = 0;
    if (length > 0 && text[length - 1] == u'=')
        padding = text[length - 2] == u'=' ? 2 : 1;

    const qsizetype full = length - padding; // characters that carry bits
    QByteArray out(length / 4 * 3 - padding, Qt::Uninitialized);
    char *dst = out.data();
    quint32 bits = 0;
    for (qsizetype i = 0; i < full; ++i) {
        const int value = sextet(text[i].unicode());
        if (value == Invalid) {
            return Result<QByteArray>::failure(text[i] == u'='
                                                   ? QStringLiteral("base64 text with padding before its end")
                                                   : QStringLiteral("base64 text with a character outside base64"));
        }
        bits = (bits << 6) | quint32(value);
        if (i % 4 == 3) {
            *dst++ = char(bits >> 16);
            *dst++ = char(bits >> 8);
            *dst++ = char(bits);
            bits = 0;
        }
    }
    if (padding == 2) {
        if (bits & 0xF)
            return Result<QByteArray>::failure(QStringLiteral("base64 text with stray bits before its padding"));
        *dst++ = char(bits >> 4);
    } else if (padding == 1) {
        if (bits & 0x3)
            return Result<QByteArray>::failure(QStringLiteral("base64 text with stray bits before its padding"));
        *dst++ = char(bits >> 10);
        *dst++ = char(bits >> 2);
    }
    return out;
}

} // namespace platform
