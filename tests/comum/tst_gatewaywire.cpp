#include "comum/AMF.h"
#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "platform/wire/Envelope.h"
#include "platform/wire/GatewayCall.h"
#include "platform/wire/RemotingConnection.h"
#include "platform/wire/RemotingPacket.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"
#include "support/VectorFile.h"
#include "testgateway/LoopbackHttpServer.h"

#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using platform::Device;
using platform::Value;
using testutil::HttpAnswer;
using testutil::HttpRequest;
using testutil::json;

// The client against gateways that are not the local test gateway: one that only knows the recorded bytes of an
// independent implementation, and one that answers what no gateway should.
class TestGatewayWire : public QObject
{
    Q_OBJECT

    testutil::LoopbackHttpServer http;
    QList<HttpRequest> recebidos;
    QByteArray resposta; // the body of every answer
    std::optional<testutil::AppFixture> fx;

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/services/handlernew.php").arg(http.port()); }

    // The recorded rows: what, packet bytes, the JSON text sealed inside.
    static QList<QList<QByteArray>> vetores()
    {
        return testutil::vectorRows(QStringLiteral("remoting.tsv")).valueOr({});
    }

private slots:
    void initTestCase()
    {
        http.setHandler([this](const HttpRequest &request) {
            recebidos.append(request);
            return HttpAnswer{200, "application/x-amf", resposta};
        });
        QVERIFY(http.listen());
    }
    void init()
    {
        recebidos.clear();
        fx.emplace(url());
    }
    void cleanup()
    {
        fx.reset();
        QCOMPARE(AMF::emAndamento(), 0);
    }

    // A gateway made of nothing but the recorded reply packet: the client reads it, applies its clock and hands
    // over its data; and what the client sent for the same request is what the recorded request holds.
    void recordedGateway()
    {
        const QList<QList<QByteArray>> rows = vetores();
        QCOMPARE(rows.size(), 2);
        resposta = QByteArray::fromHex(rows[1][1]);

        korvana::KorvanaMobile &app = fx->app();
        const qint64 relogio = 1798277561127;
        Device::setClock([relogio] { return relogio; });
        app.glbEmpresaLogada = QStringLiteral("drs");
        app.aUserLogged = Value::record(); // a profile without access group: the envelope stays as recorded
        const Value pedido = json(R"({"email":"ana@exemplo.com.br","senha":"40847951488f9395f242f30ed27cdc47",)"
                                  R"("autologin":false,"sigla":"ACME"})");
        QList<Value> dados;
        AMF::send(
            &app, "login", "getDominio", [&](const Value &d) { dados.append(d); }, pedido);
        QTRY_COMPARE(AMF::emAndamento(), 0);

        QCOMPARE(dados.size(), 1);
        QCOMPARE(testutil::canonicalJson(dados.at(0)), QByteArray(R"({"vazio":true})"));
        const Value perfil = app.aUserLogged;
        QCOMPARE(perfil["sincronia"], Value(1500));
        QCOMPARE(perfil["sincroniaAmazon"], Value(1));
        QCOMPARE(perfil["timezone"], Value(-10800));
        QCOMPARE(perfil["dataservidor"], Value((relogio + 1500) / 1000));

        QCOMPARE(recebidos.size(), 1);
        QCOMPARE(recebidos.at(0).headers.value("content-type"), QByteArray("application/x-amf"));
        const auto packet = platform::RemotingPacket::read(recebidos.at(0).body);
        QVERIFY2(packet.ok(), qPrintable(packet.errorMessage()));
        QCOMPARE(packet.value().messages.size(), size_t(1));
        const auto sealed = platform::GatewayCall::requestBytes(packet.value().messages.at(0));
        QVERIFY2(sealed.ok(), qPrintable(sealed.errorMessage()));
        const auto enviado = platform::Envelope::fromSettings().value().unseal(sealed.value());
        QVERIFY2(enviado.ok(), qPrintable(enviado.errorMessage()));
        QCOMPARE(testutil::canonicalJson(enviado.value()), testutil::canonicalJson(json(rows[0][2].constData())));
    }

    // Sealed under the right key but not a reply record: a failed request, never an empty success.
    void replyThatIsNoRecord_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::newRow("list") << QByteArray("[1,2]");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("text") << QByteArray(R"("ok")");
    }
    void replyThatIsNoRecord()
    {
        QFETCH(QByteArray, texto);
        const platform::Envelope envelope = platform::Envelope::fromSettings().value();
        resposta = platform::RemotingPacket::writeReplies(
                       {platform::RemotingPacket::result(platform::RemotingConnection::responseUri(),
                                                         Value::bytes(envelope.sealText(texto)))})
                       .value();
        korvana::KorvanaMobile &app = fx->app();
        int respostas = 0;
        int erros = 0;
        AMF::send(&app, "a", "b", [&](const Value &) { ++respostas; }, {}, {.getError = [&](const Value &) {
            ++erros;
        }});
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(respostas, 0);
        QCOMPARE(erros, 1);
        const QList<testutil::Caixa> caixas = testutil::caixas(app.activeView());
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas.at(0).texto, comum::language::lg(10110));
    }
};

QTEST_MAIN(TestGatewayWire)
#include "tst_gatewaywire.moc"
