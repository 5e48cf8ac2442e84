#include "platform/device/Screen.h"
#include "platform/shell/ActionBar.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

#include <QApplication>
#include <QScreen>
#include <QtTest/QtTest>

namespace {

class TitledView : public platform::View
{
public:
    TitledView() { setTitle(QStringLiteral("Title")); }
};

} // namespace

// The app is laid out in units of a 160 dpi screen and the toolkit maps them to the device's pixels. This runs
// the app on a screen of twice that density: the layout must not change, only the pixels under it.
class TestDensity : public QObject
{
    Q_OBJECT

private slots:
    void theLayoutKeepsItsUnitsOnADenserScreen()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        QCOMPARE(platform::Screen::resolution(), screen->size() * 2);

        platform::Screen::setMetrics({QSize(720, 1280), 320});
        platform::NavigatorApplication app;
        app.navigator()->registry().registerView<TitledView>("Titled");
        app.setFirstView("Titled");
        app.start();
        app.resize(platform::Screen::windowSize(platform::Screen::metrics()));
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app));
        QCOMPARE(app.size(), QSize(360, 640));
        QCOMPARE(app.actionBar()->height(), app.actionBar()->barHeight());
        QCOMPARE(app.actionBar()->barHeight(), 60);

        const QPixmap shown = app.grab();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), QSize(720, 1280));
        platform::Screen::resetMetrics();
    }
};

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_density.moc"
