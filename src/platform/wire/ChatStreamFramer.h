#pragma once

#include "platform/wire/Value.h"
#include "platform/wire/ChatEnvelope.h"
#include "platform/wire/XmlScanner.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <deque>

namespace platform {

// One thing that the socket chat's received text holds.
struct ChatFrame
{
    enum class Kind : quint8 {
        None, // nothing more until more text arrives
        Handshake, // the server's bare "iniciado"
        Object, // one decoded chat object (a record), in `object`
        Dropped, // a complete envelope, or text between envelopes, that could not be used: `error` says why
        Overflow, // the unfinished text grew past the cap and was thrown away: the connection must restart
    };
    Kind kind = Kind::None;
    Value object;
    QString error; // never quotes the received text

    explicit operator bool() const { return kind != Kind::None; }
};

// Cuts the socket chat's stream into envelopes and decodes each on its own. Received bytes go in with feed(), in
// whatever chunks the network gave them; next() then gives what they hold, one frame at a time, in order, until it
// answers None.
//
// - Text is held back only while the XML of an envelope is not finished; a complete envelope that cannot be decoded
//   comes out as Dropped, alone, and the envelopes after it are read as usual.
// - Between envelopes, a text that begins with "iniciado" is the handshake, however it was cut into chunks; what
//   follows it is read as more of the stream. Blanks are skipped; other text there is dropped up to the next '<'.
// - The unfinished envelope is capped: once it is longer than `pendingCap` bytes it is thrown away, next() answers
//   Overflow, and from then on nothing is read until reset().
// - Each byte is scanned once: a chunk adds to the search, it never restarts it. Decoding is lazy, one envelope per
//   next() call, so a caller that stops calling (a connection that ends while handling an object) decodes no more.
//
// Call reset() at every new connection: what an ended connection left unfinished cannot be the start of anything
// the next one sends. A chunk stays in memory until next() has gone through it, so a caller bounds memory by
// feeding what it reads in bounded pieces.
class ChatStreamFramer
{
public:
    static constexpr qsizetype DefaultPendingCap = 4 * 1024 * 1024;

    explicit ChatStreamFramer(qsizetype pendingCap = DefaultPendingCap,
                              qint64 inflateCap = ChatEnvelope::DefaultInflateCap);

    void feed(QByteArrayView chunk);
    ChatFrame next();
    void reset();

    // Bytes kept for later: the unfinished envelope, or the start of a handshake.
    qsizetype pendingSize() const;
    bool overflowed() const { return m_overflowed; }

private:
    ChatFrame scan();
    ChatFrame complete(qsizetype end);
    ChatFrame dropElement(const QString &why);
    ChatFrame overflow();
    ChatFrame decodeNext();
    qsizetype consumed() const;

    qsizetype m_pendingCap;
    qint64 m_inflateCap;
    QByteArray m_buffer;
    XmlScanner m_scanner;
    int m_depth = 0;
    qsizetype m_elementStart = 0; // while m_depth > 0
    bool m_overflowed = false;
    bool m_inJunk = false; // inside text between envelopes that is not the handshake
    // Envelopes of the last complete element, still to be decoded.
    std::deque<Value> m_envelopes;
};

} // namespace platform
