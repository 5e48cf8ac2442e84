#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>

namespace testutil {

// The standalone local gateway (korvana-testgateway) run as a process of its own on a free loopback port, for
// end-to-end tests: the program KORVANA_TESTGATEWAY names, else the one built beside the tests. Another of the
// demo's programs that takes --port and says when it listens (the test chat server) runs the same way. It is
// stopped at the latest when this object ends.
class DemoGatewayProcess
{
public:
    DemoGatewayProcess() = default;
    explicit DemoGatewayProcess(QString program)
        : m_program(std::move(program))
    { }
    DemoGatewayProcess(const DemoGatewayProcess &) = delete;
    DemoGatewayProcess &operator=(const DemoGatewayProcess &) = delete;
    ~DemoGatewayProcess();

    static QString program();
    // A program built beside the tests, by its folder under tools/ and its name.
    static QString tool(const QString &folder, const QString &name);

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
    QString m_program = program();
    QProcess m_process;
    quint16 m_port = 0;
    QByteArray m_output;
};

} // namespace testutil
