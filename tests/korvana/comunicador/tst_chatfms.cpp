#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/ChatFms.h"
#include "korvana/comunicador/Comunicacao.h"
#include "platform/device/Device.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/MediaConnection.h"
#include "skins/SkinnableButton.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"
#include "testmediaserver/ChatMediaApplication.h"
#include "testmediaserver/MediaServerClient.h"
#include "testmediaserver/TestMediaServer.h"
#include "tst_chatutil.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <optional>

using korvana::comunicador::Chat;
using korvana::comunicador::ChatFms;
using platform::MediaConnection;
using platform::Value;
using testutil::json;
using testutil::MediaServerClient;
using testutil::TestMediaServer;

using namespace chatteste;

namespace {

// The transport's waits, scaled down.
constexpr int KeepAlive = 150;
constexpr int Reconexao = 300;
constexpr int Fechamento = 50;
constexpr int SemResposta = 1500;

// What the session's operator and company are as the chat server gets them (the profile of tst_chatutil.h).
const QByteArray Operador = R"({"sigla":"acme","codusuario":"12","nome":"Ana Souza","codgrupo":3,"depart":"Suporte",)"
                            R"("codunidade":0,"idioma":"")";
const QByteArray Empresa = R"({"sigla":"acme","hash":"k3y-of-acme","iphost":"10.0.0.5","isMultiUnidades":false,)"
                           R"("tipoqtdcli_filaautomatica":"2"})";

QByteArray argumentos(const MediaServerClient *cliente)
{
    return Value::list(cliente->connectCommand().arguments).toJson();
}

} // namespace

// The media-server transport against the test media server and its chat application: the connection and its
// arguments, the status, the keep-alive, what the server calls reaching the roster and the model, the ends of a
// connection and the reconnection, and a transport let go.
class TestChatFms : public QObject
{
    Q_OBJECT

    std::optional<testutil::AppFixture> fx;
    std::optional<TestMediaServer> server;
    std::optional<testutil::ChatMediaApplication> aplicacao;
    QPointer<ChatFms> fms;

    korvana::KorvanaMobile &app() { return fx->app(); }
    korvana::ChatState &chat() { return app().chat(); }
    bool online() { return chat().btnStatusConexao->label() == Chat::Online; }
    int aceitos() const
    {
        int n = 0;
        for (MediaServerClient *c : server->clients())
            n += c->accepted();
        return n;
    }

    // The session's transport towards the test server, in the holder: over the tunnel when the chat port is "80".
    void cria(bool tunel)
    {
        app().strCaminhoFDS = QStringLiteral("127.0.0.1");
        app().chatPorta = tunel ? QStringLiteral("80") : QStringLiteral("2038");
        app().strChatDestination = QStringLiteral("acme_novo");
        ChatFms::Ajustes ajustes;
        ajustes.sinalizarConectado = KeepAlive;
        ajustes.reconexao = Reconexao;
        ajustes.fechamento = Fechamento;
        ajustes.semResposta = SemResposta;
        ajustes.conexao = 3000;
        ajustes.portaRtmp = server->rtmpPort();
        ajustes.portaRtmpt = server->tunnelPort();
        fms = new ChatFms(Chat::sessaoAtual(), &app(), ajustes);
        fms->conexao()->setRtmptPollUnitMs(2);
        Chat::instala(fms.data());
    }
    // Connects, and waits for the server's acknowledgement: the server's end of the connection, or null.
    MediaServerClient *conecta(bool tunel = false)
    {
        cria(tunel);
        fms->pblConectar();
        if (!QTest::qWaitFor([this] { return online() && !fms->operador.has("mostrarAtendimentosNaoFinalizados"); },
                             5000))
            return nullptr;
        return server->lastClient();
    }
    // A co-worker connected with a connection of his own.
    bool colega(MediaConnection &conexao, const char *operador)
    {
        conexao.setHandler(QStringLiteral("onConnectOperador"), nullptr, [](const std::vector<Value> &) {
            return Value();
        });
        conexao.connectTo(QUrl(server->url(false, QStringLiteral("acme_novo"))),
                          {Value("acme"), json(operador), Value::null(), json(Empresa.constData()), Value::list()});
        return QTest::qWaitFor([&conexao] { return conexao.isConnected(); }, 5000);
    }

private slots:
    void init()
    {
        platform::Device::setClock([] { return Relogio; });
        fx.emplace(QStringLiteral("http://127.0.0.1:9/korvana/services/handlernew.php"));
        fx->signIn(json(Perfil));
        server.emplace();
        aplicacao.emplace(*server, Chave);
        QVERIFY(server->listen());
    }
    void cleanup()
    {
        Chat::esvazia();
        QTRY_VERIFY(!fms);
        fx.reset();
        aplicacao.reset();
        server.reset();
    }

    void transports_data()
    {
        QTest::addColumn<bool>("tunel");
        QTest::newRow("rtmp") << false;
        QTest::newRow("rtmpt") << true;
    }

    // The first connection asks for the unfinished services, and the acknowledgement takes that out of the
    // operator; the status reads online only once the server accepted. A connection the server ends is tried again
    // after the reconnect delay, without that member.
    void connectionAndReconnection_data() { transports_data(); }
    void connectionAndReconnection()
    {
        QFETCH(bool, tunel);
        cria(tunel);
        fms->pblConectar();
        QCOMPARE(app().ChatCodigoUsuario, QString("12"));
        QVERIFY(!online());
        QVERIFY(!fms->conexaoConnected());
        QTRY_VERIFY(fms->conexaoConnected());
        QVERIFY(online());
        QCOMPARE(chat().labelConexao.value(), QString("Desconectar"));
        QCOMPARE(chat().colorchat.value(), Chat::CorOnline);
        QVERIFY(fms->timerSinalizarConectado()->isActive());

        MediaServerClient *primeiro = server->lastClient();
        QVERIFY(primeiro && primeiro->tunnelled() == tunel);
        QCOMPARE(primeiro->connectCommand().commandObject["tcUrl"].toText(),
                 server->url(tunel, QStringLiteral("acme_novo")));
        QCOMPARE(argumentos(primeiro),
                 "[\"acme\"," + Operador + ",\"mostrarAtendimentosNaoFinalizados\":true},null," + Empresa + ",[]]");
        QTRY_VERIFY(!fms->operador.has("mostrarAtendimentosNaoFinalizados"));

        QElapsedTimer relogio;
        relogio.start();
        primeiro->close();
        QTRY_VERIFY(!online());
        QCOMPARE(chat().labelConexao.value(), QString("Conectar"));
        QCOMPARE(chat().colorchat.value(), Chat::CorOffline);
        QVERIFY(chat().aOperadores.isNull());
        QVERIFY(!fms->conexaoConnected());
        QVERIFY(!fms->timerSinalizarConectado()->isActive());

        QTRY_VERIFY(server->lastClient() && server->lastClient() != primeiro && server->lastClient()->accepted());
        QVERIFY2(relogio.elapsed() >= Reconexao * 9 / 10, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(argumentos(server->lastClient()), "[\"acme\"," + Operador + "},null," + Empresa + ",[]]");
        QTRY_VERIFY(online());
    }

    // The acknowledgement's roster and the roster notices reach the application; what co-workers send, and the
    // server's copy of the user's own message, reach the model, which confirms them.
    void rosterAndMessages()
    {
        MediaConnection caio;
        QVERIFY(colega(caio, R"({"sigla":"acme","codusuario":57,"nome":"Caio","depart":"Suporte"})"));
        QList<Value> recibosDoCaio;
        caio.setHandler(QStringLiteral("onEnviadoCRecFromOperador"), nullptr,
                        [&recibosDoCaio](const std::vector<Value> &a) {
                            recibosDoCaio << a.front();
                            return Value();
                        });
        MediaServerClient *cliente = conecta();
        QVERIFY(cliente);
        QCOMPARE(fms->operadores.size(), 1);
        QVERIFY(chat().aOperadores.isSame(fms->operadores));
        QCOMPARE(chat().dpColaboradores[0]["nome"], Value("Caio"));

        QSignalSpy publicado(fms.data(), &ChatFms::operadoresPublicados);
        // An acknowledgement without a roster, and a co-worker unknown leaving, change nothing.
        cliente->call("onConnectOperador", {Value::null(), Value::list(), Value::list()});
        cliente->call("onOperadorDesconectou", {json(R"({"codusuario":99})")});
        cliente->call("onOperadorConectou", {json(R"({"codusuario":60,"nome":"Bia"})")});
        QTRY_COMPARE(publicado.size(), 1);
        QCOMPARE(chat().dpColaboradores.size(), 2);
        cliente->call("onOperadorConectou", {json(R"({"codusuario":"57","nome":"Caio Prado"})")});
        cliente->call("onOperadorDesconectou", {json(R"({"codusuario":"60"})")});
        QTRY_COMPARE(publicado.size(), 3);
        QCOMPARE(fms->operadores.size(), 1);
        QCOMPARE(fms->operadores[0]["nome"], Value("Caio Prado"));

        // Caio writes; the model confirms, and the server relays the receipt to him.
        korvana::comunicador::Comunicacao &modelo = chat().comunicador();
        modelo.setJanelaAtiva(QStringLiteral("0"));
        QVERIFY(caio.call(QStringLiteral("enviarToOperador"),
                          {json(R"({"tipo":"mensagem","mensagem":"olá","idjanela":"acme_12_57@",)"
                                R"("idmensagem":"5_57_1_flex","codusuario":57,"grupo":0})")}));
        QTRY_COMPARE(chat().oMsgNova.size(), 1);
        QCOMPARE(chat().oMsgNova[0]["mensagem"], Value("olá"));
        QTRY_COMPARE(recibosDoCaio.size(), 1);
        QCOMPARE(recibosDoCaio[0]["idmensagem"], Value("5_57_1_flex"));
        QCOMPARE(recibosDoCaio[0]["codusuariorecebeu"], Value("12"));

        // The user writes: the server's stamped copy, its answer, reaches the model; his receipt lands on the message.
        modelo.setJanelaAtiva(QStringLiteral("acme_12_57@"));
        Value propria = mensagemPropria();
        QSignalSpy entregue(fms.data(), &ChatFms::mensagemRecebida);
        modelo.enviarToOperador(propria);
        QTRY_COMPARE(entregue.size(), 1);
        QCOMPARE(entregue[0][0].value<Value>()["idmensagem"], propria["idmensagem"]);
        QVERIFY(Chat::dataMarcada(entregue[0][0].value<Value>()["dataenviou"]));
        cliente->call("onEnviadoCRecFromOperador", {Value::record({{"tipo", "mensagem"},
                                                                   {"idmensagem", propria["idmensagem"]},
                                                                   {"datarecebeu", 2000},
                                                                   {"codusuariorecebeu", 57}})});
        QTRY_VERIFY(propria.has("datarecebeu"));

        // An answer that is not a message reaches nothing.
        server->setCallHandler("enviarToOperador", [](MediaServerClient &, const std::vector<Value> &) {
            return TestMediaServer::Reply{false, json(R"({"tipo":"digitando","idjanela":"acme_12_57@"})")};
        });
        fms->enviarToOperador(propria);
        QTRY_COMPARE(server->callsOf("enviarToOperador").size(), size_t(3));
        QTest::qWait(100);
        QCOMPARE(entregue.size(), 1);
    }

    // The keep-alive goes while the connection is up, and only then.
    void keepAlive()
    {
        cria(false);
        QTest::qWait(KeepAlive * 2);
        QVERIFY(server->calls().empty());
        QElapsedTimer relogio;
        relogio.start();
        fms->pblConectar();
        QTRY_VERIFY(server->callsOf("sinalizarConectado").size() >= 3);
        QVERIFY2(relogio.elapsed() >= 3 * KeepAlive * 9 / 10, qPrintable(QString::number(relogio.elapsed())));
        // Nor further apart: timing on a loaded machine cannot show that, the running timer's interval can.
        QVERIFY(fms->timerSinalizarConectado()->isActive());
        QCOMPARE(fms->timerSinalizarConectado()->interval(), KeepAlive);
        const auto sinais = server->callsOf("sinalizarConectado");
        QCOMPARE(sinais.front().arguments.size(), size_t(0));

        fms->pblDesconectar();
        QTRY_VERIFY(!online());
        const size_t depois = server->callsOf("sinalizarConectado").size();
        QTest::qWait(KeepAlive * 3);
        QCOMPARE(server->callsOf("sinalizarConectado").size(), depois);
    }

    // The same user connected on another computer: offline, the roster emptied, the user told, and no
    // reconnection.
    void connectedOnAnotherComputer()
    {
        QVERIFY(app().navigator()->pushView(QStringLiteral("MenuView")));
        MediaConnection bia;
        QVERIFY(colega(bia, R"({"sigla":"acme","codusuario":60,"nome":"Bia"})"));
        QVERIFY(conecta());
        QTRY_COMPARE(chat().dpColaboradores.size(), 1);
        // The same user, from another computer.
        MediaConnection outro;
        QVERIFY(colega(outro, R"({"sigla":"acme","codusuario":"12","nome":"Ana Souza"})"));
        QTRY_VERIFY(!online());
        QVERIFY(chat().aOperadores.isNull());
        QVERIFY(chat().dpColaboradores.isNull() || chat().dpColaboradores.isEmptyList());
        const QList<testutil::Caixa> caixas = testutil::caixas(app().activeView());
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas[0].texto, QString("Você foi desconectado do Chat por ter logado em outro Computador."));
        QCOMPARE(caixas[0].tipo, 1000);
        QVERIFY(!fms->reconectarOnError());
        QTest::qWait(Reconexao * 2);
        QCOMPARE(server->clients().size(), 2); // Bia and the other computer
        QVERIFY(!online());
    }

    // Disconnecting tells the server and closes on its answer, on its fault, or when it does not answer in time;
    // nothing reconnects.
    void disconnect_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<int>("fechaDepois"); // at the soonest, ms
        QTest::addColumn<bool>("semEsperar"); // closed before the wait for an answer is over
        QTest::newRow("answered") << "answer" << Fechamento << true;
        QTest::newRow("fault") << "fault" << 0 << true;
        QTest::newRow("unanswered") << "none" << SemResposta << false;
    }
    void disconnect()
    {
        QFETCH(QString, resposta);
        QFETCH(int, fechaDepois);
        QFETCH(bool, semEsperar);
        server->setCallHandler("desconectar", [resposta](MediaServerClient &, const std::vector<Value> &) {
            return TestMediaServer::Reply{resposta == "fault", Value::null(), resposta == "none"};
        });
        MediaServerClient *cliente = conecta();
        QVERIFY(cliente);
        QSignalSpy fechou(cliente, &MediaServerClient::closed);
        QElapsedTimer relogio;
        relogio.start();
        fms->pblDesconectar();
        QVERIFY(!fms->reconectarOnError());
        QVERIFY(fms->desconectando());
        QVERIFY(online());
        QTRY_COMPARE(server->callsOf("desconectar").size(), size_t(1));
        QVERIFY(server->callsOf("desconectar")[0].transactionId > 0);
        QTRY_VERIFY(!online());
        QVERIFY2(relogio.elapsed() >= fechaDepois * 9 / 10, qPrintable(QString::number(relogio.elapsed())));
        if (semEsperar)
            QVERIFY2(relogio.elapsed() < SemResposta, qPrintable(QString::number(relogio.elapsed())));
        QVERIFY(!fms->conexaoConnected());
        QTRY_COMPARE(fechou.size(), 1);
        QTest::qWait(Reconexao * 2);
        QVERIFY(server->clients().isEmpty());
        QCOMPARE(server->callsOf("desconectar").size(), size_t(1));
    }

    // Before any connection, disconnecting sends nothing and changes nothing; during an attempt, it ends the
    // attempt.
    void disconnectWhileNotUp()
    {
        cria(false);
        fms->pblDesconectar();
        QVERIFY(!fms->reconectarOnError());
        QVERIFY(!online());
        fms->pblConectar();
        fms->pblDesconectar();
        QTest::qWait(Reconexao * 2);
        QVERIFY(server->calls().empty());
        QCOMPARE(aceitos(), 0);
        QVERIFY(!online());
    }

    // A security error of the connection tells the user, and nothing follows it.
    void securityError()
    {
        QVERIFY(app().navigator()->pushView(QStringLiteral("MenuView")));
        server->setTunnelRefusal(403);
        cria(true);
        fms->pblConectar();
        QTRY_COMPARE(testutil::caixas(app().activeView()).size(), 1);
        QCOMPARE(testutil::caixas(app().activeView())[0].texto,
                 QString("Não foi possível conectar ao Servidor. Problemas de segurança."));
        const size_t pedidos = server->tunnelRequests().size();
        QTest::qWait(Reconexao * 2);
        QCOMPARE(server->tunnelRequests().size(), pedidos);
        QVERIFY(!online());
    }

    // A refused connection is tried again after each refusal, one attempt at a time, until the server accepts.
    void rejectedIsRetried()
    {
        aplicacao->setAccepting(false);
        cria(false);
        QElapsedTimer relogio;
        relogio.start();
        fms->pblConectar();
        // The user asking again does not start a second round of attempts.
        QTRY_COMPARE(aplicacao->refusedConnects(), 1);
        fms->pblConectar();
        QTRY_VERIFY_WITH_TIMEOUT(aplicacao->refusedConnects() >= 4, 5000);
        QVERIFY(!online());
        // Three waits at least for the three attempts after the user's two.
        QVERIFY2(relogio.elapsed() >= 2 * Reconexao * 9 / 10, qPrintable(QString::number(relogio.elapsed())));
        QVERIFY2(aplicacao->refusedConnects() <= 2 + relogio.elapsed() / Reconexao,
                 qPrintable(QString::number(aplicacao->refusedConnects())));
        aplicacao->setAccepting(true);
        QTRY_VERIFY_WITH_TIMEOUT(online(), 5000);
    }

    // A transport let go sends nothing more: a connection it was making is closed once it stands, one that was
    // being disconnected still ends on the server's answer, and then the transport goes.
    void droppedTransport_data()
    {
        QTest::addColumn<bool>("conectado"); // the connection stood and "desconectar" was under way
        QTest::newRow("while connecting") << false;
        QTest::newRow("while disconnecting") << true;
    }
    void droppedTransport()
    {
        QFETCH(bool, conectado);
        QSignalSpy aceito(&*server, &TestMediaServer::clientAccepted);
        QSignalSpy fechado(&*server, &TestMediaServer::clientClosed);
        if (conectado) {
            QVERIFY(conecta());
            fms->pblDesconectar();
        } else {
            cria(false);
            fms->pblConectar();
        }
        const size_t sinais = server->callsOf("sinalizarConectado").size();
        QElapsedTimer relogio;
        qint64 fechouEm = -1;
        connect(&*server, &TestMediaServer::clientClosed, this, [&] { fechouEm = relogio.elapsed(); });
        relogio.start();
        Chat::esvazia();
        QVERIFY(fms);
        QTRY_COMPARE(aceito.size(), 1);
        QTRY_COMPARE(fechado.size(), 1);
        QTRY_VERIFY(!fms);
        // The disconnection under way still waits for the server's answer.
        if (conectado)
            QVERIFY2(fechouEm >= Fechamento * 9 / 10, qPrintable(QString::number(fechouEm)));
        QVERIFY(!online());
        QTest::qWait(Reconexao * 2);
        QCOMPARE(aceito.size(), 1);
        QCOMPARE(server->callsOf("sinalizarConectado").size(), sinais);
        QCOMPARE(server->callsOf("desconectar").size(), size_t(conectado ? 1 : 0));
        if (!conectado)
            QVERIFY(server->calls().empty());
    }

    // The customer-service calls go out with their one record; two answer to a callback.
    void customerServiceCalls()
    {
        server->setCallHandler("obterAtendimentos", [](MediaServerClient &, const std::vector<Value> &) {
            return TestMediaServer::Reply{false, json(R"([{"codatendimento":3}])")};
        });
        cria(false);
        QVERIFY(!fms->chamarAtendimento("finalizarAtendimento", json(R"({"codatendimento":3})")));
        fms->pblConectar();
        QTRY_VERIFY(fms->conexaoConnected());
        Value atendimentos;
        QVERIFY(fms->chamarAtendimento("obterAtendimentos", json(R"({"codusuario":"12"})"),
                                       [&atendimentos](const Value &v) { atendimentos = v; }));
        QVERIFY(!fms->chamarAtendimento("iniciarAtendimento", json(R"({"filaAutomatica":true})")));
        QVERIFY(fms->chamarAtendimento("iniciarAtendimento", json(R"({"codatendimento":4})")));
        QVERIFY(fms->chamarAtendimento("obterClientesVip", {}, [](const Value &) {}));
        QVERIFY(!fms->chamarAtendimento("apagarTudo", json("{}")));
        QTRY_COMPARE(atendimentos.toJson(), QByteArray(R"([{"codatendimento":3}])"));
        QTRY_COMPARE(server->callsOf("obterClientesVip").size(), size_t(1));
        QCOMPARE(server->callsOf("obterClientesVip")[0].arguments.size(), size_t(0));
        QCOMPARE(server->callsOf("iniciarAtendimento").size(), size_t(1));
        QCOMPARE(server->callsOf("iniciarAtendimento")[0].arguments[0].toJson(), QByteArray(R"({"codatendimento":4})"));
    }
};

QTEST_MAIN(TestChatFms)
#include "tst_chatfms.moc"
