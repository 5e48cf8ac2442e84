#include "comum/Browser.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "support/AppFixture.h"
#include "support/RecordingExternalBrowser.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

#include <optional>

using comum::Browser;
using platform::Value;
using testutil::json;

class TestBrowser : public QObject
{
    Q_OBJECT

    std::optional<testutil::AppFixture> fx;
    std::optional<testutil::RecordingExternalBrowser> browser;

private slots:
    void init()
    {
        fx.emplace(QStringLiteral("https://acme.exemplo.com/services/handlernew.php"));
        browser.emplace();
    }
    void cleanup()
    {
        browser.reset();
        fx.reset();
    }

    // The gateway script gives way to the browser's own page only when no address was given, when the variables
    // carry a set mostrarcarregando, or with post; only http and https addresses open.
    void navigateToURL_data()
    {
        QTest::addColumn<Value>("url");
        QTest::addColumn<QByteArray>("variaveis"); // JSON, empty for none
        QTest::addColumn<bool>("post");
        QTest::addColumn<QString>("aberto"); // empty: nothing opened
        const QString gateway = "http://h.exemplo.com/services/handlernew.php?x=handlernew.php";
        const QString engine = "http://h.exemplo.com/services/engine.php?x=engine.php";
        QTest::newRow("plain address") << Value(gateway) << QByteArray() << false << gateway;
        QTest::newRow("post") << Value(gateway) << QByteArray() << true << engine;
        QTest::newRow("mostrarcarregando")
            << Value(gateway) << QByteArray(R"({"mostrarcarregando":true})") << false << engine;
        QTest::newRow("mostrarcarregando not set")
            << Value(gateway) << QByteArray(R"({"mostrarcarregando":false,"a":1})") << false << gateway;
        QTest::newRow("no gateway script, post")
            << Value("https://www.exemplo.com/a?b=1") << QByteArray() << true << "https://www.exemplo.com/a?b=1";
        QTest::newRow("no gateway script")
            << Value("https://www.exemplo.com/a") << QByteArray() << false << "https://www.exemplo.com/a";
        QTest::newRow("scheme in capitals")
            << Value("HTTP://www.exemplo.com/") << QByteArray() << false << "http://www.exemplo.com/";
        QTest::newRow("blank, bar and stray percent") << Value(" http://k.exemplo.com/a b?q=1|2%") << QByteArray()
                                                      << false << "http://k.exemplo.com/a%20b?q=1%7C2%25";
        QTest::newRow("file") << Value("file:///etc/passwd") << QByteArray() << false << QString();
        QTest::newRow("file, post") << Value("file:///tmp/handlernew.php") << QByteArray() << true << QString();
        QTest::newRow("custom scheme") << Value("korvana-app://abrir") << QByteArray() << false << QString();
        QTest::newRow("javascript") << Value("javascript:alert(1)") << QByteArray() << false << QString();
        QTest::newRow("mail") << Value("mailto:ana@exemplo.com.br") << QByteArray() << false << QString();
        QTest::newRow("relative") << Value("www.exemplo.com") << QByteArray() << false << QString();
        QTest::newRow("empty text") << Value("") << QByteArray() << false << QString();
    }
    void navigateToURL()
    {
        QFETCH(Value, url);
        QFETCH(QByteArray, variaveis);
        QFETCH(bool, post);
        QFETCH(QString, aberto);
        const Value vars = variaveis.isEmpty() ? Value() : json(variaveis.constData());
        Browser::navigateToURL(url, vars, post);
        if (aberto.isEmpty()) {
            QCOMPARE(browser->opened.size(), 0);
            return;
        }
        QCOMPARE(browser->opened.size(), 1);
        QCOMPARE(browser->opened.at(0).address.toString(QUrl::FullyEncoded), aberto);
        QVERIFY(testutil::sameData(browser->opened.at(0).variables, vars));
    }

    // Without an address the company's gateway page opens, its variables stamped with the request envelope.
    void noAddressOpensTheGatewayPage()
    {
        platform::Device::setClock([] { return qint64(1700000000000); });
        fx->signIn();
        const Value vars = Value::record({{"pagina", "relatorio"}});
        Browser::navigateToURL(Value(), vars);
        QCOMPARE(browser->opened.size(), 1);
        QCOMPARE(browser->opened.at(0).address.toString(), "https://acme.exemplo.com/services/engine.php");
        const Value enviadas = browser->opened.at(0).variables;
        QVERIFY(enviadas.isSame(vars));
        QCOMPARE(enviadas["pagina"], Value("relatorio"));
        QCOMPARE(enviadas["codusuario"], Value("51"));
        QCOMPARE(enviadas["empresalogada"], Value("acme"));
        QCOMPARE(enviadas["horacliente"], Value(qint64(1700000000000)));
        QCOMPARE(enviadas["mobile"], Value(true));
        QVERIFY(!enviadas.has("folder"));

        // No variables either: a new set carries the envelope.
        Browser::navigateToURL();
        QCOMPARE(browser->opened.size(), 2);
        QCOMPARE(browser->opened.at(1).variables["codusuario"], Value("51"));

        // A gateway address that is no web address opens nothing.
        fx->app().strCaminhoGateway = "file:///services/handlernew.php";
        Browser::navigateToURL(Value::null());
        QCOMPARE(browser->opened.size(), 2);
    }
};

QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
