#include "comum/Imagens.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/Comunicacao.h"
#include "platform/device/Device.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"
#include "testchat/TestChatServer.h"
#include "tst_chatutil.h"

#include <QApplication>
#include <QProcess>
#include <QtTest/QtTest>

#include <cstdio>
#include <optional>

using korvana::comunicador::Chat;
using korvana::comunicador::ChatSocket;
using korvana::comunicador::Comunicacao;
using platform::Value;
using testutil::json;

using namespace chatteste;

namespace {

const char *const PortaDoParceiro = "KORVANA_CHAT_PEER_PORT";
const QString Conversa = QStringLiteral("acme_12_57@");

// A signed-in user with the socket transport of his session, towards the test chat server.
void entra(testutil::AppFixture &fx, const char *perfil, quint16 porta)
{
    fx.signIn(json(perfil));
    korvana::KorvanaMobile &app = fx.app();
    app.strCaminhoFDS = QStringLiteral("127.0.0.1");
    app.chatPorta = QString::number(porta);
    app.strChatDestination = QStringLiteral("acme_socket");
    Chat::instala(new ChatSocket(Chat::sessaoAtual(), &app, rapidos()));
    Chat::socket->pblConectar();
}

// A message as the conversation window builds it, to the other participant.
Value paraOutro(const QString &texto, const Value &outro, const Value &proprio)
{
    return Value::record({{"tipo", "mensagem"},
                          {"mensagem", texto},
                          {"idjanela", Conversa},
                          {"grupo", 0},
                          {"operadores", Value::list({outro, proprio})}});
}

void diz(const QString &linha)
{
    std::fputs(qPrintable(linha + u'\n'), stdout);
    std::fflush(stdout);
}

// The other client, in a process of its own: co-worker 57 in the conversation window with user 12. He answers the
// first message he gets and waits until his answer is confirmed.
int parceiro()
{
    platform::Device::setClock([] { return Relogio; });
    testutil::AppFixture fx(QStringLiteral("http://127.0.0.1:9/korvana/services/handlernew.php"));
    entra(fx,
          R"({"codusuario":"57","nome":"Caio","modulos":{"hash":"k3y-of-acme"},
              "colaboradores":[{"codusuario":"12","modulosnegados":0}]})",
          quint16(qEnvironmentVariableIntValue(PortaDoParceiro)));
    Comunicacao &modelo = fx.app().chat().comunicador();
    modelo.setJanelaAtiva(Conversa);
    Value resposta;
    QObject::connect(&modelo, &Comunicacao::mostrarMensagem, &modelo, [&](const Value &mensagem) {
        // His own echo and anything after the first message are not answered.
        if (mensagem["codusuario"].toText() == u"57" || !resposta.isAbsent())
            return;
        diz(QStringLiteral("recebida: ") + mensagem["mensagem"].toText());
        resposta = paraOutro(QStringLiteral("tudo bem?"), mensagem["operadores"][1], mensagem["operadores"][0]);
        modelo.enviarToOperador(resposta);
    });
    if (!QTest::qWaitFor([&] { return resposta.isRecord() && Chat::dataMarcada(resposta["datarecebeu"]); }, 20000))
        return 1;
    diz(QStringLiteral("confirmada"));
    return 0;
}

} // namespace

// Two clients chat through the test chat server, each with its own model: each receives the other's message, and
// each sender's record reaches the double check.
class TestChatPeers : public QObject
{
    Q_OBJECT

private slots:
    void twoClientsChat()
    {
        platform::Device::setClock([] { return Relogio; });
        testutil::TestChatServer server(Chave);
        QVERIFY(server.listen(0, -1));
        testutil::AppFixture fx(QStringLiteral("http://127.0.0.1:9/korvana/services/handlernew.php"));
        entra(fx, Perfil, server.tcpPort());
        QTRY_VERIFY(server.sessionOf(12));

        QProcess outro;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(PortaDoParceiro), QString::number(server.tcpPort()));
        outro.setProcessEnvironment(ambiente);
        outro.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        outro.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(outro.waitForStarted());

        // Co-worker 57 comes online.
        korvana::ChatState &chat = fx.app().chat();
        QTRY_VERIFY_WITH_TIMEOUT(chat.dpColaboradores.size() == 1, 20000);
        const Value caio = chat.dpColaboradores[0];
        QCOMPARE(caio["codusuario"].toText(), QString("57"));

        Comunicacao &modelo = chat.comunicador();
        modelo.setJanelaAtiva(Conversa);
        QSignalSpy mostradas(&modelo, &Comunicacao::mostrarMensagem);
        Value mensagem = paraOutro(QStringLiteral("olá, Caio"), caio, Chat::socket->operador);
        modelo.enviarToOperador(mensagem);
        comum::Imagem marca;
        Chat::setImagemStatus(mensagem, &marca);
        QCOMPARE(marca, comum::Imagens::imgSend10ci);

        QTRY_VERIFY_WITH_TIMEOUT(Chat::dataMarcada(mensagem["datarecebeu"]), 20000);
        Chat::setImagemStatus(mensagem, &marca);
        QCOMPARE(marca, comum::Imagens::imgChecks10ci);
        QTRY_COMPARE_WITH_TIMEOUT(mostradas.size(), 2, 20000);
        const Value resposta = mostradas[1][0].value<Value>();
        QCOMPARE(resposta["mensagem"], Value("tudo bem?"));
        QCOMPARE(resposta["codusuario"].toText(), QString("57"));

        // The server lives in this process: it must go on relaying the receipt of his answer while he finishes.
        QTRY_VERIFY_WITH_TIMEOUT(outro.state() == QProcess::NotRunning, 20000);
        QCOMPARE(outro.exitStatus(), QProcess::NormalExit);
        QCOMPARE(outro.exitCode(), 0);
        const QString fala = QString::fromUtf8(outro.readAllStandardOutput());
        QVERIFY2(fala.contains(u"recebida: olá, Caio\n") && fala.contains(u"confirmada\n"), qPrintable(fala));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(PortaDoParceiro))
        return parceiro();
    TestChatPeers teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_chatpeers.moc"
