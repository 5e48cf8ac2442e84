#pragma once

// Helpers of the socket transport's tests.

#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/ChatSocket.h"
#include "platform/device/Device.h"
#include "platform/wire/Value.h"
#include "skins/SkinnableButton.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"
#include "testchat/TestChatServer.h"

#include <QObject>
#include <QPointer>
#include <QtTest/QtTest>

#include <optional>

namespace chatteste {

constexpr qint64 Relogio = 1798277561000;
// The company key that the test chat server accepts, and a profile whose company has it.
inline const QString Chave = QStringLiteral("k3y-of-acme");
inline const char *const Perfil = R"({"codusuario":"12","nome":"Ana","sobrenome":"Souza","codgrupoamigos":3,
  "nomegrupo":"Suporte","drsramal":"201","iphost":"10.0.0.5",
  "modulos":{"modulos":4,"hash":"k3y-of-acme"},"inf_chat":{"config":{"tipoqtdcli_filaautomatica":"2"}},
  "colaboradores":[{"codusuario":57,"modulosnegados":0},{"codusuario":60}]})";

// The transport's waits, scaled down.
inline korvana::comunicador::ChatSocket::Tempos rapidos()
{
    korvana::comunicador::ChatSocket::Tempos t;
    t.conexao = 300;
    t.sinalizarConectado = 250;
    t.obterObjetos = 200;
    t.reenvio = 60;
    t.fila = 30;
    t.reconexao = 400;
    t.desconexao = 60;
    return t;
}

// A message of the user's, as his conversation window with co-worker 57 builds it.
inline platform::Value mensagemPropria()
{
    return platform::Value::record({{"tipo", "mensagem"},
                                    {"mensagem", "oi"},
                                    {"idjanela", "acme_12_57@"},
                                    {"grupo", 0},
                                    {"operadores", testutil::json(R"([{"codusuario":57},{"codusuario":"12"}])")}});
}

// A chat object of one kind.
inline platform::Value marca(const char *kind)
{
    return platform::Value::record({{QString::fromLatin1(kind), true}});
}

// The base of the socket transport's tests: for each test function a signed-in application object and a test chat
// server, and the session's transport towards it.
class TesteDoSocket : public QObject
{
protected:
    std::optional<testutil::AppFixture> fx;
    std::optional<testutil::TestChatServer> server;
    QPointer<korvana::comunicador::ChatSocket> socket;

    korvana::KorvanaMobile &app() { return fx->app(); }
    korvana::ChatState &chat() { return app().chat(); }
    bool online() { return chat().btnStatusConexao->label() == korvana::comunicador::Chat::Online; }
    QString codconexao() const { return socket->operador["codconexao"].toText(); }

    // In init(): the application object and the server, TCP and HTTP each on a free port or off (-1).
    bool prepara(int tcp, int http)
    {
        platform::Device::setClock([] { return Relogio; });
        fx.emplace(QStringLiteral("http://127.0.0.1:9/korvana/services/handlernew.php"));
        fx->signIn(testutil::json(Perfil));
        server.emplace(Chave);
        return bool(server->listen(tcp, http));
    }
    // In cleanup(): the transport let go and gone, then the rest.
    void encerra()
    {
        korvana::comunicador::Chat::esvazia();
        QTRY_VERIFY(!socket);
        fx.reset();
        server.reset();
    }
    // The session's transport, made from the session with that chat port, and put in the holder.
    void cria(const QString &porta, korvana::comunicador::ChatSocket::Tempos tempos = rapidos())
    {
        app().strCaminhoFDS = QStringLiteral("127.0.0.1");
        app().chatPorta = porta;
        app().strChatDestination = QStringLiteral("acme_socket");
        socket = new korvana::comunicador::ChatSocket(korvana::comunicador::Chat::sessaoAtual(), &app(), tempos);
        korvana::comunicador::Chat::instala(socket.data());
    }
    // Connects, and waits until the server acknowledged: the server's session, or null.
    testutil::ChatSession *conectaEAguarda()
    {
        socket->pblConectar();
        if (!QTest::qWaitFor([&] { return socket->timerSinalizarConectado()->isActive(); }, 5000))
            return nullptr;
        return server->session(codconexao());
    }
};

} // namespace chatteste
