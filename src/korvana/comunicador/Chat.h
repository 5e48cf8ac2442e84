#pragma once

#include "korvana/comunicador/ChatFms.h"
#include "korvana/comunicador/ChatSocket.h"
#include "platform/wire/Value.h"

#include <QPointer>
#include <QString>

namespace korvana::comunicador {

// Holder of the signed-in session's chat transport: the media-server transport in `fms` or the socket transport in
// `socket`, never both. Readers test `fms` first. Sign-in makes the transport from the session's chat destination,
// after the profile is installed, since the transport copies the session and the profile when it is made. The
// transports live on the application object; only the holder fills and empties the slots, and a transport it lets
// go finishes the disconnection under way and then deletes itself.
class Chat
{
public:
    Chat() = delete;

    static inline QPointer<ChatFms> fms;
    static inline QPointer<ChatSocket> socket;

    // Whether a transport is held.
    static bool temTransporte();
    // Whether this object is the held transport: a transport let go does nothing more of its own accord.
    static bool detem(const QObject *transporte);

    // At sign-in: disconnects and lets go any transport of an earlier sign-in, so that one built for another session
    // is never used again, then makes the one the session's chat destination names: a ChatFms for a destination
    // ending in "_novo", a ChatSocket for one ending in "_socket", none otherwise.
    static void criaTransporteDaSessao();
    // Disconnects the held transport: the socket one when there is one, else the media-server one.
    static void desconecta();
    // Empties both slots.
    static void esvazia();

    // The chat status that the shell shows: the status button's label, the connect button's caption and the
    // status colour, online or offline.
    static inline const QString Online = QStringLiteral("CHAT ONLINE");
    static inline const QString Offline = QStringLiteral("CHAT OFFLINE");
    static constexpr quint32 CorOnline = 0x74B743;
    static constexpr quint32 CorOffline = 0xC1392B;
    static void informaStatus(bool online);

    // The records a transport presents to the chat server, copied from the session and the installed profile: the
    // company, and the signed-in user as an operator.
    static platform::Value empresaDaSessao();
    static platform::Value operadorDaSessao();
};

} // namespace korvana::comunicador
