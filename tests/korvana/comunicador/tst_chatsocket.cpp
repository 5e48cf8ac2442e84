#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/Comunicacao.h"
#include "platform/device/Device.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/ChatEnvelope.h"
#include "skins/SkinnableButton.h"
#include "support/AppFixture.h"
#include "support/SilentPort.h"
#include "support/ValueTestUtils.h"
#include "testchat/TestChatServer.h"
#include "tst_chatutil.h"

#include <QPointer>
#include <QtTest/QtTest>

#include <optional>

using korvana::comunicador::Chat;
using korvana::comunicador::ChatSocket;
using korvana::comunicador::Comunicacao;
using platform::Value;
using testutil::ChatSession;
using testutil::json;

using namespace chatteste;

// The socket transport over TCP against the test chat server: the handshake and `conectar`, the keep-alive, what
// arrives reaching the model, the stream cut in any way, the ends of a connection and the reconnection.
class TestChatSocket : public TesteDoSocket
{
    Q_OBJECT

    void cria(quint16 porta) { TesteDoSocket::cria(QString::number(porta)); }
    ChatSession *conecta()
    {
        cria(server->tcpPort());
        return conectaEAguarda();
    }

private slots:
    void init() { QVERIFY(prepara(0, -1)); }
    void cleanup() { encerra(); }

    // "inicio", "iniciado", then `conectar` with exactly the session's company and operator; the status reads
    // online from the first step.
    void handshakeAndConectar()
    {
        cria(server->tcpPort());
        socket->operador.set("codstatus", 1);
        socket->pblConectar();
        QVERIFY(online());
        QCOMPARE(chat().labelConexao.value(), QString("Desconectar"));
        QCOMPARE(chat().colorchat.value(), Chat::CorOnline);
        QCOMPARE(app().ChatCodigoUsuario, QString("12"));
        QVERIFY(!socket->conexaoConnected());

        QTRY_VERIFY(server->lastSession() && !server->lastSession()->received.empty());
        ChatSession *sessao = server->lastSession();
        QCOMPARE(sessao->handshakes, 1);
        QCOMPARE(sessao->receivedKinds(), QStringList({"conectar"}));
        QCOMPARE(sessao->received[0].toJson(),
                 QByteArray(R"({"conectar":true,)"
                            R"("empresa":{"sigla":"acme","hash":"k3y-of-acme","iphost":"10.0.0.5",)"
                            R"("isMultiUnidades":false,"tipoqtdcli_filaautomatica":"2"},)"
                            R"("operador":{"sigla":"acme","codusuario":"12","nome":"Ana Souza","codgrupo":3,)"
                            R"("depart":"Suporte","codunidade":0,"idioma":"","ramal":"201",)"
                            R"("codconexao":"12_1798277561000","codstatus":1},)"
                            R"("cliente":null,"atendimentosEmAndamento":[]})"));
        QTRY_VERIFY(sessao->accepted);
        QVERIFY(socket->conexaoConnected());
        QVERIFY(socket->iniciado());
        QTRY_VERIFY(socket->timerSinalizarConectado()->isActive());

        // The keep-alive goes on while the connection stands.
        QTRY_VERIFY(sessao->receivedOf("sinalizarConectado").size() >= 2);
    }

    // The acknowledgement's roster, and the roster notices, reach the application; an unknown user's status
    // change publishes nothing.
    void roster()
    {
        // Co-worker 57 is connected already.
        QTcpSocket cliente57;
        cliente57.connectToHost(QHostAddress::LocalHost, server->tcpPort());
        QVERIFY(cliente57.waitForConnected(5000));
        cliente57.write("inicio");
        cliente57.write(platform::ChatEnvelope::objectToXml(
                            json(R"({"conectar":true,"empresa":{"hash":"k3y-of-acme"},)"
                                 R"("operador":{"sigla":"acme","codusuario":57,"nome":"Caio","codconexao":"57_1"}})"))
                            .value());
        QTRY_VERIFY(server->sessionOf(57));

        QVERIFY(conecta());
        QTRY_COMPARE(socket->operadores.size(), 1);
        QVERIFY(chat().aOperadores.isSame(socket->operadores));
        QCOMPARE(chat().dpColaboradores.size(), 1);
        QCOMPARE(chat().dpColaboradores[0]["nome"], Value("Caio"));

        ChatSession *sessao = server->session(codconexao());
        QSignalSpy publicado(socket.data(), &ChatSocket::operadoresPublicados);
        server->send(sessao, json(R"({"onTrocouStatus":true,"status":{"codusuario":99,"codstatus":2}})"));
        server->send(sessao, json(R"({"onOperadorConectou":true,"operador":{"codusuario":60,"nome":"Bia"}})"));
        QTRY_COMPARE(publicado.size(), 1);
        QCOMPARE(chat().dpColaboradores.size(), 2);
        server->send(sessao, json(R"({"onTrocouStatus":true,"status":{"codusuario":"57","codstatus":2}})"));
        server->send(sessao, json(R"({"onOperadorDesconectou":true,"operador":{"codusuario":"60"}})"));
        QTRY_COMPARE(publicado.size(), 3);
        QCOMPARE(socket->operadores.size(), 1);
        QCOMPARE(socket->operadores[0]["codstatus"], Value(2));
    }

    // What the server delivers reaches the model, which confirms it; a receipt for a message of this client lands
    // on it; an object carrying a roster notice and a message updates the roster first.
    void messagesAndReceipts()
    {
        ChatSession *sessao = conecta();
        QVERIFY(sessao);
        Comunicacao &modelo = chat().comunicador();
        // Sent from its window, which the user then leaves.
        modelo.setJanelaAtiva(QStringLiteral("acme_12_57@"));
        Value propria = mensagemPropria();
        modelo.enviarToOperador(propria);
        QTRY_COMPARE(sessao->receivedOf("enviarToOperador").size(), size_t(1));
        QCOMPARE(sessao->receivedOf("enviarToOperador")[0]["mensagem"]["idmensagem"], propria["idmensagem"]);
        modelo.setJanelaAtiva(QStringLiteral("0"));

        server->send(sessao, json(R"({"onOperadorConectou":true,"operador":{"codusuario":57,"nome":"Caio"},
            "onEnviadoFromOperador":true,"mensagem":{"tipo":"mensagem","mensagem":"olá","idjanela":"acme_12_57@",
            "idmensagem":"5_57_1_flex","dataenviou":1000,"codusuario":57,"codusuarioenviou":57,"grupo":0}})"));
        QTRY_COMPARE(chat().oMsgNova.size(), 1);
        QCOMPARE(chat().oMsgNova[0]["mensagem"], Value("olá"));
        // The roster came first, so the new message marked its sender.
        QCOMPARE(chat().dpColaboradores[0]["msgnova"], Value(true));
        QTRY_COMPARE(sessao->receivedOf("enviarCRecToOperador").size(), size_t(1));
        QCOMPARE(sessao->receivedOf("enviarCRecToOperador")[0]["mensagemCRec"].toJson(),
                 QByteArray(R"({"idmensagem":"5_57_1_flex","idjanela":"acme_12_57@","tipo":"mensagem",)"
                            R"("codusuario":57,"codusuarioenviou":57,"grupo":0,"dataenviouflex":1798277561000})"));

        Value recibo = marca("onEnviadoCRecFromOperador");
        recibo.set("mensagemCRec",
                   Value::record({{"tipo", "mensagem"},
                                  {"idmensagem", propria["idmensagem"]},
                                  {"datarecebeu", 2000},
                                  {"codusuariorecebeu", 57}}));
        server->send(sessao, recibo);
        QTRY_VERIFY(propria.has("datarecebeu"));
        QCOMPARE(propria["operadores"][0]["datarecebeu"], Value(2000));
    }

    // However the server's text is cut, each envelope is handled once, in order; a damaged one is dropped alone.
    void framing_data()
    {
        QTest::addColumn<int>("pedacos");
        QTest::addColumn<int>("colados");
        QTest::addColumn<bool>("danificado"); // the first of the envelopes
        QTest::newRow("two envelopes in one read") << 1 << 2 << false;
        QTest::newRow("one envelope over three reads") << 3 << 0 << false;
        QTest::newRow("two glued, cut in three") << 3 << 2 << false;
        QTest::newRow("a broken envelope, then a good one") << 1 << 0 << true;
        QTest::newRow("a broken envelope glued to a good one") << 1 << 2 << true;
    }
    void framing()
    {
        QFETCH(int, pedacos);
        QFETCH(int, colados);
        QFETCH(bool, danificado);
        ChatSession *sessao = conecta();
        QVERIFY(sessao);
        chat().comunicador().setJanelaAtiva(QStringLiteral("0"));
        QSignalSpy leituras(socket->socket(), &platform::ChatTcpConnection::received);
        server->setSplit(pedacos, 80);
        if (colados)
            server->glueNext(colados);
        if (danificado)
            server->damageNext();
        for (const char *texto : {"um", "dois"}) {
            Value objeto = marca("onEnviadoFromOperador");
            objeto.set(
                "mensagem",
                Value::record(
                    {{"tipo", "mensagem"}, {"mensagem", texto}, {"idjanela", "acme_12_57@"}, {"codusuario", 57}}));
            server->send(sessao, objeto);
        }
        const QStringList esperadas = danificado ? QStringList({"dois"}) : QStringList({"um", "dois"});
        QTRY_COMPARE(chat().oMsgNova.size(), esperadas.size());
        QTest::qWait(100);
        QStringList vistas;
        for (const Value &m : chat().oMsgNova.items())
            vistas << m["mensagem"].toText();
        QCOMPARE(vistas, esperadas);
        if (pedacos > 1)
            QVERIFY(leituras.size() >= pedacos);
        QVERIFY(socket->conexaoConnected());
    }

    // A close by the server: offline at once, then the same connection again after the wait, with its codconexao.
    void serverCloseReconnects()
    {
        ChatSession *sessao = conecta();
        QVERIFY(sessao);
        const QString codigo = codconexao();
        server->close(sessao);
        QTRY_VERIFY(!online());
        QVERIFY(!socket->conexaoConnected());
        QVERIFY(chat().aOperadores.isNull());
        QVERIFY(socket->timerReconexao()->isActive());
        QTRY_VERIFY(server->session(codigo) && server->session(codigo) != sessao);
        QCOMPARE(server->session(codigo)->receivedOf("conectar")[0]["operador"]["codconexao"], Value(codigo));
        QTRY_VERIFY(online());
        QCOMPARE(server->sessions().size(), size_t(2));
    }

    // The server's notices that end a connection.
    void serverEndsTheConnection_data()
    {
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<bool>("reconecta");
        QTest::addColumn<bool>("caixa"); // 10024 is shown
        QTest::newRow("disconnected") << "onDesconectou" << true << false;
        QTest::newRow("connected on another computer") << "onConectouOutroComputador" << false << true;
    }
    void serverEndsTheConnection()
    {
        QFETCH(QString, aviso);
        QFETCH(bool, reconecta);
        QFETCH(bool, caixa);
        QVERIFY(app().navigator()->pushView(QStringLiteral("MenuView")));
        ChatSession *sessao = conecta();
        QVERIFY(sessao);
        // What comes after the notice is not acted on: the rest of its object, nor the next envelope of the same read.
        const Value mensagem = json(R"({"tipo":"mensagem","idjanela":"acme_12_57@","codusuario":57})");
        Value objeto = marca(aviso.toLatin1().constData());
        objeto.set("onEnviadoFromOperador", true);
        objeto.set("mensagem", mensagem);
        Value seguinte = marca("onEnviadoFromOperador");
        seguinte.set("mensagem", mensagem.deepCopy());
        server->glueNext(2);
        server->send(sessao, objeto);
        server->send(sessao, seguinte);
        QTRY_VERIFY(!online());
        QCOMPARE(socket->reconectarOnError(), reconecta);
        QCOMPARE(socket->timerReconexao()->isActive(), reconecta);
        QCOMPARE(chat().oMsgNova.size(), 0);
        const QList<testutil::Caixa> caixas = testutil::caixas(app().activeView());
        QCOMPARE(caixas.size(), caixa ? 1 : 0);
        if (caixa)
            QCOMPARE(caixas[0].texto, QString("Você foi desconectado do Chat por ter logado em outro Computador."));
        QTest::qWait(rapidos().reconexao + 300);
        QCOMPARE(server->sessions().size(), size_t(reconecta ? 2 : 1));
    }

    // Disconnecting an established connection tells the server and closes a moment later, for good.
    void disconnectOnRequest()
    {
        ChatSession *sessao = conecta();
        QVERIFY(sessao);
        socket->pblDesconectar();
        QVERIFY(online());
        QVERIFY(socket->timerDesconexao()->isActive());
        QTRY_VERIFY(!online());
        QCOMPARE(sessao->receivedKinds().last(), QString("desconectar"));
        QTRY_VERIFY(sessao->ended);
        QVERIFY(!socket->socket()->isOpen());
        QTest::qWait(rapidos().reconexao + 200);
        QCOMPARE(server->sessions().size(), size_t(1));
        QVERIFY(!online());

        // Connecting while a disconnection waits to close ends that one first, then connects anew.
        ChatSession *segunda = conectaEAguarda();
        QVERIFY(segunda && segunda != sessao);
        socket->pblDesconectar();
        QVERIFY(conectaEAguarda());
        QVERIFY(segunda->ended);
        QCOMPARE(server->sessions().size(), size_t(3));
        QVERIFY(online());
    }

    // A connect time-out or a refused connection reads offline while the reconnection waits; "Desconectar" during an
    // attempt ends it.
    void connectFailures()
    {
        testutil::SilentPort silencioso;
        QVERIFY(silencioso.ok());
        cria(silencioso.port());
        socket->pblConectar();
        QVERIFY(online());
        QVERIFY(socket->socket()->isOpening());
        QTRY_VERIFY(!online());
        QVERIFY(socket->timerReconexao()->isActive());
        // The reconnection tries again, online while it does; the user stops it.
        QTRY_VERIFY(online());
        QVERIFY(socket->socket()->isOpening());
        socket->pblDesconectar();
        QVERIFY(!online());
        QVERIFY(!socket->socket()->isOpening());
        QVERIFY(!socket->timerReconexao()->isActive());
        QTest::qWait(rapidos().conexao + rapidos().reconexao + 200);
        QVERIFY(!online());
    }

    // Objects handed over before the handshake are lost, not kept for later.
    void sendBeforeHandshakeIsLost()
    {
        cria(server->tcpPort());
        socket->pblConectar();
        socket->enviarToOperador(json(R"({"tipo":"mensagem","mensagem":"cedo"})"));
        QTRY_VERIFY(server->lastSession() && server->lastSession()->accepted);
        socket->enviarToOperador(json(R"({"tipo":"mensagem","mensagem":"depois"})"));
        ChatSession *sessao = server->lastSession();
        QTRY_COMPARE(sessao->receivedOf("enviarToOperador").size(), size_t(1));
        QCOMPARE(sessao->receivedOf("enviarToOperador")[0]["mensagem"]["mensagem"], Value("depois"));
    }

    // A sign-in that replaces the transport: the old one tells its server and goes, and what the server still sends
    // it reaches nobody.
    void replacedTransportIsSilent()
    {
        ChatSession *sessao = conecta();
        QVERIFY(sessao);
        const QPointer<ChatSocket> antigo = socket;
        app().strChatDestination = QStringLiteral("acme_novo");
        Chat::criaTransporteDaSessao();
        QVERIFY(Chat::fms && !Chat::socket);
        QVERIFY(!online());
        QVERIFY(chat().aOperadores.isNull());
        server->send(sessao, json(R"({"onConectou":true,"operadoresConectados":[{"codusuario":57}],
            "onEnviadoFromOperador":true,"mensagem":{"tipo":"mensagem","idjanela":"x","codusuario":57}})"));
        QTRY_VERIFY(!antigo);
        QTRY_VERIFY(sessao->ended);
        QCOMPARE(sessao->receivedKinds().last(), QString("desconectar"));
        QVERIFY(chat().aOperadores.isNull());
        QCOMPARE(chat().oMsgNova.size(), 0);
        QTest::qWait(rapidos().reconexao + 200);
        QCOMPARE(server->sessions().size(), size_t(1));
    }

    // A server that sends text without end: past the cap the connection starts again.
    void overflowRestarts()
    {
        ChatSession *sessao = conecta();
        QVERIFY(sessao);
        const QByteArray aberto = "<root><objeto>";
        server->sendRaw(sessao, aberto);
        const QByteArray lixo(1024 * 1024, 'A');
        for (int i = 0; i < 5; ++i)
            server->sendRaw(sessao, lixo);
        QTRY_VERIFY_WITH_TIMEOUT(!online(), 10000);
        QVERIFY(socket->timerReconexao()->isActive());
        QTRY_VERIFY(server->session(codconexao()) && server->session(codconexao()) != sessao);
    }
};

QTEST_MAIN(TestChatSocket)
#include "tst_chatsocket.moc"
