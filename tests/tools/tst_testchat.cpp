#include "platform/wire/ChatEnvelope.h"
#include "platform/wire/ChatStreamFramer.h"
#include "support/ValueTestUtils.h"
#include "testchat/TestChatServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QtTest/QtTest>

#include <memory>

using platform::ChatEnvelope;
using platform::ChatFrame;
using platform::Value;
using testutil::json;
using testutil::TestChatServer;

namespace {

const QString Chave = QStringLiteral("k3y");

Value conectar(const Value &codusuario, const QString &codconexao, const Value &hash = Value("k3y"))
{
    return Value::record(
        {{"conectar", true},
         {"empresa", Value::record({{"sigla", "acme"}, {"hash", hash}})},
         {"operador", Value::record({{"sigla", "acme"}, {"codusuario", codusuario}, {"codconexao", codconexao}})}});
}

// A client written by hand against the server: the handshake, then envelopes both ways.
class Cliente
{
public:
    explicit Cliente(quint16 porta)
    {
        socket.connectToHost(QHostAddress::LocalHost, porta);
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] {
            framer.feed(socket.readAll());
            while (const ChatFrame frame = framer.next()) {
                if (frame.kind == ChatFrame::Kind::Handshake)
                    iniciado = true;
                if (frame.kind != ChatFrame::Kind::Object)
                    continue;
                recebidos << testutil::chatObjectKind(frame.object);
                objetos << frame.object;
            }
        });
        socket.write("inicio");
    }
    void envia(const Value &objeto) { socket.write(ChatEnvelope::objectToXml(objeto).value()); }
    bool fechado() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    QTcpSocket socket;
    platform::ChatStreamFramer framer;
    bool iniciado = false;
    QStringList recebidos;
    QList<Value> objetos;
};

} // namespace

// The test chat server's own rules: the company key, the connection id bound to the session that connected with
// it, and the relay of messages and receipts.
class TestTestChat : public QObject
{
    Q_OBJECT

private slots:
    void refusesAWrongKey_data()
    {
        QTest::addColumn<Value>("hash");
        QTest::newRow("another key") << Value("k3y-not");
        QTest::newRow("no key") << Value();
        QTest::newRow("not a text") << Value(3);
    }
    void refusesAWrongKey()
    {
        QFETCH(Value, hash);
        TestChatServer server(Chave);
        QVERIFY(server.listen(0, -1));
        Cliente cliente(server.tcpPort());
        QTRY_VERIFY(cliente.iniciado);
        cliente.envia(conectar(12, QStringLiteral("12_1"), hash));
        QTRY_VERIFY(cliente.fechado());
        QCOMPARE(cliente.recebidos, QStringList({"onDesconectou"}));
        QCOMPARE(server.refusedConnects(), 1);
        QVERIFY(!server.session(QStringLiteral("12_1")));
    }

    // A connection id belongs to the user whose session connected with it: another user cannot take it over, the
    // same user's new connection with it is a reconnection, and the same user with another id is told he connected
    // elsewhere.
    void bindsTheConnectionId()
    {
        TestChatServer server(Chave);
        QVERIFY(server.listen(0, -1));
        Cliente ana(server.tcpPort());
        ana.envia(conectar(12, QStringLiteral("12_1")));
        Cliente caio(server.tcpPort());
        caio.envia(conectar(57, QStringLiteral("57_1")));
        QTRY_VERIFY(server.sessionOf(57));
        testutil::ChatSession *sessaoAna = server.session(QStringLiteral("12_1"));
        QVERIFY(sessaoAna);

        Cliente intruso(server.tcpPort());
        intruso.envia(conectar(60, QStringLiteral("12_1")));
        QTRY_VERIFY(intruso.fechado());
        QCOMPARE(server.session(QStringLiteral("12_1")), sessaoAna);
        QVERIFY(!ana.fechado());
        QVERIFY(!server.sessionOf(60));

        Cliente volta(server.tcpPort());
        volta.envia(conectar("12", QStringLiteral("12_1")));
        QTRY_VERIFY(ana.fechado());
        QVERIFY(server.session(QStringLiteral("12_1")) != sessaoAna);
        QTRY_COMPARE(volta.recebidos.value(0), QString("onConectou"));
        QCOMPARE(volta.objetos[0]["operadoresConectados"][0]["codusuario"], Value(57));
        QVERIFY(!ana.recebidos.contains("onConectouOutroComputador"));

        Cliente outro(server.tcpPort());
        outro.envia(conectar(12, QStringLiteral("12_2")));
        QTRY_VERIFY(volta.fechado());
        QCOMPARE(volta.recebidos.last(), QString("onConectouOutroComputador"));
        QTRY_VERIFY(caio.recebidos.contains("onOperadorDesconectou"));
    }

    // Messages reach the other participants with the server's stamp and the sender the session is; receipts go back
    // to the sender, unless he confirms his own.
    void relaysMessagesAndReceipts()
    {
        TestChatServer server(Chave);
        server.setClock([] { return qint64(5000); });
        QVERIFY(server.listen(0, -1));
        Cliente ana(server.tcpPort());
        ana.envia(conectar(12, QStringLiteral("12_1")));
        Cliente caio(server.tcpPort());
        caio.envia(conectar(57, QStringLiteral("57_1")));
        QTRY_VERIFY(server.sessionOf(57) && server.sessionOf(12));
        QTRY_COMPARE(ana.recebidos, QStringList({"onConectou", "onOperadorConectou"}));

        ana.envia(json(R"({"enviarToOperador":true,"mensagem":{"tipo":"mensagem","mensagem":"oi",
            "idjanela":"acme_12_57@","idmensagem":"1_12_1_flex","codusuario":99,"mensagemEnviada":true,
            "operadores":[{"codusuario":57},{"codusuario":"12"}]}})"));
        QTRY_COMPARE(caio.recebidos.last(), QString("onEnviadoFromOperador"));
        const Value mensagem = caio.objetos.last()["mensagem"];
        QCOMPARE(mensagem["codusuario"], Value(12));
        QCOMPARE(mensagem["dataenviou"], Value(5000));
        QCOMPARE(mensagem["mensagem"], Value("oi"));
        QVERIFY(!mensagem.has("mensagemEnviada"));

        ana.envia(json(R"({"enviarCRecToOperador":true,"mensagemCRec":{"idmensagem":"1_12_1_flex","codusuario":12}})"));
        caio.envia(json(R"({"enviarCRecToOperador":true,"mensagemCRec":{"idmensagem":"1_12_1_flex","codusuario":12,
            "idjanela":"acme_12_57@","tipo":"mensagem"}})"));
        QTRY_COMPARE(ana.recebidos.last(), QString("onEnviadoCRecFromOperador"));
        const Value recibo = ana.objetos.last()["mensagemCRec"];
        QCOMPARE(recibo["datarecebeu"], Value(5000));
        QCOMPARE(recibo["codusuariorecebeu"], Value(57));
        QCOMPARE(ana.recebidos.count("onEnviadoCRecFromOperador"), 1);
        QVERIFY(!caio.recebidos.contains("onEnviadoCRecFromOperador"));
    }

    // The scripted co-worker is in the roster of his company only; a message to him is confirmed, then he types
    // and answers, quoting the text as it came.
    void scriptedColleagueAnswers()
    {
        TestChatServer server(Chave);
        server.setClock([] { return qint64(5000); });
        QVERIFY(server.listen(0, -1));
        server.addScriptedColleague(json(R"({"sigla":"acme","codusuario":"8","nome":"Bruno"})"), {10, 20, 30});
        Cliente ana(server.tcpPort());
        ana.envia(conectar(12, QStringLiteral("12_1")));
        QTRY_COMPARE(ana.recebidos, QStringList({"onConectou"}));
        QCOMPARE(ana.objetos[0]["operadoresConectados"].size(), 1);
        QCOMPARE(ana.objetos[0]["operadoresConectados"][0]["nome"], Value("Bruno"));
        Value outra = conectar(40, QStringLiteral("40_1"));
        Value operador = outra["operador"];
        operador.set("sigla", "other");
        Cliente estranho(server.tcpPort());
        estranho.envia(outra);
        QTRY_COMPARE(estranho.recebidos, QStringList({"onConectou"}));
        QCOMPARE(estranho.objetos[0]["operadoresConectados"].size(), 0);

        ana.envia(Value::record(
            {{"enviarToOperador", true},
             {"mensagem", json(R"({"tipo":"mensagem","mensagem":"a &lt; b","idjanela":"acme_8_12@","grupo":0,)"
                               R"("idmensagem":"m1","operadores":[{"codusuario":"8"},{"codusuario":12}]})")}}));
        QTRY_COMPARE(ana.recebidos,
                     QStringList({"onConectou", "onEnviadoCRecFromOperador", "onEnviadoFromOperador",
                                  "onEnviadoFromOperador"}));
        const Value recibo = ana.objetos[1]["mensagemCRec"];
        QCOMPARE(recibo["idmensagem"], Value("m1"));
        QCOMPARE(recibo["codusuariorecebeu"], Value("8"));
        QCOMPARE(recibo["datarecebeu"], Value(5000));
        QCOMPARE(ana.objetos[2]["mensagem"]["tipo"], Value("digitando"));
        const Value resposta = ana.objetos[3]["mensagem"];
        QCOMPARE(resposta["tipo"], Value("mensagem"));
        QCOMPARE(resposta["codusuario"], Value("8"));
        QCOMPARE(resposta["idjanela"], Value("acme_8_12@"));
        QCOMPARE(resposta["dataenviou"], Value(5000));
        QVERIFY(resposta["mensagem"].toText().contains("a &lt; b"));
        QVERIFY(!resposta["idmensagem"].toText().isEmpty());
        QVERIFY(estranho.recebidos == QStringList({"onConectou"}));
    }

    // Over HTTP a request names its session by its connection id: one that no accepted session holds, or another
    // user's, is told to start again; the failure control answers 500 and handles nothing.
    void httpSessions()
    {
        TestChatServer server(Chave);
        QVERIFY(server.listen(-1, 0));
        QNetworkAccessManager rede;
        const auto post = [&](const QByteArray &corpo) {
            QNetworkRequest pedido(QUrl(QStringLiteral("http://127.0.0.1:%1/http-bind").arg(server.httpPort())));
            pedido.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml");
            std::unique_ptr<QNetworkReply> resposta(rede.post(pedido, corpo));
            if (!QTest::qWaitFor([&] { return resposta->isFinished(); }, 5000))
                return QByteArray("no answer");
            return resposta->error() == QNetworkReply::NoError ? resposta->readAll() : QByteArray("error");
        };
        const auto objeto = [](const char *texto) {
            return ChatEnvelope::objectToXml(json(texto)).value();
        };
        const auto tipo = [](const QByteArray &corpo) {
            platform::ChatStreamFramer framer;
            framer.feed(corpo);
            const ChatFrame frame = framer.next();
            return frame.kind == ChatFrame::Kind::Object ? testutil::chatObjectKind(frame.object) : QString();
        };

        QCOMPARE(post("inicio"), QByteArray("iniciado"));
        const QByteArray poll = objeto(R"({"obterObjetos":true,"operador":{"codusuario":12,"codconexao":"12_1"}})");
        QCOMPARE(tipo(post(poll)), QString("onDesconectou"));
        QCOMPARE(tipo(post(ChatEnvelope::objectToXml(conectar(12, QStringLiteral("12_1"))).value())),
                 QString("onConectou"));
        QCOMPARE(post(poll), QByteArray("<root/>"));
        const QByteArray alheio = objeto(R"({"obterObjetos":true,"operador":{"codusuario":60,"codconexao":"12_1"}})");
        QCOMPARE(tipo(post(alheio)), QString("onDesconectou"));

        server.failHttpRequests(2);
        QCOMPARE(post(poll), QByteArray("error"));
        QCOMPARE(post(poll), QByteArray("error"));
        QCOMPARE(post(poll), QByteArray("<root/>"));
        QStringList vistos;
        for (const testutil::ChatHttpRequest &pedido : server.httpRequests())
            vistos << (pedido.failed ? QStringLiteral("falha") : pedido.kind);
        QCOMPARE(vistos,
                 QStringList({"inicio", "obterObjetos", "conectar", "obterObjetos", "obterObjetos", "falha", "falha",
                              "obterObjetos"}));
        QCOMPARE(server.session(QStringLiteral("12_1"))->receivedKinds(),
                 QStringList({"conectar", "obterObjetos", "obterObjetos"}));
    }
};

QTEST_MAIN(TestTestChat)
#include "tst_testchat.moc"
