#pragma once

#include "platform/wire/Value.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace platform {

// What the app asks of the platform's push service (APNS on iOS, FCM on Android): set-up, authorisation and
// registration, and the events that follow. The real services read the push project's settings
// (settings::pushServicesFile()) themselves; a desktop has none of them and uses LocalPushService.
//
// A device token is an identifier of this device: it is handed to listeners and never logged.
class PushService : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Apns, Fcm };
    enum class Authorisation { Authorised, NotDetermined, Denied };
    Q_ENUM(Authorisation)

    struct Action
    {
        QString title;
        QString identifier;
        bool destructive = false;
        bool operator==(const Action &) const = default;
    };

    struct Category
    {
        QString identifier;
        QList<Action> actions;
        bool operator==(const Category &) const = default;
    };

    // A notification channel (Android).
    struct Channel
    {
        QString id;
        QString name;
        bool operator==(const Channel &) const = default;
    };

    struct Setup
    {
        Kind kind = Kind::Apns;
        std::optional<bool> sandboxMode; // absent: left to the platform
        bool showWhileActive = true; // notifications shown while the app is in front
        QList<Category> categories;
        QList<Channel> channels;
        bool operator==(const Setup &) const = default;
    };

    // The app's set-up for each service: the invitation category with its two actions, and on FCM its channel.
    static const QString InviteCategory;
    static Setup apnsSetup();
    static Setup fcmSetup();

    explicit PushService(QObject *parent = nullptr);

    virtual bool isSupported() const = 0;
    virtual void setup(const Setup &setup) = 0;
    virtual Authorisation authorisationStatus() const = 0;
    // Asks the user; the answer comes, if ever, as authorisationChanged().
    virtual void requestAuthorisation() = 0;
    // Asks for a device token; it comes as tokenReceived(), or registrationFailed() or pushError().
    virtual void registerDevice() = 0;

    // The app's service: the one installed, else a LocalPushService that reports no push support. The installed
    // service is not owned here; installing nullptr puts the default back.
    static PushService &instance();
    static void setInstance(PushService *service);

signals:
    void registering();
    void tokenReceived(const QString &token);
    void registrationFailed(const QString &reason);
    void pushError(const QString &message);
    // A notification arrived (payload: the notification's record).
    void notificationReceived(const platform::Value &payload);
    // The user selected a notification.
    void notificationSelected(const platform::Value &payload);
    void authorisationChanged(platform::PushService::Authorisation status);
};

} // namespace platform
