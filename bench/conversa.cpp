// What a conversation window costs: a conversation of 1,000 messages (the 500 the history keeps, then 500 that
// waited unread) opened, timed from the push of the window to its first frame with all of them painted; and a burst
// of 1,000 incoming messages while the window is on screen, sent at once by the test chat server over the socket
// transport (and, as the worst case, handed to the conversation model in one turn), with the longest frame until
// all are shown: from the first message to the first drawing of the list, then between drawings. Not a test: scripts/bench runs it in a Release build and prints the figures beside the aims
// (100 ms to open, 50 ms a frame, no message lost).
//
//   korvana_bench_conversa [--runs N]

#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/ChatSocket.h"
#include "korvana/comunicador/Comunicacao.h"
#include "korvana/comunicador/JanelaView.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/LocalStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/device/Screen.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "testchat/TestChatServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using korvana::comunicador::Comunicacao;
using korvana::comunicador::JanelaView;
using platform::Value;

namespace {

const QString Janela = QStringLiteral("acme_7_8@");
constexpr qint64 Agora = 1798277561000;

// Chat lines as co-workers write them: short and long, some with escaped signs.
Value mensagem(int i, bool minha)
{
    static const char *textos[] = {
        "Bom dia!",
        "Você viu o chamado do cliente de Campinas? Ele pediu retorno ainda hoje.",
        "Sim, já estou vendo.",
        "O servidor de arquivos volta às 23h &lt;segundo a infra&gt;, então deixa o backup para amanhã cedo, por "
        "favor, que hoje não vai dar tempo de conferir tudo antes do fechamento.",
        "ok",
        "Pode me ligar no ramal 2031 quando tiver um minuto?",
    };
    return Value::record({
        {"tipo", "mensagem"},
        {"mensagem", QString::fromUtf8(textos[i % std::size(textos)]) + QStringLiteral(" (%1)").arg(i)},
        {"idjanela", Janela},
        {"codusuario", minha ? "7" : "8"},
        {"idmensagem", QStringLiteral("%1_%2_%3_flex").arg(Agora + i).arg(minha ? 7 : 8).arg(i)},
        {"dataenviouflex", Agora + i * 1000},
        {"dataenviou", Agora + i * 1000 + 40},
        {"operadores", Value::list({Value::record({{"codusuario", "8"}}), Value::record({{"codusuario", "7"}})})},
        {"grupo", 0},
    });
}

// Tells when the window's list has been painted with a number of rows.
class Aplicacao : public QApplication
{
public:
    using QApplication::QApplication;

    void espera(int linhas)
    {
        m_linhas = linhas;
        m_pintadoNs = 0;
        m_quadros.clear();
    }
    qint64 pintadoNs() const { return m_pintadoNs; }
    // When the list was painted since espera(), in ns.
    const std::vector<qint64> &quadros() const { return m_quadros; }
    const QElapsedTimer *m_relogio = nullptr;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool resultado = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Paint && m_pintadoNs == 0) {
            auto *lista = qobject_cast<platform::RecordList *>(receiver->parent());
            if (lista && receiver == lista->viewport()) {
                m_quadros.push_back(m_relogio->nsecsElapsed());
                if (lista->count() == m_linhas)
                    m_pintadoNs = m_quadros.back();
            }
        }
        return resultado;
    }

private:
    int m_linhas = 0;
    qint64 m_pintadoNs = 0;
    std::vector<qint64> m_quadros;
};

template<typename Condicao>
bool ate(Condicao condicao, int timeoutMs = 20000)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacao app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Korvana"));
    QCoreApplication::setApplicationName(QStringLiteral("KorvanaMobile"));
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("runs"), QStringLiteral("Openings to time (15)."), QStringLiteral("N"), QStringLiteral("15")});
    parser.process(app);
    const int vezes = qMax(1, parser.value(QStringLiteral("runs")).toInt());
    if (!platform::Fonts::load())
        std::fprintf(stderr, "the app's typeface is missing; timing with a stand-in face\n");
    platform::Screen::setMetrics({QSize(720, 1280), 320});

    QElapsedTimer relogio;
    relogio.start();
    app.m_relogio = &relogio;

    platform::MemoryCredentialStore credenciais;
    platform::CredentialStore::setInstance(&credenciais);
    QTemporaryDir dados;
    platform::LocalStore::setDirectory(dados.path());
    korvana::KorvanaMobile janela;
    janela.start();
    janela.CodUsuarioLogado = Value("7");
    janela.glbEmpresaLogada = QStringLiteral("acme");
    janela.idioma = QStringLiteral("pt_BR");
    janela.aUserLogged = Value::record({{"codusuario", "7"},
                                        {"apelido", "Ana Souza"},
                                        {"timezone", -10800},
                                        {"modulos", Value::record({{"modulos", 4}, {"hash", "k3y"}})},
                                        {"colaboradores", Value::list({Value::record({{"codusuario", "8"},
                                                                                      {"apelido", "Bruno Lima"}})})}});
    janela.isLogado = true;
    janela.resize(360, 640);
    janela.show();
    QCoreApplication::processEvents();
    korvana::ChatState &chat = janela.chat();
    Comunicacao &modelo = chat.comunicador();
    const Value entrada = Value::record({{"idjanela", Janela},
                                         {"operadores", mensagem(0, false)["operadores"]},
                                         {"nomeoperador", "Bruno Lima"},
                                         {"grupo", 0},
                                         {"msgnova", true},
                                         {"codusuarioconversa", "8"}});

    // Opening: the history and the unread messages, from the push to the painted list.
    constexpr int Historico = Comunicacao::LimiteHistorico;
    constexpr int Conversa = 1000;
    std::vector<double> aberturas;
    for (int vez = 0; vez < vezes; ++vez) {
        platform::ViewNavigator *nav = janela.navigator();
        nav->popAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modelo.esvaziaHistorico();
        chat.oMsgNova.clear();
        modelo.setJanelaAtiva(Janela);
        for (int i = 0; i < Historico; ++i)
            modelo.onEnviadoFromOperador(mensagem(i, i % 3 == 0));
        modelo.setJanelaAtiva(QStringLiteral("0"));
        // The unread ones came after; the history keeps its last 500, so they wait in the list only.
        for (int i = Historico; i < Conversa; ++i)
            chat.oMsgNova.append(mensagem(i, false));
        app.espera(Conversa);
        const qint64 inicio = relogio.nsecsElapsed();
        if (!nav->pushView(QStringLiteral("JanelaView"), entrada)) {
            std::fprintf(stderr, "no conversation window\n");
            return 1;
        }
        if (!ate([&app] { return app.pintadoNs() != 0; })) {
            std::fprintf(stderr, "the conversation was never shown\n");
            return 1;
        }
        aberturas.push_back(double(app.pintadoNs() - inicio) / 1e6);
    }
    auto *aberta = qobject_cast<JanelaView *>(janela.navigator()->activeView());
    const bool aberturaInteira = aberta && aberta->baloes().size() == Conversa && chat.oMsgNova.size() == 0;

    // The burst, into the open window: 1,000 messages that the chat server sends at once over the socket, as the
    // transport reads and routes them; then 1,000 handed to the model in one turn, the worst case.
    testutil::TestChatServer servidor(QStringLiteral("k3y"));
    if (!servidor.listen(0, -1)) {
        std::fprintf(stderr, "the test chat server did not start\n");
        return 1;
    }
    janela.strCaminhoFDS = QStringLiteral("127.0.0.1");
    janela.chatPorta = QString::number(servidor.tcpPort());
    janela.strChatDestination = QStringLiteral("acme_socket");
    korvana::comunicador::Chat::criaTransporteDaSessao();
    korvana::comunicador::Chat::socket->pblConectar();
    testutil::ChatSession *sessao = nullptr;
    if (!ate([&] { return (sessao = servidor.sessionOf(7)) != nullptr; })) {
        std::fprintf(stderr, "the chat did not connect\n");
        return 1;
    }
    int total = Conversa;
    int proxima = Conversa;
    const auto rajada = [&](int quantos, bool pelaRede, double &maior, double &todo) {
        total += quantos;
        app.espera(total);
        qint64 inicio = relogio.nsecsElapsed();
        for (int i = 0; i < quantos; ++i, ++proxima) {
            if (pelaRede)
                servidor.send(sessao, Value::record({{"onEnviadoFromOperador", true}, {"mensagem", mensagem(proxima, false)}}));
            else
                modelo.onEnviadoFromOperador(mensagem(proxima, false));
        }
        // The server's own writing is not the client's: its clock starts once all is on the wire.
        if (pelaRede)
            inicio = relogio.nsecsElapsed();
        if (!ate([&app] { return app.pintadoNs() != 0; }))
            return false;
        // The longest frame: from the first message to the first drawing of the list, then between drawings.
        qint64 antes = inicio;
        maior = 0;
        for (const qint64 quadro : app.quadros()) {
            maior = std::max(maior, double(quadro - antes) / 1e6);
            antes = quadro;
        }
        todo = double(app.pintadoNs() - inicio) / 1e6;
        return true;
    };
    double redeQuadro = 0, redeTodo = 0, turnoQuadro = 0, turnoTodo = 0;
    if (!rajada(1000, true, redeQuadro, redeTodo) || !rajada(1000, false, turnoQuadro, turnoTodo)) {
        std::fprintf(stderr, "a burst was never shown whole\n");
        return 1;
    }
    // Every message of the network burst was confirmed back to the server.
    ate([&] { return sessao->receivedOf(QStringLiteral("enviarCRecToOperador")).size() >= 1000; }, 5000);
    const qsizetype recibos = sessao->receivedOf(QStringLiteral("enviarCRecToOperador")).size();
    QSet<QString> ids;
    for (const Value &b : aberta->baloes().items())
        ids.insert(b["idmensagem"].toText());
    const bool semPerda = aberta->baloes().size() == total && ids.size() == total;

    std::printf("\nConversation window (Release, %s)\n", qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  %d messages opened, push to painted   median %6.2f ms  (min %.2f, max %.2f, %d runs)   aim < 100 ms%s\n",
                Conversa, mediana(aberturas), *std::min_element(aberturas.begin(), aberturas.end()),
                *std::max_element(aberturas.begin(), aberturas.end()), vezes,
                aberturaInteira ? "" : "  (NOT all shown once)");
    std::printf("  burst of 1000 from the chat server, longest frame  %6.2f ms  (all shown after %.2f ms, %lld "
                "receipts sent)   aim < 50 ms\n",
                redeQuadro, redeTodo, qlonglong(recibos));
    std::printf("  burst of 1000 in one turn of the model, longest frame  %6.2f ms  (all shown after %.2f ms)\n",
                turnoQuadro, turnoTodo);
    std::printf("  messages shown %d of %d, each once: %s\n", int(aberta->baloes().size()), total,
                semPerda ? "yes" : "NO");

    janela.navigator()->popAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::CredentialStore::setInstance(nullptr);
    korvana::comunicador::Chat::esvazia();
    return mediana(aberturas) < 100 && redeQuadro < 50 && semPerda && aberturaInteira ? 0 : 1;
}
