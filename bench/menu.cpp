// What the idle main menu costs while every module tile blinks: the process's CPU time over a fixed wall time,
// as a share of one core. Not a test: scripts/bench runs it in a Release build and prints the figure.
//
//   korvana_bench_menu [--seconds N]      N seconds measured (20 by default), after one second to settle

#include "AparelhoDeBancada.h"
#include "korvana/BlinkTimer.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/ModuleAlerts.h"
#include "korvana/Modulo.h"
#include "korvana/Modulos.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

double cpuSegundos()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

double paredeSegundos()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

void espera(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Korvana"));
    QCoreApplication::setApplicationName(QStringLiteral("KorvanaMobile"));
    QCommandLineParser parser;
    const QCommandLineOption segundos(QStringLiteral("seconds"), QString(), QStringLiteral("N"), QStringLiteral("20"));
    parser.addOption(segundos);
    parser.process(app);
    const int medidos = qMax(1, parser.value(segundos).toInt());

    const AparelhoDeBancada aparelho;
    korvana::KorvanaMobile janela;
    janela.start();
    // A user on the menu, with the blink timer of every module running. No gateway answers here, so the app is not
    // marked signed in: its activation would ask for notifications and lay the failure's box over the menu.
    janela.CodUsuarioLogado = platform::Value("51");
    janela.aUserLogged = platform::Value::record({{QStringLiteral("codusuario"), QStringLiteral("51")}});
    janela.resize(360, 640);
    janela.show();
    static_cast<void>(janela.navigator()->pushView(QStringLiteral("MenuView")));
    int piscando = 0;
    for (const korvana::Modulo *modulo : korvana::Modulos::todos()) {
        if (korvana::BlinkTimer *timer = janela.alertas().timer(modulo->nome)) {
            timer->start();
            ++piscando;
        }
    }
    espera(1000);

    const double cpu0 = cpuSegundos();
    const double parede0 = paredeSegundos();
    espera(medidos * 1000);
    const double cpu = cpuSegundos() - cpu0;
    const double parede = paredeSegundos() - parede0;
    std::printf("menu-blink-cpu-percent %.2f seconds %.1f timers %d\n", 100.0 * cpu / parede, parede, piscando);
    return 0;
}
