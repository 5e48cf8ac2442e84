#include "platform/device/AppLifecycle.h"
#include "platform/device/CoreExtension.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProperties.h"
#include "platform/device/Screen.h"
#include "platform/shell/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>
#include <QSysInfo>
#include <QtTest/QtTest>

using platform::Device;
using platform::DeviceProperties;
using platform::Screen;

class TestDevice : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Screen::resetMetrics();
        Device::setPlatform(std::nullopt);
        Device::setClock({});
        DeviceProperties::setSupported(std::nullopt);
        DeviceProperties::setDeviceName(std::nullopt);
        DeviceProperties::setImei(std::nullopt);
        qunsetenv("KORVANA_PLATFORM");
    }

    void tabletTest_data()
    {
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<bool>("tablet");
        QTest::newRow("1200x1920 at 320 dpi, 7.08 in") << QSize(1200, 1920) << 320.0 << true;
        QTest::newRow("1200x1920 at 330 dpi, 6.86 in") << QSize(1200, 1920) << 330.0 << false;
        QTest::newRow("exactly 7 in") << QSize(420, 560) << 100.0 << true;
        QTest::newRow("exactly 7 in, landscape") << QSize(1344, 1008) << 240.0 << true;
        QTest::newRow("just under 7 in") << QSize(419, 560) << 100.0 << false;
        QTest::newRow("phone 1080x1920 at 480 dpi") << QSize(1080, 1920) << 480.0 << false;
        QTest::newRow("no dpi reported") << QSize(1200, 1920) << 0.0 << false;
    }

    void tabletTest()
    {
        QFETCH(QSize, resolution);
        QFETCH(double, dpi);
        QFETCH(bool, tablet);
        QCOMPARE(Screen::isTablet({resolution, dpi}), tablet);
        // The current screen answers by the same rule once its metrics are set.
        Screen::setMetrics({resolution, dpi});
        QCOMPARE(Screen::isTablet(), tablet);
        QCOMPARE(Screen::resolution(), resolution);
    }

    void diagonalAndOrientation()
    {
        QCOMPARE(Screen::diagonalInches({QSize(420, 560), 100}), 7.0);
        Screen::setMetrics({QSize(1200, 1920), 320});
        QCOMPARE(Screen::orientation(), Screen::Orientation::Portrait);
        Screen::setMetrics({QSize(1920, 1200), 320});
        QCOMPARE(Screen::orientation(), Screen::Orientation::Landscape);
        Screen::resetMetrics();
        QVERIFY(Screen::dpi() > 0); // the offscreen screen reports real metrics
    }

    // A desktop run stands in for a phone unless KORVANA_SCREEN names another device; its window shows that device
    // at 160 dpi.
    void desktopDevice_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QSize>("window");
        QTest::newRow("unset") << QByteArray() << QSize(360, 640) << false << QSize(360, 640);
        QTest::newRow("tablet") << QByteArray("800x1280@160") << QSize(800, 1280) << true << QSize(800, 1280);
        QTest::newRow("dense phone") << QByteArray(" 1080 x 1920 @ 480 ") << QSize(1080, 1920) << false
                                     << QSize(360, 640);
        QTest::newRow("unreadable") << QByteArray("big") << QSize(360, 640) << false << QSize(360, 640);
        QTest::newRow("no dpi") << QByteArray("800x1280@0") << QSize(360, 640) << false << QSize(360, 640);
    }
    void desktopDevice()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QSize, resolution);
        QFETCH(bool, tablet);
        QFETCH(QSize, window);
        qputenv("KORVANA_SCREEN", setting);
        const Screen::Metrics device = Screen::desktopDevice();
        qunsetenv("KORVANA_SCREEN");
        QCOMPARE(device.resolution, resolution);
        QCOMPARE(Screen::isTablet(device), tablet);
        QCOMPARE(Screen::windowSize(device), window);
    }

    void platformKind_data()
    {
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<int>("kind");
        QTest::newRow("unset") << QByteArray() << int(Device::Platform::Other);
        QTest::newRow("ios") << QByteArray("ios") << int(Device::Platform::Ios);
        QTest::newRow("Android, any case") << QByteArray(" Android ") << int(Device::Platform::Android);
        QTest::newRow("other") << QByteArray("other") << int(Device::Platform::Other);
        QTest::newRow("unknown word") << QByteArray("windows") << int(Device::Platform::Other);
    }

    void platformKind()
    {
        QFETCH(QByteArray, environment);
        QFETCH(int, kind);
        if (!environment.isNull())
            qputenv("KORVANA_PLATFORM", environment);
        QCOMPARE(int(Device::platform()), kind);
    }

    void platformSetInCodeWins()
    {
        qputenv("KORVANA_PLATFORM", "android");
        Device::setPlatform(Device::Platform::Ios);
        QCOMPARE(Device::platform(), Device::Platform::Ios);
        QCOMPARE(Device::platformName(Device::platform()), QString("ios"));
        Device::setPlatform(std::nullopt);
        QCOMPARE(Device::platform(), Device::Platform::Android);
    }

    void deviceClockCanBeReplaced()
    {
        Device::setClock([] { return qint64(10900); });
        QCOMPARE(Device::clockMs(), 10900);
        Device::setClock({});
        QVERIFY(qAbs(Device::clockMs() - QDateTime::currentMSecsSinceEpoch()) < 5000);
    }

    void devicePropertiesOfADesktop()
    {
        QVERIFY(DeviceProperties::isSupported());
        QVERIFY(!QSysInfo::machineHostName().isEmpty());
        QCOMPARE(DeviceProperties::deviceName(), QSysInfo::machineHostName());
        QCOMPARE(DeviceProperties::imei(), QString(""));
        Device::setPlatform(Device::Platform::Android);
        QCOMPARE(DeviceProperties::platform(), Device::Platform::Android);
    }

    void devicePropertiesSetByATest()
    {
        DeviceProperties::setDeviceName(QString("iPhone de Ana"));
        DeviceProperties::setImei(QString("356938035643809"));
        QCOMPARE(DeviceProperties::deviceName(), QString("iPhone de Ana"));
        QCOMPARE(DeviceProperties::imei(), QString("356938035643809"));
        // A device without the extension gives nothing.
        DeviceProperties::setSupported(false);
        QVERIFY(!DeviceProperties::isSupported());
        QCOMPARE(DeviceProperties::deviceName(), QString());
        QCOMPARE(DeviceProperties::imei(), QString());
        DeviceProperties::setSupported(std::nullopt);
        DeviceProperties::setDeviceName(std::nullopt);
        QCOMPARE(DeviceProperties::deviceName(), QSysInfo::machineHostName());
    }

    void activationAndCoreExtension()
    {
        platform::AppLifecycle lifecycle;
        QSignalSpy activated(&lifecycle, &platform::AppLifecycle::activated);
        lifecycle.notifyActivated();
        QCOMPARE(activated.size(), 1);

        platform::CoreExtension::initialize();
        QVERIFY(platform::CoreExtension::isInitialized());
    }

    void robotoIsEmbedded()
    {
        QVERIFY(platform::Fonts::load());
        QVERIFY(platform::Fonts::load()); // again: nothing new to do
        QVERIFY(QFontDatabase::families().contains(platform::Fonts::family()));
        const QFont bold = platform::Fonts::font(18, true);
        QCOMPARE(bold.pixelSize(), 18);
        QCOMPARE(QFontInfo(bold).family(), QString("Roboto"));
        QVERIFY(QFontInfo(bold).bold());
        QVERIFY(!QFontInfo(platform::Fonts::font(14)).bold());
    }
};

QTEST_MAIN(TestDevice)
#include "tst_device.moc"
