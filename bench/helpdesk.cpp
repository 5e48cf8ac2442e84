// What a long ticket list costs: a reply of 1,000 tickets, from the request of the ticket list to the list painted
// on the screen (the call over loopback HTTP, the remoting packet read, the reply deciphered, inflated and parsed,
// the rows taken into the list and the first frame of the window painted), and then the frames of a flick through
// the whole list, each one a full repaint of the rows in view. The reply is sealed once beforehand and served as
// bytes, so the server's own work stays out of the figures. Not a test: scripts/bench runs it in a Release build and
// prints the figures beside the aims (50 ms to show, 16 ms a frame).
//
//   korvana_bench_helpdesk [--runs N] [--shot FILE]

#include "comum/AMF.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/LocalStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/device/Screen.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Envelope.h"
#include "platform/wire/RemotingPacket.h"
#include "testgateway/LoopbackHttpServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using platform::Value;

namespace {

constexpr int Linhas = 1000;
constexpr qint64 Agora = 1767000000;

// A thousand tickets as the server lists them, every field of a row set.
Value resposta()
{
    static const char *titulos[] = {
        "Impressora do financeiro sem toner", "Sem acesso ao e-mail desde ontem", "Rede Wi-Fi caindo no segundo andar",
        "Nota fiscal não sai do sistema",     "Senha do ERP bloqueada",           "Computador da recepção não liga"};
    static const char *empresas[]
        = {"Padaria Estrela Ltda.", "Metalúrgica Tupã S.A.", "Clínica Bem Viver", "Hotel Mar Azul"};
    static const char *pessoas[] = {"Carla Menezes", "Rogério Alves", "Helena Costa", "Sérgio Matos"};
    static const char *situacoes[] = {"Aberto", "Em andamento", "Concluído", "Aguardando cliente"};
    std::vector<Value> linhas;
    linhas.reserve(Linhas);
    for (int i = 0; i < Linhas; ++i) {
        linhas.push_back(Value::record({
            {"codticket", QString::number(10000 + i)},
            {"titulo", Value(titulos[i % 6])},
            {"codstatus", QString::number(1 + i % 4)},
            {"status", Value(situacoes[i % 4])},
            {"coddepartamento", QString::number(1 + i % 4)},
            {"codcategoria", QString::number(1 + i % 6)},
            {"nomecompleto", Value(pessoas[i % 4])},
            {"empresa", Value(empresas[(i / 4) % 4])},
            {"usuario", "Ana Souza"},
            {"codusuario", "7"},
            {"dtabertura", Agora - (Linhas - i) * 3600},
            {"tempoalteracao", QString::number((i * 97) % 200000)},
            {"dtprevisao", i % 3 ? Agora + (i % 5 - 2) * 7200 : 0},
            {"tempoprevisao", i % 3 ? 28800 : 0},
            {"agora", Agora},
            {"classificacao", i % 2 ? "Urgente" : "Normal"},
        }));
    }
    return Value::record(
        {{"data", Value::record({{"data", Value::list(std::move(linhas))}, {"qtderegistros", Linhas}})}});
}

Value perfil()
{
    Value departamentos = Value::list();
    Value categorias = Value::list();
    for (int i = 1; i <= 6; ++i) {
        departamentos.append(Value::record({{"coddepartamento", i}, {"descricao", QStringLiteral("Setor %1").arg(i)}}));
        categorias.append(Value::record({{"codcategoria", i}, {"descricao", QStringLiteral("Categoria %1").arg(i)}}));
    }
    return Value::record({
        {"codusuario", "7"},
        {"apelido", "Ana Souza"},
        {"timezone", -10800},
        {"hd_codtipo", "1"},
        {"inf_hd",
         Value::record({{"configuracoes", Value::record({{"utilizarprevisao", "1"}, {"previsaodatahoragrid", "1"}})},
                        {"departamentos", departamentos},
                        {"categorias", categorias}})},
    });
}

template<typename Condicao>
bool ate(Condicao condicao, int timeoutMs = 10000)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

struct Resumo
{
    double mediana, minimo, maximo, p99;
};

Resumo resumo(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back(), v[std::min(n - 1, n * 99 / 100)]};
}

// The offscreen platform's word on every window shown says nothing about the figures.
void mensagem(QtMsgType tipo, const QMessageLogContext &, const QString &texto)
{
    if (!texto.contains(QLatin1StringView("propagateSizeHints")))
        std::fprintf(stderr, "%s%s\n", tipo == QtWarningMsg ? "warning: " : "", qPrintable(texto));
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(mensagem);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption vezes(QStringLiteral("runs"), QString(), QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption foto(QStringLiteral("shot"), QString(), QStringLiteral("FILE"));
    parser.addOptions({vezes, foto});
    parser.process(app);
    const int runs = qMax(1, parser.value(vezes).toInt());

    // The reply, sealed and packed once, as the gateway puts it on the wire.
    const platform::Result<platform::Envelope> envelope = platform::Envelope::fromSettings();
    if (!envelope) {
        std::fprintf(stderr, "no gateway key: %s\n", qPrintable(envelope.errorMessage()));
        return 1;
    }
    const platform::Result<QByteArray> pacote = platform::RemotingPacket::writeReplies(
        {platform::RemotingPacket::result(QStringLiteral("/1"), Value::bytes(envelope.value().seal(resposta())))});
    if (!pacote) {
        std::fprintf(stderr, "the reply cannot be written: %s\n", qPrintable(pacote.errorMessage()));
        return 1;
    }
    testutil::LoopbackHttpServer servidor;
    servidor.setHandler([bytes = pacote.value()](const testutil::HttpRequest &) {
        return testutil::HttpAnswer{200, "application/x-amf", bytes};
    });
    if (!servidor.listen()) {
        std::fprintf(stderr, "the loopback server does not listen\n");
        return 1;
    }

    platform::Screen::setMetrics({QSize(1080, 1920), 480});
    platform::MemoryCredentialStore credenciais;
    platform::CredentialStore::setInstance(&credenciais);
    QTemporaryDir dados;
    platform::LocalStore::setDirectory(dados.path());
    korvana::KorvanaMobile janela;
    janela.start();
    janela.strCaminhoGateway
        = QStringLiteral("http://127.0.0.1:%1/korvana/services/handlernew.php").arg(servidor.port());
    janela.CodUsuarioLogado = Value("7");
    janela.glbEmpresaLogada = QStringLiteral("acme");
    janela.idioma = QStringLiteral("pt_BR");
    janela.aUserLogged = perfil();
    janela.isLogado = true;
    janela.resize(360, 640);
    janela.show();
    static_cast<void>(janela.navigator()->pushView(QStringLiteral("MenuView")));
    ate([] { return false; }, 300); // settled: first paints, fonts, looks

    std::vector<double> mostrar;
    std::vector<double> quadros;
    for (int vez = 0; vez < runs; ++vez) {
        // From the push of the list, which asks at once, to the frame that shows its rows.
        QElapsedTimer relogio;
        relogio.start();
        static_cast<void>(janela.navigator()->pushView(QStringLiteral("HelpDeskView")));
        auto *lista = janela.activeView()->findChild<platform::RecordList *>(QStringLiteral("listTickets"));
        if (!lista || !ate([lista] { return lista->count() == Linhas; })) {
            std::fprintf(stderr, "the ticket list did not fill\n");
            return 1;
        }
        // The frame as the event loop would make it next: the layouts the reply asked for, the rows laid out, the
        // window painted.
        QCoreApplication::sendPostedEvents();
        lista->doItemsLayout();
        janela.repaint();
        mostrar.push_back(relogio.nsecsElapsed() / 1e6);
        if (vez == 0 && parser.isSet(foto))
            janela.grab().save(parser.value(foto));

        // A flick through the list, 90 pixels a frame, every frame repainting every row in view.
        QScrollBar *barra = lista->verticalScrollBar();
        for (int valor = 0; valor <= barra->maximum(); valor += 90) {
            barra->setValue(valor);
            QElapsedTimer quadro;
            quadro.start();
            lista->viewport()->repaint();
            quadros.push_back(quadro.nsecsElapsed() / 1e6);
        }
        ate([] { return comum::AMF::emAndamento() == 0; });
        janela.navigator()->popView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const Resumo m = resumo(mostrar);
    const Resumo q = resumo(quadros);
    std::printf("\nTicket list of %d rows (Release, %s, a phone's window)\n", Linhas,
                qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("display")).toUtf8().constData());
    std::printf("  request to the rows shown        median %6.1f ms  (min %.1f, max %.1f, %d runs)   aim < 50 ms\n",
                m.mediana, m.minimo, m.maximo, runs);
    std::printf(
        "  a frame of a flick through them  median %6.2f ms  (99th percentile %.2f, max %.2f, %zu frames)   aim < "
        "16 ms\n",
        q.mediana, q.p99, q.maximo, quadros.size());
    platform::CredentialStore::setInstance(nullptr);
    // A lone slow frame on a shared machine is another process's: the aim holds for the frames but the last 1 %.
    return m.mediana < 50 && q.p99 < 16 ? 0 : 3;
}
