#pragma once

#include "platform/device/MemoryCredentialStore.h"
#include "support/AppFixture.h"
#include "support/DemoGatewayProcess.h"
#include "testgateway/TestGateway.h"

#include <QObject>
#include <QString>

#include <optional>

namespace korvana {
class KorvanaMobile;
}

namespace testutil {

// The base of the tests that drive the app against a gateway: for each test function a started application
// object (AppFixture) whose requests go to the gateway, an in-memory credential store of the test's own, and at
// the end the check that no gateway call is left running. The gateway is the in-process one (`gw`), its central
// path the default-gateway setting of the run, or the demo program with its demo data (`demo`).
//
// A test that needs more around the fixture declares its own init() or cleanup() slot and calls the base's one from
// it: before it for what the application object must find at its creation (a push service, a clock), after it for
// what needs the application object.
class GuiTest : public QObject
{
    Q_OBJECT

public:
    enum class Gateway { InProcess, DemoProgram };
    // When the application object starts: at each test function's init(), or when the test calls startApp() (for
    // a test that sets what the start-up reads, such as the platform kind).
    enum class Start { AtInit, ByTheTest };

protected:
    explicit GuiTest(Gateway gateway = Gateway::InProcess, Start start = Start::AtInit);
    ~GuiTest() override;

    korvana::KorvanaMobile &app() { return fx->app(); }
    // The address the application object's requests go to.
    QString gatewayUrl() const;
    void startApp();
    // With KORVANA_SCREENS_DIR set, writes the app's window there as "<prefixo>-<step>-<nome>.png", the steps counted
    // from 1 over the test object's life and written with at least `digitos` digits; without it, nothing.
    void foto(const QString &prefixo, const QString &nome, int digitos = 1);
    // Signs the demo account in through the sign-in form, as a person does, and waits for the main menu with no
    // gateway call left running; false when the sign-in view is not showing or the menu never comes.
    bool entraComContaDemo();

    TestGateway gw;
    DemoGatewayProcess demo;
    std::optional<platform::MemoryCredentialStore> credenciais;
    std::optional<AppFixture> fx;

protected slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    Gateway m_gateway;
    Start m_start;
    int m_passo = 0;
};

} // namespace testutil
