#include "comum/AMF.h"
#include "comum/language.h"
#include "korvana/CacheFotosColaboradores.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/DemoAccount.h"
#include "support/DemoGatewayProcess.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest/QtTest>

#include <optional>

using korvana::KorvanaMobile;
using korvana::Login;
using platform::Value;

// The sign-in against the standalone local gateway answering from its demo data, as scripts/demo runs it: the demo
// account reaches the main menu and its co-workers' photos arrive; a wrong password and an unknown e-mail are
// refused as the server would.
class TestLoginDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestLoginDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    testutil::DemoAccount conta;

    Login *tela() { return dynamic_cast<Login *>(app().activeView()); }
    QLineEdit *campo(const char *nome) { return tela()->findChild<QLineEdit *>(nome); }
    void entra(const QString &email, const QString &senhaMd5)
    {
        campo("edtEmail")->setText(email);
        campo("edtSigla")->setText(conta.sigla);
        tela()->pblLoginSistema(Value::record({{"email", email}, {"senha", senhaMd5}}));
    }

private slots:
    void initTestCase()
    {
        conta = testutil::demoAccount();
        QVERIFY(!conta.email.isEmpty() && !conta.sigla.isEmpty() && conta.senhaMd5.size() == 32);
        GuiTest::initTestCase();
    }
    void init()
    {
        GuiTest::init();
        QVERIFY(tela());
        QCoreApplication::processEvents();
    }

    void demoAccountReachesTheMenu()
    {
        entra(conta.email, conta.senhaMd5);
        QTRY_COMPARE(app().navigator()->classNames(), QStringList({"Login", "MenuView"}));
        QCOMPARE(app().strCaminhoGateway,
                 QStringLiteral("http://localhost:%1/korvana/services/handlernew.php").arg(demo.port()));
        QCOMPARE(app().glbEmpresaLogada, conta.sigla);
        QVERIFY(app().isLogado);
        QCOMPARE(app().idioma, QString("pt_BR"));
        QVERIFY(app().aCustom.has("empresas") && app().aCustom.has("clientes"));

        // Every co-worker with a photo gets its file, served by the demo gateway.
        const Value colaboradores = app().aUserLogged["colaboradores"];
        QVERIFY(colaboradores.size() >= 3);
        QTRY_COMPARE(app().cacheFotos->emAndamento(), 0);
        for (const Value &colaborador : colaboradores.items()) {
            const QString foto = colaborador["foto"].toText();
            if (foto.isEmpty())
                continue;
            QFile arquivo(korvana::CacheFotosColaboradores::arquivo(foto));
            QVERIFY2(arquivo.open(QIODevice::ReadOnly), qPrintable(foto));
            QVERIFY(arquivo.readAll().startsWith("\x89PNG"));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("contaConhecida");
        QTest::addColumn<int>("texto");
        QTest::newRow("wrong password") << true << 10085;
        QTest::newRow("unknown e-mail") << false << 10084;
    }
    void refusals()
    {
        QFETCH(bool, contaConhecida);
        QFETCH(int, texto);
        entra(contaConhecida ? conta.email : QStringLiteral("ninguem@acme.example"), QString(32, u'0'));
        QTRY_COMPARE(testutil::caixas(tela()).size(), 1);
        QVERIFY(testutil::caixas(tela()).at(0).texto.endsWith(comum::language::lg(texto)));
        QCOMPARE(app().navigator()->classNames(), QStringList({"Login"}));
    }
};

QTEST_MAIN(TestLoginDemo)
#include "tst_logindemo.moc"
