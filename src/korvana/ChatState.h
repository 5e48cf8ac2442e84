#pragma once

#include "platform/wire/Value.h"

#include <QObject>
#include <QProperty>
#include <QString>

class QWidget;

namespace skins {
class SkinnableButton;
}

namespace korvana {

class BlinkTimer;
namespace comunicador {
class Comunicacao;
}

// The chat state that the communicator, the main menu and logout share, held by the application object: the roster
// of the co-workers connected to the chat, the queue of chat messages not seen yet and their marks on the roster,
// and the chat status (the action bar's status button, the chat screen's connect caption and the status colour).
// The chat transports and the conversation model feed it; it holds the one conversation model of the app's life.
class ChatState : public QObject
{
    Q_OBJECT

public:
    // `janela`: the window whose action bar shows the status button.
    explicit ChatState(QWidget *janela);
    ~ChatState() override;

    // The operators that the chat server reports as connected: the transport's own list; null when none.
    platform::Value aOperadores = platform::Value::null();
    // The entries of aOperadores that the roster keeps, in roster order; null when none.
    platform::Value aOperadoresComPermissaoComunicador = platform::Value::null();
    // The roster that the chat screen shows: a new list of those entries at every rebuild; null when none is held.
    platform::Value dpColaboradores = platform::Value::null();
    // Chat messages received for conversations not on screen, oldest first. The one list of the app's life: it is
    // changed in place, never replaced.
    platform::Value oMsgNova = platform::Value::list();
    // The number of unread messages at the last marking; the conversation window sets it back to 0.
    int countMessage = 0;
    // The chat status button that every view inherits as its action content: its label is the chat status
    // ("CHAT OFFLINE" until a transport connects) and its look's colour follows colorchat.
    skins::SkinnableButton *const btnStatusConexao;
    // Caption of the chat screen's connect button, and the chat status colour as 0xRRGGBB.
    QProperty<QString> labelConexao{QStringLiteral("Conectar")};
    QProperty<quint32> colorchat{0xC1392B};
    // The communicator's blink timer, which a queued message starts and the unread marks stop; none until the
    // application object hands it over.
    BlinkTimer *timerChat = nullptr;

    // The conversation model, made with the chat state and never replaced.
    comunicador::Comunicacao &comunicador() const { return *m_comunicador; }

    // The chat is online: from the moment a transport starts connecting until it disconnects.
    bool online() const { return m_online; }
    // What a transport reports: the status button's label, the connect caption and the colour follow.
    void informaStatus(bool online);

    // Rebuilds the roster from aOperadores against the installed profile.
    void pblOperadoresSync();
    // Stops timerChat and marks the roster's entries from which unread messages wait in oMsgNova: each with the
    // number of messages from that co-worker; countMessage becomes the number waiting.
    void pblOperadoresMensagemNova();
    // Logout: drops the roster, disconnects the chat while it is online, lets the transport go and empties oMsgNova
    // and the conversation history, so that nothing of the chat of the ended session reaches the next one.
    void pblSairSistemaApplication();

signals:
    // dpColaboradores was rebuilt or dropped.
    void dpColaboradoresChanged();

private:
    comunicador::Comunicacao *const m_comunicador;
    QPropertyNotifier m_notificaCor;
    bool m_online = false;
};

} // namespace korvana
