#pragma once

#include "platform/wire/Value.h"

#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

namespace korvana::comunicador {

// The chat transport of a session whose chat destination ends in "_socket": serialised objects over a TCP
// connection to the chat host, or, on the ports 80, 8080 and 8088, over HTTP requests instead. Made at sign-in, it
// copies the session and the installed profile into its own records and does not connect until the chat screen
// asks it to.
class ChatSocket : public QObject
{
    Q_OBJECT

public:
    explicit ChatSocket(QObject *parent = nullptr);
    ~ChatSocket() override;

    // The chat port text read as its leading whole number (after blanks, with a sign); 0 when it is not a number.
    static qint32 lePorta(const QString &texto);
    // The ports whose chat server is reached by HTTP.
    static bool portaHttp(qint32 porta);

    static constexpr int TempoConexao = 10000; // TCP connect time-out
    static constexpr int IntervaloSinalizarConectado = 60000;
    static constexpr int IntervaloObterObjetos = 2000;
    static constexpr int EsperaDesconexao = 200;

    // The signed-in user as the chat server knows him, sent with every connection.
    platform::Value operador;
    // The company, sent with every connection.
    platform::Value empresa;
    // The roster: the other connected co-workers; empty until the server sends one.
    platform::Value operadores = platform::Value::list();
    // Never set; sent as null.
    const platform::Value cliente = platform::Value::null();

    QString host() const { return m_host; }
    qint32 port() const { return m_port; }
    bool isHttp() const { return m_isHttp; }
    // TCP only: the one socket of the transport's life.
    QTcpSocket *socket() const { return m_socket; }
    QTimer *timerSinalizarConectado() const { return m_timerSinalizarConectado; }
    // HTTP only: the next poll.
    QTimer *timerObterObjetos() const { return m_timerObterObjetos; }
    bool reconectarOnError() const { return m_reconectarOnError; }
    // The connection can carry objects to the server.
    bool conexaoConnected() const { return m_conexaoConnected; }
    bool conectado() const { return m_conexaoConnected; }

    // Stops reconnecting, tells the server when the connection is ready, and ends the connection 200 ms later.
    void pblDesconectar();
    bool pblPodeDesconectar() const { return true; }

    // The holder lets the transport go: it finishes the disconnection under way and then deletes itself.
    void soltar();

private:
    void desconectar();
    void desconectou();
    void encerraSeSolto();

    QString m_host;
    qint32 m_port = 0;
    bool m_isHttp = false;
    QTcpSocket *m_socket = nullptr;
    QTimer *m_timerSinalizarConectado;
    QTimer *m_timerObterObjetos = nullptr;
    QTimer *m_timerDesconexao;
    bool m_reconectarOnError = true;
    bool m_conexaoConnected = false;
    bool m_solto = false;
};

} // namespace korvana::comunicador
