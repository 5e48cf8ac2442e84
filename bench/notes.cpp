// What the notes list costs: a page of 1,000 notes from the local gateway, timed from the moment the gateway has the
// reply until the list's first frame with them is painted (the reply sealed, sent over loopback, unsealed, parsed,
// joined to the list and drawn); the client's unsealing and parsing of those bytes on their own; and the list then
// scrolled down frame by frame, each frame's repaint timed. Not a test: scripts/bench runs it in a Release build and
// prints the figures beside the aims (50 ms for the page, 16 ms for a frame).
//
//   korvana_bench_notes [--runs N]

#include "korvana/KorvanaMobile.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/LocalStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/device/Screen.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Envelope.h"
#include "testgateway/TestGateway.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using platform::Value;

namespace {

constexpr int Notas = 1000;

// Notes as a busy office writes them: short and long texts with some mark-up and escaped line breaks, answers,
// attachments, marks.
Value pagina()
{
    static const char *textos[] = {
        "Bom dia! A <b>reunião de planejamento</b> foi confirmada para quinta-feira às 14h.",
        "Segue o orçamento revisado do cliente.&lt;br&gt;Qualquer dúvida me avise.",
        "Obrigada, vou revisar ainda hoje.",
        "O fechamento do mês será na sexta. Enviem as notas de despesas até quarta, por favor, para que o financeiro "
        "consiga conferir tudo antes do prazo do contador.",
        "Está na intranet: <a href='https://intranet.acme.example/ramais'>intranet.acme.example/ramais</a>",
        "<font color='#C0392B'><b>Atenção:</b></font> o servidor de arquivos ficará fora do ar das 22h às 23h.",
        "Lembrete: treinamento amanhã às 9h, sala 3.&lt;br&gt;Levem o notebook.&lt;br&gt;Haverá café.",
    };
    static const char *nomes[] = {"Ana Souza", "Bruno Lima", "Carla Mendes", "Diego Rocha", "Elisa Prado"};
    std::vector<Value> notas;
    notas.reserve(Notas);
    for (int i = 0; i < Notas; ++i) {
        Value integracao = Value::list();
        if (i % 5 == 0)
            integracao.append(Value::record({{"source", "x"}, {"nome", "anexo.pdf"}}));
        notas.push_back(Value::record({
            {"codrecado", QString::number(100000 - i)},
            {"codremetente", QString::number(7 + i % 5)},
            {"apelido", nomes[i % 5]},
            {"fotoprincipal", "sem-foto.png"},
            {"data", 1700000000 - i * 1800},
            {"recado", QString::fromUtf8(textos[i % std::size(textos)]) + QStringLiteral(" (%1)").arg(i)},
            {"favorito", i % 4 == 0 ? "1" : "0"},
            {"privado", i % 6 == 0 ? "1" : "0"},
            {"naolido", i % 7 == 0 ? "1" : "0"},
            {"fromresposta", i % 3 == 0 ? QString::number(100000 - i + 1) : QStringLiteral("0")},
            {"integracao", integracao},
        }));
    }
    return Value::record({{"recados", Value::list(std::move(notas))}});
}

// Tells when the list's viewport has been painted with the rows in.
class Aplicacao : public QApplication
{
public:
    using QApplication::QApplication;

    void espera(platform::RecordList *lista, int linhas)
    {
        m_lista = lista;
        m_linhas = linhas;
        m_pintadoNs = 0;
    }
    qint64 pintadoNs() const { return m_pintadoNs; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool resultado = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Paint && m_lista && receiver == m_lista->viewport() && m_lista->count() == m_linhas
            && m_pintadoNs == 0)
            m_pintadoNs = m_relogio->nsecsElapsed();
        return resultado;
    }

    const QElapsedTimer *m_relogio = nullptr;

private:
    QPointer<platform::RecordList> m_lista;
    int m_linhas = 0;
    qint64 m_pintadoNs = 0;
};

template<typename Condicao>
bool ate(Condicao condicao, int timeoutMs = 20000)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

struct Numeros
{
    double mediana = 0, minimo = 0, maximo = 0, p95 = 0;
};

Numeros numeros(std::vector<double> v)
{
    Numeros n;
    if (v.empty())
        return n;
    std::sort(v.begin(), v.end());
    n.minimo = v.front();
    n.maximo = v.back();
    n.mediana = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    n.p95 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.95))];
    return n;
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
        {QStringLiteral("runs"), QStringLiteral("Pages to time (15)."), QStringLiteral("N"), QStringLiteral("15")});
    parser.process(app);
    const int vezes = qMax(1, parser.value(QStringLiteral("runs")).toInt());
    if (!platform::Fonts::load())
        std::fprintf(stderr, "the app's typeface is missing; timing with a stand-in face\n");
    platform::Screen::setMetrics({QSize(720, 1280), 320});

    QElapsedTimer relogio;
    relogio.start();
    app.m_relogio = &relogio;

    // The local gateway answers every page with the same 1,000 notes and notes when it had the reply.
    const Value resposta = pagina();
    qint64 respondeuNs = 0;
    testutil::TestGateway gateway;
    gateway.on(QStringLiteral("recados.getRecados"), [&](const Value &) {
        respondeuNs = relogio.nsecsElapsed();
        return testutil::GatewayReply::success(resposta);
    });
    if (const platform::Status iniciado = gateway.start(); !iniciado) {
        std::fprintf(stderr, "the local gateway did not start: %s\n", qPrintable(iniciado.errorMessage()));
        return 1;
    }

    platform::MemoryCredentialStore credenciais;
    platform::CredentialStore::setInstance(&credenciais);
    QTemporaryDir dados;
    platform::LocalStore::setDirectory(dados.path());
    korvana::KorvanaMobile janela;
    janela.start();
    janela.strCaminhoGateway = gateway.url();
    janela.CodUsuarioLogado = Value("7");
    janela.glbEmpresaLogada = QStringLiteral("acme");
    janela.idioma = QStringLiteral("pt_BR");
    janela.aUserLogged = Value::record({{"codusuario", "7"}, {"apelido", "Ana Souza"}, {"timezone", -10800}});
    janela.isLogado = true;
    janela.resize(360, 640);
    janela.show();
    QCoreApplication::processEvents();

    // The page, from the gateway's reply to the painted rows.
    std::vector<double> paginas;
    platform::RecordList *lista = nullptr;
    for (int vez = 0; vez < vezes; ++vez) {
        platform::ViewNavigator *nav = janela.navigator();
        nav->popAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        respondeuNs = 0;
        if (!nav->pushView(QStringLiteral("RecadosView"))) {
            std::fprintf(stderr, "no notes list\n");
            return 1;
        }
        lista = janela.activeView()->findChild<platform::RecordList *>(QStringLiteral("rptRecados"));
        app.espera(lista, Notas);
        if (!ate([&app] { return app.pintadoNs() != 0; })) {
            std::fprintf(stderr, "the page of notes was never shown\n");
            return 1;
        }
        paginas.push_back(double(app.pintadoNs() - respondeuNs) / 1e6);
    }

    // The client's own decoding of the same reply: the sealed bytes unsealed and parsed.
    const platform::Result<platform::Envelope> envelope = platform::Envelope::fromSettings();
    std::vector<double> decodificacoes;
    qsizetype tamanho = 0;
    if (envelope) {
        const QByteArray selado
            = envelope.value().seal(Value::record({{"data", resposta}, {"sincronia", 0}, {"timezone", -10800}}));
        tamanho = selado.size();
        for (int vez = 0; vez < vezes; ++vez) {
            QElapsedTimer t;
            t.start();
            const platform::Result<Value> aberto = envelope.value().unseal(selado);
            decodificacoes.push_back(double(t.nsecsElapsed()) / 1e6);
            if (!aberto) {
                std::fprintf(stderr, "the sealed page does not open\n");
                return 1;
            }
        }
    }

    // The list scrolled down as a quick finger does, about 40 rows a second at 60 frames a second, each frame's
    // repaint of the whole view timed; every row is drawn for the first time when it comes in.
    // The rows of a long page are laid out a batch at a time after the first frame; the scroll starts once all are.
    QScrollBar *laidOut = lista->verticalScrollBar();
    QElapsedTimer parado;
    parado.start();
    int ultimoMaximo = -1;
    qint64 dispostoNs = 0;
    ate([&] {
        if (laidOut->maximum() != ultimoMaximo) {
            ultimoMaximo = laidOut->maximum();
            dispostoNs = relogio.nsecsElapsed();
            parado.restart();
        }
        return parado.elapsed() > 300;
    });
    const double disposto = double(dispostoNs - respondeuNs) / 1e6;
    QScrollBar *barra = lista->verticalScrollBar();
    const int passo = 80;
    std::vector<double> quadros;
    for (int valor = 0; valor <= barra->maximum(); valor += passo) {
        QElapsedTimer t;
        t.start();
        barra->setValue(valor);
        lista->viewport()->repaint();
        quadros.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    const Numeros p = numeros(paginas);
    const Numeros d = numeros(decodificacoes);
    const Numeros q = numeros(quadros);
    std::printf("\nNotes list (Release, %s, %d notes on loopback)\n", qgetenv("QT_QPA_PLATFORM").constData(), Notas);
    std::printf("  reply to the page shown              median %6.2f ms  (min %.2f, max %.2f, %d runs)   aim < 50 ms\n",
                p.mediana, p.minimo, p.maximo, vezes);
    std::printf("    of which unsealing and parsing     median %6.2f ms  (%lld sealed bytes)\n", d.mediana,
                qlonglong(tamanho));
    std::printf("    the rest laid out meanwhile, by     %6.2f ms  (%d px of rows)\n", disposto,
                laidOut->maximum() + lista->viewport()->height());
    std::printf(
        "  a scroll frame repainted             median %6.2f ms  (p95 %.2f, max %.2f, %zu frames)   aim < 16 ms\n",
        q.mediana, q.p95, q.maximo, quadros.size());

    janela.navigator()->popAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::CredentialStore::setInstance(nullptr);
    return p.mediana < 50 && q.p95 < 16 ? 0 : 1;
}
