#include "korvana/KorvanaMobile.h"
#include "korvana/mySplashScreen.h"

#include "platform/device/Device.h"
#include "platform/device/Screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSplashScreen>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Korvana"));
    QCoreApplication::setApplicationName(QStringLiteral("KorvanaMobile"));

    QElapsedTimer desdeOInicio;
    desdeOInicio.start();
    // On a desktop the window is the device: the tablet test and the layouts follow the device it stands in for.
    QSize tamanhoJanela = platform::NavigatorApplication::phoneSize();
    if (platform::Device::platform() == platform::Device::Platform::Other) {
        const platform::Screen::Metrics aparelho = platform::Screen::desktopDevice();
        platform::Screen::setMetrics(aparelho);
        tamanhoJanela = platform::Screen::windowSize(aparelho);
    }
    const korvana::mySplashScreen escolha;
    QSplashScreen splash(escolha.pixmap(tamanhoJanela));
    splash.show();
    app.processEvents();

    // Start-up and the first view are made behind the splash; the window shows once the splash has stood its
    // time, without holding the event loop.
    korvana::KorvanaMobile janela;
    janela.resize(tamanhoJanela);
    janela.start();
    const qint64 resta = qMax<qint64>(0, korvana::mySplashScreen::tempoMinimoMs - desdeOInicio.elapsed());
    QTimer::singleShot(resta, &janela, [&janela, &splash] {
        janela.show();
        splash.finish(&janela);
    });
    return app.exec();
}
