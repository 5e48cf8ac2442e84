#include "platform/device/LocalPushService.h"
#include "platform/device/PushService.h"

#include "support/ValueTestUtils.h"

#include <QSignalSpy>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

using platform::LocalPushService;
using platform::PushService;
using platform::Value;

Q_DECLARE_METATYPE(std::function<void(LocalPushService &)>)

class TestPush : public QObject
{
    Q_OBJECT

private slots:
    void eventsReachListeners_data()
    {
        QTest::addColumn<std::function<void(LocalPushService &)>>("report");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariant>("argument");
        using Report = std::function<void(LocalPushService &)>;
        const Value payload = testutil::json(R"({"aps": {"alert": "Nova notificação"}, "codigo": 7})");
        QTest::newRow("registering") << Report([](LocalPushService &s) { s.emitRegistering(); })
                                     << QByteArray(SIGNAL(registering())) << QVariant();
        QTest::newRow("token") << Report([](LocalPushService &s) { s.emitToken("abc123"); })
                               << QByteArray(SIGNAL(tokenReceived(QString))) << QVariant("abc123");
        QTest::newRow("registration failed") << Report([](LocalPushService &s) { s.emitRegistrationFailed("refused"); })
                                             << QByteArray(SIGNAL(registrationFailed(QString))) << QVariant("refused");
        QTest::newRow("error") << Report([](LocalPushService &s) { s.emitError("no network"); })
                               << QByteArray(SIGNAL(pushError(QString))) << QVariant("no network");
        QTest::newRow("received") << Report([payload](LocalPushService &s) { s.emitReceived(payload); })
                                  << QByteArray(SIGNAL(notificationReceived(platform::Value)))
                                  << QVariant::fromValue(payload);
        QTest::newRow("selected") << Report([payload](LocalPushService &s) { s.emitSelected(payload); })
                                  << QByteArray(SIGNAL(notificationSelected(platform::Value)))
                                  << QVariant::fromValue(payload);
    }

    // Each reported event reaches listeners of the app's service, through the abstract interface, and no other
    // event is reported with it.
    void eventsReachListeners()
    {
        QFETCH(std::function<void(LocalPushService &)>, report);
        QFETCH(QByteArray, signal);
        QFETCH(QVariant, argument);

        LocalPushService local;
        PushService::setInstance(&local);
        PushService &service = PushService::instance();
        const QList<QByteArray> all = {SIGNAL(registering()),
                                       SIGNAL(tokenReceived(QString)),
                                       SIGNAL(registrationFailed(QString)),
                                       SIGNAL(pushError(QString)),
                                       SIGNAL(notificationReceived(platform::Value)),
                                       SIGNAL(notificationSelected(platform::Value)),
                                       SIGNAL(authorisationChanged(platform::PushService::Authorisation))};
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const QByteArray &each : all)
            spies.push_back(std::make_unique<QSignalSpy>(&service, each.constData()));

        report(local);
        for (qsizetype i = 0; i < all.size(); ++i) {
            QSignalSpy &spy = *spies[i];
            QVERIFY(spy.isValid());
            QCOMPARE(spy.size(), all[i] == signal ? 1 : 0);
        }
        const QList<QVariant> arguments = spies[all.indexOf(signal)]->first();
        if (!argument.isValid()) {
            QVERIFY(arguments.isEmpty());
        } else if (argument.userType() == qMetaTypeId<Value>()) {
            const Value got = arguments.value(0).value<Value>();
            QVERIFY(got.isSame(argument.value<Value>())); // the record itself, shared
        } else {
            QCOMPARE(arguments.value(0), argument);
        }
        PushService::setInstance(nullptr);
    }

    void asksAreKeptForTheTest()
    {
        LocalPushService service;
        QSignalSpy changed(&service, &PushService::authorisationChanged);
        service.setup(PushService::fcmSetup());
        service.registerDevice();
        service.requestAuthorisation();
        service.registerDevice();
        QCOMPARE(service.setups().size(), 1);
        const PushService::Setup &setup = service.setups().first();
        QCOMPARE(setup.kind, PushService::Kind::Fcm);
        QCOMPARE(setup.categories.first().identifier, QString("INVITE_CATEGORY"));
        QCOMPARE(service.registrations(), 2);
        QCOMPARE(service.authorisationRequests(), 1);
        QCOMPARE(service.authorisationStatus(), PushService::Authorisation::NotDetermined);
        QCOMPARE(changed.size(), 0); // asking answers nothing by itself

        service.setAuthorisationStatus(PushService::Authorisation::Authorised);
        service.setAuthorisationStatus(PushService::Authorisation::Authorised);
        QCOMPARE(changed.size(), 1); // only a change is an event
        QCOMPARE(changed.first().first().value<PushService::Authorisation>(), PushService::Authorisation::Authorised);
        QCOMPARE(service.authorisationStatus(), PushService::Authorisation::Authorised);
    }

    // The set-up the app gives each service: one category with its two actions in order, the second destructive;
    // FCM also gets its channel and sandbox mode off, APNS leaves the sandbox mode to the platform.
    void setupsOfTheServices()
    {
        const PushService::Setup apns = PushService::apnsSetup();
        const PushService::Setup fcm = PushService::fcmSetup();
        const QList<PushService::Category> categories
            = {{"INVITE_CATEGORY", {{"Accept", "ACCEPT_IDENTIFIER", false}, {"Delete", "DELETE_IDENTIFIER", true}}}};
        QCOMPARE(apns.kind, PushService::Kind::Apns);
        QVERIFY(!apns.sandboxMode.has_value());
        QVERIFY(apns.showWhileActive);
        QVERIFY(apns.categories == categories);
        QVERIFY(apns.channels.isEmpty());
        QCOMPARE(fcm.kind, PushService::Kind::Fcm);
        QCOMPARE(fcm.sandboxMode, std::optional<bool>(false));
        QVERIFY(fcm.showWhileActive);
        QVERIFY(fcm.categories == categories);
        QVERIFY(fcm.channels == QList<PushService::Channel>({{"test_channel", "Test Channel"}}));
    }

    void theAppsServiceDefaultsToNoPushSupport()
    {
        PushService &fallback = PushService::instance();
        QVERIFY(!fallback.isSupported()); // a desktop has no push service
        {
            LocalPushService local;
            local.setSupported(true);
            PushService::setInstance(&local);
            QCOMPARE(&PushService::instance(), &local);
            QVERIFY(PushService::instance().isSupported());
        }
        // A service destroyed while installed is not used afterwards.
        QCOMPARE(&PushService::instance(), &fallback);
    }
};

QTEST_MAIN(TestPush)
#include "tst_push.moc"
