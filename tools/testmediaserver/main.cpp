// The test media server as a program: RTMP and the HTTP tunnel on 127.0.0.1, leading to the chat application.

#include "testmediaserver/ChatMediaApplication.h"
#include "testmediaserver/MediaServerClient.h"
#include "testmediaserver/TestMediaServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// A port number from 1 to 65535, or 0 for an option given wrongly.
int portOption(const QCommandLineParser &parser, const QCommandLineOption &option, int fallback)
{
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    const uint value = parser.value(option).toUInt(&ok);
    return ok && value >= 1 && value <= 65535 ? int(value) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvana-testmediaserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A media server on 127.0.0.1 for the chat: RTMP on --port, the HTTP tunnel on --tunnel-port. A connect is "
        "accepted when its company record's hash is the company key: KORVANA_CHAT_KEY in the environment, else the "
        "demo data's key."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("RTMP port (2038 by default)."),
                                  QStringLiteral("N"));
    const QCommandLineOption tunnelPort(QStringLiteral("tunnel-port"),
                                        QStringLiteral("HTTP tunnel port (none by default)."), QStringLiteral("N"));
    parser.addOptions({port, tunnelPort});
    parser.process(app);

    const int rtmp = portOption(parser, port, 2038);
    const int tunnel = portOption(parser, tunnelPort, -1);
    if (rtmp == 0 || tunnel == 0) {
        say(QStringLiteral("korvana-testmediaserver: --port and --tunnel-port need a number from 1 to 65535"));
        return 2;
    }
    const QString key = QProcessEnvironment::systemEnvironment().value(QStringLiteral("KORVANA_CHAT_KEY"),
                                                                       QStringLiteral("acme-demo"));

    testutil::TestMediaServer server;
    testutil::ChatMediaApplication chat(server, key);
    // What a connection did, never with what it carried: connect arguments hold the company key.
    QObject::connect(&server, &testutil::TestMediaServer::clientAccepted, &server,
                     [](testutil::MediaServerClient *client) {
                         say(QStringLiteral("client %1 connected%2")
                                 .arg(client->id())
                                 .arg(QLatin1StringView(client->tunnelled() ? " through the tunnel" : "")));
                     });
    QObject::connect(&server, &testutil::TestMediaServer::clientClosed, &server,
                     [](testutil::MediaServerClient *client) {
                         say(QStringLiteral("client %1 %2")
                                 .arg(client->id())
                                 .arg(QLatin1StringView(client->accepted() ? "left" : "refused")));
                     });
    QObject::connect(&server, &testutil::TestMediaServer::callReceived, &server,
                     [](const testutil::MediaServerCall &call) {
                         say(QStringLiteral("client %1 called %2").arg(call.client).arg(call.method));
                     });
    if (const platform::Status started = server.listen(quint16(rtmp), tunnel); !started) {
        say(QStringLiteral("korvana-testmediaserver: %1").arg(started.errorMessage()));
        return 1;
    }
    say(QStringLiteral("korvana-testmediaserver: listening on %1%2")
            .arg(server.url(false, QString()))
            .arg(tunnel > 0 ? QStringLiteral(" and %1").arg(server.url(true, QString())) : QString()));
    return app.exec();
}
