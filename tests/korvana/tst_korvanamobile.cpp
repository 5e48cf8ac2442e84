#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "korvana/mySplashScreen.h"
#include "platform/device/CoreExtension.h"
#include "platform/device/Device.h"
#include "platform/device/LocalStore.h"
#include "platform/device/Screen.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Settings.h"
#include "support/ValueTestUtils.h"

#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest/QtTest>

using korvana::KorvanaMobile;
using platform::Device;
using platform::Screen;
using platform::Value;

class TestKorvanaMobile : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    // What the login store holds before the app starts, written as a previous run would have left it.
    static void storeBeforeStart(const QString &key, const Value &value)
    {
        auto store = platform::LocalStore::open("PindoroLogin_2");
        store->set(key, value);
        QCOMPARE(store->flush(), platform::LocalStore::Flush::Written);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        platform::LocalStore::setDirectory(m_dir->path());
        Device::setPlatform(Device::Platform::Other);
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::LocalStore::setDirectory({});
        Device::setPlatform(std::nullopt);
        Screen::resetMetrics();
        comum::language::idioma = QString();
        m_dir.reset();
    }

    void startShowsLoginWithAFreshSession()
    {
        QVERIFY(!KorvanaMobile::instance());
        {
            KorvanaMobile app;
            QCOMPARE(KorvanaMobile::instance(), &app);
            QCOMPARE(app.objectName(), QString("KorvanaMobile"));
            QVERIFY(!app.myShared);
            app.start();
            QVERIFY(platform::CoreExtension::isInitialized());
            QVERIFY(dynamic_cast<korvana::Login *>(app.activeView()));
            QCOMPARE(app.navigator()->classNames(), QStringList({"Login"}));
            QVERIFY(app.myShared);
            QCOMPARE(app.myShared->so->name(), QString("PindoroLogin_2"));

            QVERIFY(app.CodUsuarioLogado.isNull());
            QVERIFY(app.glbEmpresaLogada.isNull());
            QCOMPARE(app.idioma, QString(""));
            QCOMPARE(app.timezone, Value(""));
            QVERIFY(!app.isLogado && !app.ativo && !app.autoLogin && !app.multiUnidades);
            QVERIFY(app.aUserLogged.isAbsent());
            QVERIFY(app.aCustom.isRecord() && app.aCustom.memberCount() == 0);
            QVERIFY(app.aArrayVazio.isList() && app.aArrayVazio.isEmptyList());
            QVERIFY(app.aArrayVazio.isSame(KorvanaMobile::instance()->aArrayVazio));
            QCOMPARE(KorvanaMobile::tipoBrowser, QString("mobile"));
            QVERIFY(QSvgRenderer(KorvanaMobile::imgNovoo.caminho()).isValid());
            QVERIFY(!app.timerIdle && !app.timerDataHora);
        }
        QVERIFY(!KorvanaMobile::instance());
    }

    void startUpAndSplashAgreeOnTablet_data()
    {
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<bool>("tablet");
        QTest::newRow("1200x1920 at 320 dpi, 7.08 in") << QSize(1200, 1920) << 320.0 << true;
        QTest::newRow("1200x1920 at 330 dpi, 6.86 in") << QSize(1200, 1920) << 330.0 << false;
        QTest::newRow("exactly 7 in") << QSize(420, 560) << 100.0 << true;
    }

    void startUpAndSplashAgreeOnTablet()
    {
        QFETCH(QSize, resolution);
        QFETCH(double, dpi);
        QFETCH(bool, tablet);
        Screen::setMetrics({resolution, dpi});
        KorvanaMobile app;
        app.start();
        QCOMPARE(app.isTablet, tablet);
        const korvana::mySplashScreen splash;
        QCOMPARE(splash.imagem(), tablet ? splash.tablet : splash.mobile);
        QVERIFY(QSvgRenderer(splash.imagem()).isValid());
        QCOMPARE(splash.pixmap(QSize(360, 640)).size(), QSize(360, 640));
    }

    void startTakesTheStoredLanguage_data()
    {
        QTest::addColumn<Value>("stored");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("sim"); // catalogue text 203 as the app shows it
        QTest::newRow("US English") << Value("en_US") << "en_US"
                                    << "Yes";
        QTest::newRow("Mexican Spanish") << Value("es_MX") << "es_MX"
                                         << "Sí";
        QTest::newRow("none stored") << Value() << ""
                                     << "Sim";
        QTest::newRow("empty") << Value("") << ""
                               << "Sim";
    }

    void startTakesTheStoredLanguage()
    {
        QFETCH(Value, stored);
        QFETCH(QString, idioma);
        QFETCH(QString, sim);
        if (!stored.isAbsent())
            storeBeforeStart("idioma", stored);
        KorvanaMobile app;
        app.start();
        QCOMPARE(app.idioma, idioma);
        QCOMPARE(comum::language::lg(203), sim);

        // The message box captions follow the application's language too.
        comum::MessageDlg::confirmacao("?");
        const QWidget *caixa = app.activeView()->overlays().value(0);
        QVERIFY(caixa);
        QStringList legendas;
        for (const controls::Button *botao : caixa->findChildren<controls::Button *>())
            legendas << botao->label();
        QVERIFY2(legendas.contains(sim), qPrintable(legendas.join(',')));
    }

    void platformGivesGatewayAndVersion_data()
    {
        QTest::addColumn<Device::Platform>("platform");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("os");
        QTest::newRow("ios") << Device::Platform::Ios << platform::settings::defaultGateway() << "2.0.3.12"
                             << "ios";
        QTest::newRow("android") << Device::Platform::Android << platform::settings::defaultGateway() << "2.2.0"
                                 << "android";
        QTest::newRow("other") << Device::Platform::Other << platform::settings::developmentGateway() << ""
                               << "";
    }

    void platformGivesGatewayAndVersion()
    {
        QFETCH(Device::Platform, platform);
        QFETCH(QString, gateway);
        QFETCH(QString, versao);
        QFETCH(QString, os);
        Device::setPlatform(platform);
        KorvanaMobile app;
        QVERIFY(app.strCaminhoGateway.isNull());
        app.start();
        QCOMPARE(app.strCaminhoGateway, gateway);
        QVERIFY(app.strCaminhoGateway.endsWith(platform == Device::Platform::Other ? "/korvana/services/handlernew.php"
                                                                                   : "/services/handlernew.php"));
        QCOMPARE(app.VERSAO, versao);
        QCOMPARE(app.OS, os);
    }

    void storedValueSurvivesARestart()
    {
        {
            KorvanaMobile app;
            app.start();
            QVERIFY(app.myShared->setValorCampo("sigla", "acme"));
            QVERIFY(app.myShared->setValorCampo("autoLogin", false));
        }
        KorvanaMobile again;
        again.start();
        QCOMPARE(again.myShared->getValorCampo("sigla"), Value("acme"));
        QCOMPARE(again.myShared->getValorCampo("autoLogin"), Value(false));
        QVERIFY(QFile::exists(again.myShared->so->filePath()));
    }
};

QTEST_MAIN(TestKorvanaMobile)
#include "tst_korvanamobile.moc"
