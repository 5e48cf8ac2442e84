#pragma once

#include "platform/wire/Value.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <deque>

namespace korvana {
class ChatState;
}

namespace korvana::comunicador {

// The conversation model: every chat record passes through it, both ways. One for the app's life, held by the
// chat state.
//
// Outgoing, it completes a message that a conversation window built (sender, time, id), hands it to the session's
// transport and echoes it into its own routing, so that the window shows it at once. Incoming, it takes what the
// transport delivers: it confirms every message that the server stamped with a receipt, applies the receipts that
// arrive to the messages it holds, and routes each message or typing signal to the conversation on screen by its
// signals, or, for a message of another conversation, to the application's pending list (oMsgNova), which drives the
// unread marks.
//
// A MensagemConversa is a plain record that travels unchanged; its fields: `tipo` ("mensagem" or "digitando"; any
// other is dropped), `mensagem`, `idjanela` (the conversation id), `operadores`, `grupo`, and from here or the
// server `codusuario`, `dataenviouflex`, `idmensagem`, `mensagemEnviada`, `dataenviou`, `datarecebeu`.
class Comunicacao : public QObject
{
    Q_OBJECT

public:
    // Messages kept per conversation; the oldest go first.
    static constexpr qsizetype LimiteHistorico = 500;

    explicit Comunicacao(ChatState &chat, QObject *parent = nullptr);
    ~Comunicacao() override;

    // The id of a one-to-one conversation: the company code, "_", the two user codes in ascending numeric order
    // joined by "_", and "@" (acme_12_57@). The same whichever of the two opens it.
    static QString idJanela(const QString &empresa, const platform::Value &codusuarioA,
                            const platform::Value &codusuarioB);
    // The id of a message this client sends: the send time in ms, the user code and the per-app counter, each
    // followed by "_", then "flex".
    static QString idMensagem(qint64 dataenviouflex, const QString &codusuario, quint32 contador);
    // The counter of message ids, shared by the whole app: 0 at start, raised before each use, never reset.
    static quint32 idmensagemcount() { return s_idmensagemcount; }

    // The conversation on screen: "0" for none (the co-worker list), a conversation id for a window.
    QString idjanelaAtiva() const { return m_idjanelaAtiva; }
    void setJanelaAtiva(const QString &idjanela);

    // Completes a message that a window built, sends it through the session's transport and echoes it.
    void enviarToOperador(platform::Value mensagem);
    // A message or typing signal that the transport delivered (and the echo).
    void onEnviadoFromOperador(platform::Value mensagem);
    // Stamps and sends a receipt.
    void enviarCRecToOperador(platform::Value confirmacao);
    // A receipt that the transport delivered: applied to the first message held with its id.
    void onEnviadoCRecFromOperador(const platform::Value &confirmacao);

    // The messages of one conversation, oldest first: every copy as it arrived (own and others', server copies
    // included), at most the last LimiteHistorico. The records are those the model holds: a receipt that arrives
    // later changes them in place.
    platform::Value mensagens(const QString &idjanela) const;
    // Messages held, all conversations together.
    qsizetype quantidadeMensagens() const { return m_quantidade; }
    // Logout: the history of the ended session goes.
    void esvaziaHistorico();

signals:
    // A typing signal of the conversation on screen.
    void mostrarDigitando(const platform::Value &digitando);
    // A message of the conversation on screen arrives: the typing indicator goes, then the message shows.
    void esconderDigitando();
    void mostrarMensagem(const platform::Value &mensagem);
    // A message joined the pending list and the roster's unread marks were set.
    void mensagemPendente(const platform::Value &mensagem);
    // A receipt was applied to a message held (the record changed in place).
    void confirmacaoAplicada(const platform::Value &mensagem);

private:
    // Routing: the history, then the window on screen or the pending list.
    void roteia(const platform::Value &mensagem);
    void guarda(const platform::Value &mensagem);

    ChatState &m_chat;
    QString m_idjanelaAtiva;
    // The history by conversation id, and the records held under each message id, in arrival order.
    QHash<QString, std::deque<platform::Value>> m_conversas;
    QHash<QString, std::deque<platform::Value>> m_porId;
    qsizetype m_quantidade = 0;

    static inline quint32 s_idmensagemcount = 0;
};

} // namespace korvana::comunicador
