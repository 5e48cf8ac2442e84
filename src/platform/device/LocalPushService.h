#pragma once

#include "platform/device/PushService.h"

namespace platform {

// The push service of desktop runs and tests. It talks to no push network: it keeps what the app asked of it
// (set-ups, authorisation requests, registrations) and reports the events a test makes it report. Until told
// otherwise it says that the device has no push support, as a desktop has none, so the app takes that path.
class LocalPushService : public PushService
{
    Q_OBJECT

public:
    explicit LocalPushService(QObject *parent = nullptr);

    bool isSupported() const override { return m_supported; }
    void setup(const Setup &setup) override;
    Authorisation authorisationStatus() const override { return m_authorisation; }
    void requestAuthorisation() override;
    void registerDevice() override;

    void setSupported(bool supported) { m_supported = supported; }
    // Sets the status as the user's answer would, with authorisationChanged() when it changes.
    void setAuthorisationStatus(Authorisation status);

    // What the app asked, in order.
    const QList<Setup> &setups() const { return m_setups; }
    int authorisationRequests() const { return m_authorisationRequests; }
    int registrations() const { return m_registrations; }

    // The events, reported at once to the listeners.
    void emitRegistering() { emit registering(); }
    void emitToken(const QString &token) { emit tokenReceived(token); }
    void emitRegistrationFailed(const QString &reason) { emit registrationFailed(reason); }
    void emitError(const QString &message) { emit pushError(message); }
    void emitReceived(const Value &payload) { emit notificationReceived(payload); }
    void emitSelected(const Value &payload) { emit notificationSelected(payload); }

private:
    bool m_supported = false;
    Authorisation m_authorisation = Authorisation::NotDetermined;
    QList<Setup> m_setups;
    int m_authorisationRequests = 0;
    int m_registrations = 0;
};

} // namespace platform
