#include "support/DemoGatewayProcess.h"

#include "support/GatewayProbe.h"
#include "testgateway/TestGateway.h"

#include <QCoreApplication>

namespace testutil {

namespace {
constexpr int WaitMs = 10000;
}

DemoGatewayProcess::~DemoGatewayProcess()
{
    stop();
}

QString DemoGatewayProcess::program()
{
    const QString given = qEnvironmentVariable("KORVANA_TESTGATEWAY");
    if (!given.isEmpty())
        return given;
    return tool(QStringLiteral("testgateway"), QStringLiteral("korvana-testgateway"));
}

QString DemoGatewayProcess::tool(const QString &folder, const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/") + folder + u'/' + name;
}

bool DemoGatewayProcess::start(const QStringList &arguments)
{
    m_port = freePort();
    m_output.clear();
    m_process.start(m_program, QStringList{QStringLiteral("--port"), QString::number(m_port)} + arguments);
    if (!m_process.waitForStarted(WaitMs))
        return false;
    while (!m_output.contains("listening on")) {
        if (!m_process.waitForReadyRead(WaitMs)) {
            m_output += m_process.readAll();
            return false;
        }
        m_output += m_process.readAll();
    }
    return true;
}

void DemoGatewayProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        m_process.waitForFinished(WaitMs);
    }
}

QString DemoGatewayProcess::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + TestGateway::developmentPath();
}

} // namespace testutil
