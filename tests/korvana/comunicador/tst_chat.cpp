#include "comum/language.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/Comunicacao.h"
#include "platform/device/Device.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest/QtTest>

#include <optional>

using korvana::comunicador::Chat;
using korvana::comunicador::ChatFms;
using korvana::comunicador::ChatSocket;
using platform::Value;
using testutil::json;

namespace {

constexpr qint64 Relogio = 1798277561127;

const char *const PerfilCompleto = R"({"codusuario":"51","nome":"Ana","sobrenome":"Souza","codgrupoamigos":3,
  "nomegrupo":"Suporte","unidadedefault":{"codunidade":"4"},"drsramal":"201","iphost":"10.0.0.5",
  "modulos":{"modulos":4,"hash":"h4sh"},"inf_chat":{"config":{"tipoqtdcli_filaautomatica":"2"}},"sincronia":1000})";

// A transport whose connection stands, or not, as far as the status mark can tell.
template<typename Base>
class Ligado : public Base
{
public:
    Ligado(bool conectado)
        : Base(korvana::comunicador::SessaoChat{}, korvana::KorvanaMobile::instance())
    {
        this->setConexaoConnected(conectado);
    }
};
template<typename Base>
Base *ligado(bool conectado)
{
    return new Ligado<Base>(conectado);
}

} // namespace

// The chat holder and the two transports as sign-in makes them from the session: which one a session gets, what
// they copy from the session and the profile, and their disconnection before any connection.
class TestChat : public QObject
{
    Q_OBJECT

    std::optional<testutil::AppFixture> fx;

    korvana::KorvanaMobile &app() { return fx->app(); }
    void entra(const QString &destino, const char *perfil = PerfilCompleto)
    {
        fx->signIn(json(perfil));
        app().strChatDestination = destino;
        app().strCaminhoFDS = QStringLiteral("chat.acme.com");
        Chat::criaTransporteDaSessao();
    }

private slots:
    void init()
    {
        platform::Device::setClock([] { return Relogio; });
        fx.emplace(QStringLiteral("http://127.0.0.1:9/korvana/services/handlernew.php"));
    }
    void cleanup()
    {
        fx.reset();
        // The transports live on the application object.
        QVERIFY(!Chat::temTransporte());
        comum::language::idioma = QString();
    }

    // The destination's ending picks the transport; whatever an earlier sign-in held is disconnected and let go
    // first, even when the new session gets none.
    void transportOfTheSession_data()
    {
        QTest::addColumn<QString>("anterior"); // the earlier sign-in's destination, "" for none
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("transporte"); // "fms", "socket" or ""
        QTest::newRow("socket") << ""
                                << "acme_socket"
                                << "socket";
        QTest::newRow("media server") << ""
                                      << "acme_novo"
                                      << "fms";
        QTest::newRow("neither suffix") << ""
                                        << "acme"
                                        << "";
        QTest::newRow("no destination") << ""
                                        << ""
                                        << "";
        QTest::newRow("the suffix inside") << ""
                                           << "acme_socket_2"
                                           << "";
        QTest::newRow("media server after socket") << "acme_socket"
                                                   << "acme_novo"
                                                   << "fms";
        QTest::newRow("socket after socket") << "acme_socket"
                                             << "acme_socket"
                                             << "socket";
        QTest::newRow("none after socket") << "acme_socket"
                                           << "acme"
                                           << "";
        QTest::newRow("none after media server") << "acme_novo"
                                                 << "acme"
                                                 << "";
    }
    void transportOfTheSession()
    {
        QFETCH(QString, anterior);
        QFETCH(QString, destino);
        QFETCH(QString, transporte);
        QPointer<QObject> antigo;
        if (!anterior.isEmpty()) {
            entra(anterior);
            antigo = Chat::fms ? static_cast<QObject *>(Chat::fms.data()) : Chat::socket.data();
            QVERIFY(antigo);
        }
        entra(destino);
        QCOMPARE(bool(Chat::fms), transporte == "fms");
        QCOMPARE(bool(Chat::socket), transporte == "socket");
        QCOMPARE(Chat::temTransporte(), !transporte.isEmpty());
        if (Chat::fms)
            QCOMPARE(Chat::fms->parent(), &app());
        if (Chat::socket)
            QCOMPARE(Chat::socket->parent(), &app());
        if (antigo) {
            QVERIFY(!Chat::detem(antigo));
            const auto *fms = qobject_cast<ChatFms *>(antigo.data());
            const auto *socket = qobject_cast<ChatSocket *>(antigo.data());
            QVERIFY(fms || socket);
            QVERIFY(!(fms ? fms->reconectarOnError() : socket->reconectarOnError()));
            QTRY_VERIFY(!antigo);
        }
    }

    // What each transport presents to the chat server, in the order it fills it.
    void records_data()
    {
        QTest::addColumn<QByteArray>("perfil");
        QTest::addColumn<Value>("codUsuario");
        QTest::addColumn<bool>("multiUnidades");
        QTest::addColumn<QByteArray>("empresa");
        QTest::addColumn<QByteArray>("operador"); // what both transports share
        QTest::newRow("full profile")
            << QByteArray(PerfilCompleto) << Value("51") << true
            << QByteArray(
                   R"({"sigla":"acme","hash":"h4sh","iphost":"10.0.0.5","isMultiUnidades":true,"tipoqtdcli_filaautomatica":"2"})")
            << QByteArray(R"({"sigla":"acme","codusuario":"51","nome":"Ana Souza","codgrupo":3,"depart":"Suporte",)"
                          R"("codunidade":4,"idioma":"en_us")");
        QTest::newRow("bare profile, numeric user code")
            << QByteArray(R"({"nome":"Ana"})") << Value(51) << false
            << QByteArray(R"({"sigla":"acme","isMultiUnidades":false})")
            << QByteArray(R"({"sigla":"acme","codusuario":"51","nome":"Ana ","codunidade":0,"idioma":"en_us")");
    }
    void records()
    {
        QFETCH(QByteArray, perfil);
        QFETCH(Value, codUsuario);
        QFETCH(bool, multiUnidades);
        QFETCH(QByteArray, empresa);
        QFETCH(QByteArray, operador);
        fx->signIn(json(perfil.constData()));
        app().CodUsuarioLogado = codUsuario;
        app().multiUnidades = multiUnidades;
        app().idioma = QStringLiteral("en_US");
        comum::language::lg(1); // the catalogue follows the session's language
        const qint64 servidor = Relogio + json(perfil.constData())["sincronia"].toInt();

        app().strChatDestination = QStringLiteral("acme_novo");
        Chat::criaTransporteDaSessao();
        QVERIFY(Chat::fms);
        QCOMPARE(Chat::fms->empresa.toJson(), empresa);
        QCOMPARE(Chat::fms->operador.toJson(), operador + R"(,"mostrarAtendimentosNaoFinalizados":true})");
        QVERIFY(Chat::fms->operadores.isList() && Chat::fms->operadores.isEmptyList());

        app().strChatDestination = QStringLiteral("acme_socket");
        Chat::criaTransporteDaSessao();
        QVERIFY(Chat::socket);
        QCOMPARE(Chat::socket->empresa.toJson(), empresa);
        const Value ramal = json(perfil.constData())["drsramal"];
        const QByteArray esperado = operador + (ramal.isAbsent() ? "" : R"(,"ramal":"201")") + ",\"codconexao\":\"51_"
            + QByteArray::number(servidor) + "\"}";
        QCOMPARE(Chat::socket->operador.toJson(), esperado);
        QVERIFY(Chat::socket->operadores.isList() && Chat::socket->operadores.isEmptyList());
        QVERIFY(Chat::socket->cliente.isNull());
    }

    void socketSettings_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("http");
        QTest::newRow("8080: HTTP") << "8080" << 8080 << true;
        QTest::newRow("80: HTTP") << "80" << 80 << true;
        QTest::newRow("8088: HTTP") << "8088" << 8088 << true;
        QTest::newRow("443: TCP") << "443" << 443 << false;
        QTest::newRow("blanks and a tail") << " 8080px" << 8080 << true;
        QTest::newRow("not a number: TCP on 0") << "abc" << 0 << false;
        QTest::newRow("empty") << "" << 0 << false;
    }
    void socketSettings()
    {
        QFETCH(QString, porta);
        QFETCH(int, numero);
        QFETCH(bool, http);
        app().chatPorta = porta;
        entra(QStringLiteral("acme_socket"));
        ChatSocket *socket = Chat::socket;
        QVERIFY(socket);
        QCOMPARE(socket->host(), QString("chat.acme.com"));
        QCOMPARE(socket->port(), numero);
        QCOMPARE(socket->isHttp(), http);
        QCOMPARE(socket->socket() == nullptr, http);
        if (!http) {
            QVERIFY(!socket->socket()->isOpen() && !socket->socket()->isOpening());
            QCOMPARE(socket->socket()->connectTimeoutMs(), 10000);
        }
        QCOMPARE(socket->http() != nullptr, http);
        QCOMPARE(socket->timerObterObjetos() != nullptr, http);
        if (http) {
            QVERIFY(socket->timerObterObjetos()->isSingleShot());
            QCOMPARE(socket->timerObterObjetos()->interval(), 2000);
            QVERIFY(!socket->timerObterObjetos()->isActive());
        }
        QCOMPARE(socket->timerSinalizarConectado()->interval(), 60000);
        QCOMPARE(socket->timerReconexao()->interval(), 20000);
        QCOMPARE(socket->timerDesconexao()->interval(), 200);
        QCOMPARE(socket->tempos().reenvio, 2000);
        QCOMPARE(socket->tempos().fila, 100);
        QVERIFY(!socket->timerSinalizarConectado()->isSingleShot());
        QVERIFY(!socket->timerSinalizarConectado()->isActive());
        QVERIFY(socket->reconectarOnError());
        QVERIFY(!socket->conexaoConnected());
        QVERIFY(socket->pblPodeDesconectar());
    }

    void mediaServerSettings_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("proprio"); // the transport's own chat host
        QTest::addColumn<QString>("endereco");
        QTest::newRow("80: tunnelled") << "80"
                                       << ""
                                       << "rtmpt://chat.acme.com:80/acme_novo";
        QTest::newRow("8080: plain on 2038") << "8080"
                                             << ""
                                             << "rtmp://chat.acme.com:2038/acme_novo";
        QTest::newRow("no port") << ""
                                 << ""
                                 << "rtmp://chat.acme.com:2038/acme_novo";
        QTest::newRow("its own host") << "80"
                                      << "fms.acme.com"
                                      << "rtmpt://fms.acme.com:80/acme_novo";
    }
    void mediaServerSettings()
    {
        QFETCH(QString, porta);
        QFETCH(QString, proprio);
        QFETCH(QString, endereco);
        app().chatPorta = porta;
        entra(QStringLiteral("acme_novo"));
        ChatFms *fms = Chat::fms;
        QVERIFY(fms);
        fms->strCaminhoFDS = proprio;
        QCOMPARE(fms->endereco(), endereco);
        QCOMPARE(fms->timerSinalizarConectado()->interval(), 120000);
        QVERIFY(!fms->timerSinalizarConectado()->isActive());
        QVERIFY(fms->reconectarOnError());
        QVERIFY(!fms->conexaoConnected());
        QVERIFY(fms->pblPodeDesconectar());
    }

    // Disconnecting a transport with nothing under way stops its reconnecting and touches nothing else: there is
    // nobody to tell and nothing to close.
    void disconnectWithoutConnection_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("porta");
        QTest::newRow("socket over TCP") << "acme_socket"
                                         << "443";
        QTest::newRow("socket over HTTP") << "acme_socket"
                                          << "8080";
        QTest::newRow("media server") << "acme_novo"
                                      << "80";
    }
    void disconnectWithoutConnection()
    {
        QFETCH(QString, destino);
        QFETCH(QString, porta);
        app().chatPorta = porta;
        entra(destino);
        const Value roster = json(R"([{"codusuario":7,"nome":"Caio"}])");
        app().chat().aOperadores = roster;
        QSignalSpy status(Chat::transporte(), &korvana::comunicador::ChatTransporte::statusAlterado);

        Chat::desconecta();
        QVERIFY(!Chat::transporte()->reconectarOnError());
        if (Chat::socket) {
            QVERIFY(!Chat::socket->timerDesconexao()->isActive());
            QVERIFY(!Chat::socket->timerReconexao()->isActive());
        }
        QCoreApplication::processEvents();
        QVERIFY(Chat::temTransporte()); // still held, still there
        QCOMPARE(status.size(), 0);
        QVERIFY(app().chat().aOperadores.isSame(roster));
    }

    // While it holds a transport the holder relays what it reports; one it has let go reaches nothing, and the
    // holder reports the chat offline in its place.
    void relaysOnlyTheHeldTransport()
    {
        entra(QStringLiteral("acme_socket"));
        const QPointer<ChatSocket> antigo = Chat::socket.data();
        korvana::ChatState &chat = app().chat();
        emit antigo->statusAlterado(true);
        emit antigo->conexaoIniciada();
        QCOMPARE(chat.btnStatusConexao->label(), QString("CHAT ONLINE"));
        QCOMPARE(app().ChatCodigoUsuario, QString("51"));
        const Value roster = json(R"([{"codusuario":7,"nome":"Caio"}])");
        emit antigo->operadoresPublicados(roster);
        QVERIFY(chat.aOperadores.isSame(roster));
        const Value mensagem = json(R"({"tipo":"mensagem","idjanela":"acme_7_51@","codusuario":7})");
        emit antigo->mensagemRecebida(mensagem);
        QCOMPARE(chat.oMsgNova.size(), 1);

        // The next sign-in's session has a media server.
        entra(QStringLiteral("acme_novo"));
        QVERIFY(Chat::fms);
        QVERIFY(!Chat::socket);
        QVERIFY(antigo);
        QCOMPARE(chat.btnStatusConexao->label(), QString("CHAT OFFLINE"));
        QVERIFY(chat.aOperadores.isNull());
        emit antigo->statusAlterado(true);
        emit antigo->operadoresPublicados(roster);
        emit antigo->mensagemRecebida(mensagem);
        emit antigo->conectouOutroComputador();
        QCOMPARE(chat.btnStatusConexao->label(), QString("CHAT OFFLINE"));
        QVERIFY(chat.aOperadores.isNull());
        QCOMPARE(chat.oMsgNova.size(), 1);
        QVERIFY(testutil::caixas(app().activeView()).isEmpty());
        QTRY_VERIFY(!antigo);

        // The new one is relayed.
        emit Chat::fms->statusAlterado(true);
        QCOMPARE(chat.btnStatusConexao->label(), QString("CHAT ONLINE"));
    }

    // The two failures that reach the user, as attention boxes.
    void userFacingFailures_data()
    {
        QTest::addColumn<bool>("seguranca");
        QTest::addColumn<QString>("texto");
        QTest::newRow("connected on another computer")
            << false << "Você foi desconectado do Chat por ter logado em outro Computador.";
        QTest::newRow("security error") << true << "Não foi possível conectar ao Servidor. Problemas de segurança.";
    }
    void userFacingFailures()
    {
        QFETCH(bool, seguranca);
        QFETCH(QString, texto);
        entra(QStringLiteral("acme_novo"));
        QVERIFY(app().navigator()->pushView(QStringLiteral("MenuView")));
        if (seguranca)
            emit Chat::fms->erroSeguranca();
        else
            emit Chat::fms->conectouOutroComputador();
        const QList<testutil::Caixa> caixas = testutil::caixas(app().activeView());
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas[0].texto, texto);
        QCOMPARE(caixas[0].tipo, 1000);
    }

    // Logout lets the transport go and empties what the ended session left: the pending list and the history.
    void logoutEmptiesTheChat()
    {
        entra(QStringLiteral("acme_socket"));
        korvana::ChatState &chat = app().chat();
        chat.comunicador().setJanelaAtiva(QStringLiteral("0"));
        chat.comunicador().onEnviadoFromOperador(json(R"({"tipo":"mensagem","idjanela":"acme_7_51@","codusuario":7})"));
        QCOMPARE(chat.oMsgNova.size(), 1);
        QCOMPARE(chat.comunicador().quantidadeMensagens(), 1);
        app().pblSairSistemaApplication();
        QVERIFY(!Chat::fms && !Chat::socket);
        QCOMPARE(chat.oMsgNova.size(), 0);
        QCOMPARE(chat.comunicador().quantidadeMensagens(), 0);
        QCOMPARE(chat.comunicador().mensagens(QStringLiteral("acme_7_51@")).size(), 0);
    }

    // The status mark of a bubble, from the send mark to the double check.
    void statusIcon_data()
    {
        QTest::addColumn<QString>("destino"); // the session's transport
        QTest::addColumn<bool>("conectado");
        QTest::addColumn<QByteArray>("mensagem");
        QTest::addColumn<QString>("antes"); // the mark shown before, "" for none
        QTest::addColumn<QString>("depois");
        const QByteArray enviada = R"({"mensagemEnviada":true,"idmensagem":"1_51_1_flex"})";
        QTest::newRow("being sent") << "acme_socket" << true << enviada << ""
                                    << "imgSend10ci";
        QTest::newRow("not connected: failed") << "acme_socket" << false << enviada << "imgSend10ci"
                                               << "imgError10ci";
        QTest::newRow("failed stays failed once connected") << "acme_socket" << true << enviada << "imgError10ci"
                                                            << "imgError10ci";
        QTest::newRow("the media server decides the same way") << "acme_novo" << false << enviada << ""
                                                               << "imgError10ci";
        QTest::newRow("recorded by the server")
            << "acme_socket" << false << QByteArray(R"({"dataenviou":5,"datarecebeu":0})") << "imgError10ci"
            << "imgCheck10ci";
        QTest::newRow("received by the addressee")
            << "acme_socket" << false << QByteArray(R"({"dataenviou":5,"datarecebeu":"7"})") << "imgCheck10ci"
            << "imgChecks10ci";
        QTest::newRow("received on the user's behalf")
            << "acme_socket" << true << QByteArray(R"({"mensagemRecebida":true,"datarecebeu":7})") << ""
            << "imgSetaEsquerdaLaranja10";
        QTest::newRow("monitored: no mark")
            << "acme_socket" << true << QByteArray(R"({"mensagemRecebida":1,"monitorando":true,"dataenviou":5})")
            << "imgCheck10ci"
            << "";
        QTest::newRow("no transport: unchanged") << "acme" << true << enviada << "imgCheck10ci"
                                                 << "imgCheck10ci";
    }
    void statusIcon()
    {
        QFETCH(QString, destino);
        QFETCH(bool, conectado);
        QFETCH(QByteArray, mensagem);
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        entra(QStringLiteral("acme"));
        if (destino.endsWith("_socket"))
            Chat::instala(ligado<ChatSocket>(conectado));
        else if (destino.endsWith("_novo"))
            Chat::instala(ligado<ChatFms>(conectado));
        comum::Imagem imagem = comum::Imagens::img(antes);
        Chat::setImagemStatus(json(mensagem.constData()), &imagem);
        QCOMPARE(imagem.nome(), depois);
    }
};

QTEST_MAIN(TestChat)
#include "tst_chat.moc"
