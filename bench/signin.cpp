// What the user waits for at the door: the time from launch to the first painted frame of the sign-in view, and
// from the press of "Entrar" to the main menu on the screen, beside the two gateway round trips the sign-in needs.
// Not a test: scripts/bench runs it in a Release build against the local gateway on loopback and prints the
// figures.
//
//   korvana_bench_signin --first-frame --launched-at NS       one launch: ms from NS (CLOCK_REALTIME) and from main()
//   korvana_bench_signin --signin --gateway URL --email E --password P --sigla S [--runs N] [--shots DIR]
//
// The splash's mandated 2000 ms are left out: the window is shown as soon as the start-up is done. The credential
// store is the in-memory one, so that the keychain's own latency (the platform's) stays out of the figures.

#include "AparelhoDeBancada.h"
#include "comum/AMF.h"
#include "controls/Button.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

qint64 realtimeNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Tells when a frame holding a given view has been painted: a paint event of the view or of a widget inside it marks
// it, and the outermost event delivery around it (the window's update, which also flushes the frame) completes it.
class Aplicacao : public QApplication
{
public:
    using QApplication::QApplication;

    void espera(const QWidget *alvo)
    {
        m_alvo = alvo;
        m_pintou = false;
        m_pronto = false;
    }
    bool pronto() const { return m_pronto; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        // The network's own threads deliver events here too; only the app's thread paints.
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        // The view, or what it holds: a view whose content covers it whole is not painted itself.
        if (event->type() == QEvent::Paint && m_alvo) {
            const auto *widget = qobject_cast<const QWidget *>(receiver);
            if (widget && (widget == m_alvo || m_alvo->isAncestorOf(widget)))
                m_pintou = true;
        }
        ++m_profundidade;
        const bool resultado = QApplication::notify(receiver, event);
        if (--m_profundidade == 0 && m_pintou)
            m_pronto = true;
        return resultado;
    }

private:
    QPointer<const QWidget> m_alvo;
    bool m_pintou = false;
    bool m_pronto = false;
    int m_profundidade = 0;
};

Aplicacao *aplicacao()
{
    return static_cast<Aplicacao *>(QCoreApplication::instance());
}

// Runs the event loop until the condition holds; false after the time-out. The loop sleeps until an event comes
// (a time limit on processEvents() would drop the wait and spin a core); a slow timer wakes it to look at the clock.
template<typename Condicao>
bool ate(Condicao condicao, int timeoutMs = 10000)
{
    QElapsedTimer relogio;
    relogio.start();
    QTimer despertador;
    despertador.start(50);
    while (!condicao()) {
        if (relogio.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

double mediana(std::vector<double> valores)
{
    if (valores.empty())
        return 0;
    std::sort(valores.begin(), valores.end());
    const size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

int primeiroQuadro(qint64 lancadoNs, qint64 mainNs)
{
    const AparelhoDeBancada aparelho;
    korvana::KorvanaMobile janela;
    janela.start();
    aplicacao()->espera(janela.activeView());
    janela.show();
    if (!ate([] { return aplicacao()->pronto(); })) {
        std::fprintf(stderr, "the sign-in view was never painted\n");
        return 1;
    }
    const qint64 agora = realtimeNs();
    std::printf("first-frame-ms %.1f %.1f\n", lancadoNs > 0 ? (agora - lancadoNs) / 1e6 : -1.0, (agora - mainNs) / 1e6);
    return 0;
}

struct Conta
{
    QString gateway, email, senha, sigla;
};

int entrada(const Conta &conta, int vezes, const QString &fotos)
{
    qputenv("KORVANA_GATEWAY", conta.gateway.toUtf8());
    std::vector<double> ateMenu;
    std::vector<double> idasEVoltas;
    for (int vez = 0; vez < vezes; ++vez) {
        const AparelhoDeBancada aparelho; // a phone, so that the views are laid out at its sizes
        auto janela = std::make_unique<korvana::KorvanaMobile>();
        janela->start();
        platform::View *login = janela->activeView();
        aplicacao()->espera(login);
        janela->show();
        if (!ate([] { return aplicacao()->pronto(); })) {
            std::fprintf(stderr, "the sign-in view was never painted\n");
            return 1;
        }
        if (vez == 0 && !fotos.isEmpty())
            login->grab().save(fotos + QStringLiteral("/login.png"));
        login->findChild<QLineEdit *>(QStringLiteral("edtEmail"))->setText(conta.email);
        login->findChild<QLineEdit *>(QStringLiteral("edtSenha"))->setText(conta.senha);
        login->findChild<QLineEdit *>(QStringLiteral("edtSigla"))->setText(conta.sigla);

        // From the press to the first frame that shows the main menu.
        QMetaObject::Connection ligacao = QObject::connect(
            janela->navigator(), &platform::ViewNavigator::activeViewChanged, janela.get(), [](platform::View *view) {
                if (view && view->className() == QLatin1StringView("MenuView"))
                    aplicacao()->espera(view);
            });
        aplicacao()->espera(nullptr);
        QElapsedTimer relogio;
        relogio.start();
        login->findChild<controls::Button *>(QStringLiteral("btnEntrar"))->click();
        if (!ate([] { return aplicacao()->pronto(); })) {
            std::fprintf(stderr, "the main menu never came (is the gateway's demo account the one given?)\n");
            return 1;
        }
        ateMenu.push_back(relogio.nsecsElapsed() / 1e6);
        QObject::disconnect(ligacao);
        if (vez == 0 && !fotos.isEmpty())
            janela->activeView()->grab().save(fotos + QStringLiteral("/menu.png"));

        // Two requests one after the other, as the sign-in's two calls are.
        int respostas = 0;
        relogio.restart();
        const auto segunda = [&respostas](const platform::Value &) {
            ++respostas;
        };
        comum::AMF::send(janela.get(), QStringLiteral("login"), QStringLiteral("getDominio"),
                         [&](const platform::Value &) {
                             ++respostas;
                             comum::AMF::send(janela.get(), QStringLiteral("login"), QStringLiteral("getDominio"),
                                              segunda, platform::Value::record(), {.showWait = false});
                         },
                         platform::Value::record(), {.showWait = false});
        if (!ate([&respostas] { return respostas == 2; })) {
            std::fprintf(stderr, "the round trips did not end\n");
            return 1;
        }
        idasEVoltas.push_back(relogio.nsecsElapsed() / 1e6);

        // The photo walk of this sign-in ends before the next run starts.
        ate([&janela] { return janela->cacheFotos->emAndamento() == 0 && comum::AMF::emAndamento() == 0; });
        janela.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The first sign-in of the process runs cold (the code, the looks, the network stack are met for the first
    // time); the median is of the warm ones after it.
    const double frio = ateMenu.front();
    const std::vector<double> quentes = ateMenu.size() > 1 ? std::vector<double>(ateMenu.begin() + 1, ateMenu.end())
                                                           : ateMenu;
    const double menu = mediana(quentes);
    const double rt = mediana(idasEVoltas);
    std::printf("signin-ms %.1f roundtrips-ms %.1f own-ms %.1f runs %d min %.1f max %.1f cold-ms %.1f\n", menu, rt,
                menu - rt, int(quentes.size()), *std::min_element(quentes.begin(), quentes.end()),
                *std::max_element(quentes.begin(), quentes.end()), frio);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 mainNs = realtimeNs();
    Aplicacao app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Korvana"));
    QCoreApplication::setApplicationName(QStringLiteral("KorvanaMobile"));

    QCommandLineParser parser;
    const QCommandLineOption primeiro(QStringLiteral("first-frame"));
    const QCommandLineOption lancado(QStringLiteral("launched-at"), QString(), QStringLiteral("NS"));
    const QCommandLineOption signin(QStringLiteral("signin"));
    const QCommandLineOption gateway(QStringLiteral("gateway"), QString(), QStringLiteral("URL"));
    const QCommandLineOption email(QStringLiteral("email"), QString(), QStringLiteral("E"));
    const QCommandLineOption senha(QStringLiteral("password"), QString(), QStringLiteral("P"));
    const QCommandLineOption sigla(QStringLiteral("sigla"), QString(), QStringLiteral("S"));
    const QCommandLineOption vezes(QStringLiteral("runs"), QString(), QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption fotos(QStringLiteral("shots"), QString(), QStringLiteral("DIR"));
    parser.addOptions({primeiro, lancado, signin, gateway, email, senha, sigla, vezes, fotos});
    parser.process(app);

    if (parser.isSet(primeiro))
        return primeiroQuadro(parser.value(lancado).toLongLong(), mainNs);
    if (parser.isSet(signin))
        return entrada({parser.value(gateway), parser.value(email), parser.value(senha), parser.value(sigla)},
                       qMax(1, parser.value(vezes).toInt()), parser.value(fotos));
    std::fprintf(stderr, "korvana_bench_signin: --first-frame or --signin\n");
    return 2;
}
