// The local gateway as a program, for trying the app by hand and for end-to-end tests: the test gateway's
// server, answering with the demo's handlers in code and from the demo data set.

#include "platform/wire/Settings.h"
#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/DemoHandlers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvana-testgateway"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The local Korvana gateway on 127.0.0.1, answering from its demo data. The envelope key is the "
                       "KORVANA_GATEWAY_KEY setting (the development key unless the environment gives another)."));
    parser.addHelpOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"), QStringLiteral("Port to listen on; by default that of the development gateway."),
        QStringLiteral("N"));
    const QCommandLineOption dataOption(QStringLiteral("data"),
                                        QStringLiteral("Folder of <folder>.<metodo>.json replies to answer from "
                                                       "in place of the built-in demo data; the files of its "
                                                       "\"fotos\" folder are served under /fotos/."),
                                        QStringLiteral("DIR"));
    parser.addOptions({portOption, dataOption});
    parser.process(app);

    quint16 port = quint16(QUrl(platform::settings::developmentGateway()).port(8765));
    if (parser.isSet(portOption)) {
        bool ok = false;
        const uint value = parser.value(portOption).toUInt(&ok);
        if (!ok || value == 0 || value > 65535) {
            say(QStringLiteral("korvana-testgateway: --port needs a number from 1 to 65535"));
            return 2;
        }
        port = quint16(value);
    }
    const QString folder = parser.isSet(dataOption) ? parser.value(dataOption) : QStringLiteral(":/demo");
    const platform::Result<testgateway::DemoData> demo = testgateway::DemoData::load(folder, port);
    if (!demo) {
        say(QStringLiteral("korvana-testgateway: %1").arg(demo.errorMessage()));
        return 1;
    }

    testutil::TestGateway gateway;
    testgateway::registerDemoHandlers(gateway, demo.value());
    gateway.setFallback([&demo](const platform::Value &request) {
        // Only the method: requests carry the password's digest and other things not to be printed.
        say(QStringLiteral("request %1").arg(testutil::TestGateway::methodOf(request)));
        return demo.value().answer(request);
    });
    // The co-workers' photos that the sign-in reply points at, from the data folder's "fotos".
    gateway.serveFiles(QStringLiteral("/fotos/"), QDir(folder).filePath(QStringLiteral("fotos")));
    if (const platform::Status started = gateway.start(port); !started) {
        say(QStringLiteral("korvana-testgateway: %1").arg(started.errorMessage()));
        return 1;
    }
    say(QStringLiteral("korvana-testgateway: listening on %1 (%2 demo methods from %3)")
            .arg(gateway.url(QStringLiteral("/")))
            .arg(demo.value().methodCount())
            .arg(folder));
    return app.exec();
}
