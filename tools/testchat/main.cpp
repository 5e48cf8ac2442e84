// The test chat server as a program: the socket chat on 127.0.0.1, over TCP and, when asked, over HTTP.

#include "testchat/TestChatServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

// The flush after every line lets a script reading through a pipe see each event as it happens,
// since stdout is block-buffered when it isn't a terminal.
void report(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// -1 when the option is absent, 0 when it is no port number.
int port(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    // The two special results stay apart so that main can give an absent option its default and
    // reject a bad number: "5222" gives 5222, while "abc", "0" and "70000" all give 0.
    if (!parser.isSet(option))
        return -1;
    bool ok = false;
    const uint value = parser.value(option).toUInt(&ok);
    return ok && value >= 1 && value <= 65535 ? int(value) : 0;
}

QString who(const testutil::ChatSession *session)
{
    // The scripted test comes first because a co-worker played by the server has no connection, so
    // neither "http" nor "tcp" would describe him. A TCP client with id 3 reads as "session 3
    // (tcp)".
    return QStringLiteral("session %1 (%2)").arg(session->id).arg(QLatin1StringView(session->scripted ? "scripted" : session->http ? "http" : "tcp"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvana-testchat"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A socket chat server on 127.0.0.1: TCP on --port, HTTP polling of /http-bind on --http-port. A conectar is "
        "accepted when its company record's hash is the company key: KORVANA_CHAT_KEY in the environment, else the "
        "demo data's key."));
    parser.addHelpOption();
    const QCommandLineOption tcpOption(QStringLiteral("port"), QStringLiteral("TCP port (5222 by default)."),
                                       QStringLiteral("N"));
    const QCommandLineOption httpOption(QStringLiteral("http-port"), QStringLiteral("HTTP port (none by default)."),
                                        QStringLiteral("N"));
    const QCommandLineOption colleagueOption(
        QStringLiteral("colleague"),
        QStringLiteral("A co-worker the server plays itself, always connected, who answers every message: company "
                       "code, user code, name and department, separated by colons (acme:8:Bruno Lima:Suporte). May "
                       "be given more than once."),
        QStringLiteral("SIGLA:CODE:NAME:DEPARTMENT"));
    parser.addOptions({tcpOption, httpOption, colleagueOption});
    // Handles --help and unknown options itself by printing and ending the process, so the code
    // below sees a well-formed command line.
    parser.process(app);

    int tcp = port(parser, tcpOption);
    const int http = port(parser, httpOption);
    // This has to run before listen, which takes 0 as "any free port": a mistyped number would
    // otherwise start the server on a port nobody asked for.
    if (tcp == 0 || http == 0) {
        report(QStringLiteral("korvana-testchat: --port and --http-port need a number from 1 to 65535"));
        return 2;
    }
    // Only an absent --port is still negative here. Left at -1, it would tell listen to keep TCP
    // off; an absent --http-port is passed on as -1 for just that effect.
    if (tcp < 0)
        tcp = 5222;
    const QString key = QProcessEnvironment::systemEnvironment().value(QStringLiteral("KORVANA_CHAT_KEY"),
                                                                       QStringLiteral("acme-demo"));

    // Declared after app, so it is destroyed first, while the application object its sockets and
    // timers rely on still exists.
    testutil::TestChatServer server(key);
    // What a session did, never with what it carried: a conectar holds the company key, messages are private.
    QObject::connect(&server, &testutil::TestChatServer::sessionStarted, &server,
                     [](testutil::ChatSession *session) { report(who(session) + QStringLiteral(" started")); });
    QObject::connect(&server, &testutil::TestChatServer::objectReceived, &server,
                     [](testutil::ChatSession *session, const platform::Value &object) {
                         report(QStringLiteral("%1: %2").arg(who(session), testutil::chatObjectKind(object)));
                     });
    QObject::connect(&server, &testutil::TestChatServer::sessionEnded, &server,
                     [](testutil::ChatSession *session) { report(who(session) + QStringLiteral(" ended")); });
    QObject::connect(&server, &testutil::TestChatServer::connectRefused, &server,
                     [](const QString &reason) { report(QStringLiteral("conectar refused: ") + reason); });
    if (const platform::Status started = server.listen(tcp, http); !started) {
        report(QStringLiteral("korvana-testchat: %1").arg(started.errorMessage()));
        return 1;
    }
    // A malformed entry ends the program with code 2, even though the ports are already open.
    for (const QString &colleague : parser.values(colleagueOption)) {
        const QStringList parts = colleague.split(u':');
        // split keeps empty fields, so the size alone isn't enough: "acme::Bruno Lima" has three
        // parts but no user code and is refused. "acme:8:Bruno Lima" passes, the department being
        // optional.
        if (parts.size() < 3 || parts[0].isEmpty() || parts[1].isEmpty()) {
            report(QStringLiteral("korvana-testchat: --colleague needs SIGLA:CODE:NAME[:DEPARTMENT]"));
            return 2;
        }
        // value(3) yields an empty string when no department was given, where parts[3] would be
        // out of range. Fields after the fourth are ignored.
        server.addScriptedColleague(platform::Value::record({
            {QStringLiteral("sigla"), parts[0]},
            {QStringLiteral("codusuario"), parts[1]},
            {QStringLiteral("nome"), parts[2]},
            {QStringLiteral("depart"), parts.value(3)},
            {QStringLiteral("codstatus"), 1},
        }));
    }
    // The port is read back from the server. Without --http-port, http is still -1 and the second
    // placeholder becomes empty.
    report(
        QStringLiteral("korvana-testchat: listening on tcp 127.0.0.1:%1%2")
            .arg(server.tcpPort())
            .arg(http > 0 ? QStringLiteral(" and http://127.0.0.1:%1/http-bind").arg(server.httpPort()) : QString()));
    // Clients are served only once this event loop runs, so the co-workers added above are in
    // place before the first connection is handled.
    return app.exec();
}
