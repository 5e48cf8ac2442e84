#pragma once

#include "platform/wire/Value.h"

#include <QObject>
#include <QString>

class QTimer;

namespace korvana::comunicador {

// The chat transport of a session whose chat destination ends in "_novo": one persistent connection to the
// company's media server, with remote calls in both directions. Made at sign-in, it copies the session and the
// installed profile into its own records and does not connect until the chat screen asks it to.
class ChatFms : public QObject
{
    Q_OBJECT

public:
    explicit ChatFms(QObject *parent = nullptr);
    ~ChatFms() override;

    static constexpr int IntervaloSinalizarConectado = 120000;

    // The signed-in user as the chat server knows him; `mostrarAtendimentosNaoFinalizados` goes once the server has
    // acknowledged the first connection.
    platform::Value operador;
    // The company, sent with every connection.
    platform::Value empresa;
    // The roster: the other connected co-workers; empty until the server sends one.
    platform::Value operadores = platform::Value::list();
    // The transport's own chat host and destination: each, when not empty, takes the place of the session's.
    QString strCaminhoFDS;
    QString strChatDestination;

    // The media server's address: "rtmpt" on port 80 when the session's chat port is exactly "80", else "rtmp" on
    // port 2038, then the chat host and the destination.
    QString endereco() const;

    QTimer *timerSinalizarConectado() const { return m_timerSinalizarConectado; }
    bool reconectarOnError() const { return m_reconectarOnError; }
    // True from the connection's establishment to its close.
    bool conexaoConnected() const { return m_conexaoConnected; }

    // Stops reconnecting and, while the connection is up, asks the server to end it.
    void pblDesconectar();
    bool pblPodeDesconectar() const { return true; }

    // The holder lets the transport go: it finishes the disconnection under way and then deletes itself.
    void soltar();

private:
    QTimer *m_timerSinalizarConectado;
    bool m_reconectarOnError = true;
    bool m_conexaoConnected = false;
};

} // namespace korvana::comunicador
