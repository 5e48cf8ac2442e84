#include "platform/wire/Settings.h"

#include "platform/wire/BuildSettings.h"

#include <QByteArray>

#include <climits>

namespace platform::settings {

namespace {

QString fromEnvironment(const char *name, const char *buildValue)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString::fromUtf8(buildValue) : QString::fromUtf8(value);
}

qint64 numberFromEnvironment(const char *name, qint64 buildValue)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 ? value : buildValue;
}

} // namespace

QString gatewayKeyText()
{
    return fromEnvironment("KORVANA_GATEWAY_KEY", build::GatewayKey);
}

QString defaultGateway()
{
    return fromEnvironment("KORVANA_GATEWAY", build::DefaultGateway);
}

QString developmentGateway()
{
    return fromEnvironment("KORVANA_GATEWAY", build::DevGateway);
}

QString versionIos()
{
    return QString::fromUtf8(build::VersionIos);
}

QString versionAndroid()
{
    return QString::fromUtf8(build::VersionAndroid);
}

QString pushServicesFile()
{
    return fromEnvironment("KORVANA_PUSH_SERVICES_FILE", build::PushServicesFile);
}

int transferTimeoutMs()
{
    return int(numberFromEnvironment("KORVANA_TRANSFER_TIMEOUT_MS", build::TransferTimeoutMs));
}

int callDeadlineMs()
{
    return int(qMin<qint64>(numberFromEnvironment("KORVANA_CALL_DEADLINE_MS", build::CallDeadlineMs), INT_MAX));
}

qint64 inflateCap()
{
    return numberFromEnvironment("KORVANA_INFLATE_CAP", build::InflateCap);
}

} // namespace platform::settings
