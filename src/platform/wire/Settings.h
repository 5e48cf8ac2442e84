#pragma once

#include <QString>

namespace platform::settings {

// Deployment settings: the build's value (cmake/Settings.cmake), overridden at run time by the environment
// variable of the same name where one is given. Secrets among them are never logged.

QString gatewayKeyText();     // KORVANA_GATEWAY_KEY: base64 text of the envelope key
QString defaultGateway();     // KORVANA_GATEWAY: the central gateway (phones and tablets)
QString developmentGateway(); // KORVANA_GATEWAY: the local development gateway (desktop runs)
QString versionIos();
QString versionAndroid();
QString pushServicesFile();
int transferTimeoutMs(); // KORVANA_TRANSFER_TIMEOUT_MS
int callDeadlineMs();    // KORVANA_CALL_DEADLINE_MS: the most a whole gateway call or photo fetch may take
qint64 inflateCap();     // KORVANA_INFLATE_CAP

} // namespace platform::settings
