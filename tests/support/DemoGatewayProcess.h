#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testutil {

// The standalone local gateway (korvana-testgateway) run as a process of its own on a free loopback port, for
// end-to-end tests: the program KORVANA_TESTGATEWAY names, else the one built beside the tests. It is stopped at
// the latest when this object ends.
class DemoGatewayProcess
{
public:
    DemoGatewayProcess() = default;
    DemoGatewayProcess(const DemoGatewayProcess &) = delete;
    DemoGatewayProcess &operator=(const DemoGatewayProcess &) = delete;
    ~DemoGatewayProcess();

    static QString program();

    // Starts it with the given arguments after the port's and waits for the line that says it listens; false when
    // it does not start or ends (or falls silent) first, output() then telling why.
    bool start(const QStringList &arguments = {});
    void stop();

    quint16 port() const { return m_port; }
    // Its gateway address, under the development path.
    QString url() const;
    // What it printed up to the line that says it listens.
    const QByteArray &output() const { return m_output; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    quint16 m_port = 0;
    QByteArray m_output;
};

} // namespace testutil
