#include "platform/device/PushService.h"

#include "platform/device/LocalPushService.h"

#include <QPointer>

namespace platform {

const QString PushService::InviteCategory = QStringLiteral("INVITE_CATEGORY");

namespace {

QPointer<PushService> s_installed;

QList<PushService::Category> inviteCategories()
{
    return {{PushService::InviteCategory,
             {{QStringLiteral("Accept"), QStringLiteral("ACCEPT_IDENTIFIER"), false},
              {QStringLiteral("Delete"), QStringLiteral("DELETE_IDENTIFIER"), true}}}};
}

} // namespace

PushService::PushService(QObject *parent)
    : QObject(parent)
{ }

PushService::Setup PushService::apnsSetup()
{
    return {Kind::Apns, std::nullopt, true, inviteCategories(), {}};
}

PushService::Setup PushService::fcmSetup()
{
    return {
        Kind::Fcm, false, true, inviteCategories(), {{QStringLiteral("test_channel"), QStringLiteral("Test Channel")}}};
}

PushService &PushService::instance()
{
    if (s_installed)
        return *s_installed;
    static LocalPushService local;
    return local;
}

void PushService::setInstance(PushService *service)
{
    s_installed = service;
}

} // namespace platform
