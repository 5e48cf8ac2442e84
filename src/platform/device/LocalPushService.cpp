#include "platform/device/LocalPushService.h"

namespace platform {

LocalPushService::LocalPushService(QObject *parent)
    : PushService(parent)
{ }

void LocalPushService::setup(const Setup &setup)
{
    m_setups.append(setup);
}

void LocalPushService::requestAuthorisation()
{
    ++m_authorisationRequests;
}

void LocalPushService::registerDevice()
{
    ++m_registrations;
}

void LocalPushService::setAuthorisationStatus(Authorisation status)
{
    if (status == m_authorisation)
        return;
    m_authorisation = status;
    emit authorisationChanged(status);
}

} // namespace platform
