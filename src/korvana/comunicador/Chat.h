#pragma once

#include "comum/Imagens.h"
#include "korvana/comunicador/ChatFms.h"
#include "korvana/comunicador/ChatSocket.h"
#include "korvana/comunicador/ChatTransporte.h"
#include "platform/wire/Value.h"

#include <QPointer>
#include <QString>

namespace korvana::comunicador {

// Holder of the signed-in session's chat transport: the media-server transport in `fms` or the socket transport in
// `socket`, never both. Readers test `fms` first. Sign-in makes the transport from the session's chat destination,
// after the profile is installed, since the transport copies the session and the profile when it is made.
//
// While it holds a transport the holder connects it to the application: its status and roster to the chat state,
// what it delivers to the conversation model, and its two user-facing failures to the message box. A transport it
// lets go is cut from all of that at once; it finishes the disconnection under way on its own and deletes itself,
// and the holder reports the chat offline and drops the roster in its place.
class Chat
{
public:
    Chat() = delete;

    static inline QPointer<ChatFms> fms;
    static inline QPointer<ChatSocket> socket;

    // The held transport, through the contract both kinds share; null when none is held.
    static ChatTransporte *transporte();
    // Whether a transport is held.
    static bool temTransporte();
    // Whether this object is the held transport: a transport let go does nothing more of its own accord.
    static bool detem(const QObject *transporte);

    // At sign-in: disconnects and lets go any transport of an earlier sign-in, so that one built for another session
    // is never used again, then makes the one the session's chat destination names: a ChatFms for a destination
    // ending in "_novo", a ChatSocket for one ending in "_socket", none otherwise.
    static void criaTransporteDaSessao();
    // Puts a transport in its slot, after letting go whatever the holder had, and connects it to the application.
    static void instala(ChatFms *transporte);
    static void instala(ChatSocket *transporte);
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

    // What a transport copies from the session and the installed profile: the chat host, port and destination, the
    // company, the signed-in user as an operator, his extension and the server clock.
    static SessaoChat sessaoAtual();
    static platform::Value empresaDaSessao();
    static platform::Value operadorDaSessao();

    // The status mark of a chat message's bubble, given the mark it shows now (first match wins):
    //  - a message received by the server on the user's behalf (`mensagemRecebida`): none while `monitorando`, else
    //    the orange arrow;
    //  - confirmed by the addressee (`datarecebeu` not 0): the double check;
    //  - recorded by the server (`dataenviou` not 0): the single check;
    //  - else, with a transport held: the send mark while it is connected and the bubble does not show the error
    //    mark, else the error mark; so a message once marked as failed keeps the mark until the server answers;
    //  - with no transport: the mark it shows.
    static comum::Imagem imagemStatus(const platform::Value &mensagem, const comum::Imagem &atual);
    // Sets a bubble's status mark by that rule; nothing changes when either argument is missing.
    static void setImagemStatus(const platform::Value &mensagem, comum::Imagem *imgStatus);
    // Whether a message's time stamp (`dataenviou`, `datarecebeu`) is set: present and not 0.
    static bool dataMarcada(const platform::Value &data);

private:
    // Connects a transport just put in a slot to the application.
    static void liga(ChatTransporte *transporte);
};

} // namespace korvana::comunicador
