#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace testutil {

// How one call to a gateway ended.
struct GatewayOutcome
{
    QString kind; // "result", "fault", "status", "securityError", or "none" when nothing came in time
    platform::Value value; // the unsealed reply, the fault object, or the event
    QString error; // why the call failed, or why a result could not be unsealed
};

// Calls the gateway at url with one gateway job and runs the event loop until the call ends, for tests that look at
// a gateway rather than at the client.
GatewayOutcome callGateway(const QString &url, const platform::Value &request, int timeoutMs = 10000);

// A loopback port on which nothing listens at the moment of the call.
quint16 freePort();

} // namespace testutil
