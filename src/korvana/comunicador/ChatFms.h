#pragma once

#include "korvana/comunicador/ChatTransporte.h"

#include <QString>

class QTimer;

namespace korvana::comunicador {

// The chat transport of a session whose chat destination ends in "_novo": one persistent connection to the
// company's media server, with remote calls in both directions. Made at sign-in from the session's values, it does
// not connect until the chat screen asks it to. Until its connection is built it never connects: it keeps its
// records and settings, drops what it is given to send and reports nothing.
class ChatFms : public ChatTransporte
{
    Q_OBJECT

public:
    explicit ChatFms(const SessaoChat &sessao, QObject *parent = nullptr);
    ~ChatFms() override;

    static constexpr int IntervaloSinalizarConectado = 120000;

    // The transport's own chat host and destination: each, when not empty, takes the place of the session's.
    QString strCaminhoFDS;
    QString strChatDestination;

    // The media server's address: "rtmpt" on port 80 when the session's chat port is exactly "80", else "rtmp" on
    // port 2038, then the chat host and the destination.
    QString endereco() const;

    QTimer *timerSinalizarConectado() const { return m_timerSinalizarConectado; }

    void pblConectar() override;
    // Stops reconnecting and, while the connection is up, asks the server to end it.
    void pblDesconectar() override;
    void enviarToOperador(const platform::Value &mensagem) override;
    void enviarCRecToOperador(const platform::Value &confirmacao) override;
    void soltar() override;

private:
    SessaoChat m_sessao;
    QTimer *m_timerSinalizarConectado;
};

} // namespace korvana::comunicador
