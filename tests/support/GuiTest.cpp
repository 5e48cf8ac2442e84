#include "support/GuiTest.h"

#include "comum/AMF.h"
#include "controls/Button.h"
#include "korvana/Login.h"
#include "korvana/MenuView.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/CredentialStore.h"
#include "support/DemoAccount.h"

#include <QDir>
#include <QLineEdit>
#include <QtTest/QtTest>

namespace testutil {

GuiTest::GuiTest(Gateway gateway, Start start)
    : m_gateway(gateway)
    , m_start(start)
{ }

GuiTest::~GuiTest() = default;

QString GuiTest::gatewayUrl() const
{
    return m_gateway == Gateway::InProcess ? gw.url() : demo.url();
}

void GuiTest::initTestCase()
{
    if (m_gateway == Gateway::InProcess) {
        QVERIFY(gw.start());
        // The central gateway of this run, which sign-in asks first, is the gateway's central path.
        qputenv("KORVANA_GATEWAY", gw.url(TestGateway::centralPath()).toUtf8());
    } else {
        QVERIFY2(demo.start(), demo.output().constData());
        qputenv("KORVANA_GATEWAY", demo.url().toUtf8());
    }
}

void GuiTest::cleanupTestCase()
{
    qunsetenv("KORVANA_GATEWAY");
    demo.stop();
}

void GuiTest::startApp()
{
    fx.emplace(gatewayUrl());
}

void GuiTest::foto(const QString &prefixo, const QString &nome, int digitos)
{
    const QString pasta = qEnvironmentVariable("KORVANA_SCREENS_DIR");
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        return;
    // Only for the picture: the screen's layout and painting settle first.
    QTest::qWait(200);
    const QString passo = QStringLiteral("%1").arg(++m_passo, digitos, 10, QLatin1Char('0'));
    app().grab().save(QDir(pasta).filePath(QStringLiteral("%1-%2-%3.png").arg(prefixo, passo, nome)));
}

void GuiTest::init()
{
    gw.clear();
    credenciais.emplace();
    platform::CredentialStore::setInstance(&*credenciais);
    if (m_start == Start::AtInit)
        startApp();
}

void GuiTest::cleanup()
{
    fx.reset();
    platform::CredentialStore::setInstance(nullptr);
    credenciais.reset();
    // Every call a test started has ended: none runs on into the next test.
    QCOMPARE(comum::AMF::emAndamento(), 0);
}

bool GuiTest::entraComContaDemo()
{
    auto *login = qobject_cast<korvana::Login *>(app().activeView());
    if (!login)
        return false;
    const DemoAccount conta = demoAccount();
    login->findChild<QLineEdit *>("edtEmail")->setText(conta.email);
    login->findChild<QLineEdit *>("edtSenha")->setText(conta.senha);
    login->findChild<QLineEdit *>("edtSigla")->setText(conta.sigla);
    QTest::mouseClick(login->findChild<controls::Button *>("btnEntrar"), Qt::LeftButton);
    return QTest::qWaitFor([this] { return qobject_cast<korvana::MenuView *>(app().activeView()) != nullptr; })
        && QTest::qWaitFor([] { return comum::AMF::emAndamento() == 0; });
}

} // namespace testutil
