#pragma once

#include "platform/wire/Result.h"
#include "platform/wire/Value.h"
#include "testgateway/TestGateway.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace testgateway {

namespace handlers {
class FormulariosDemo;
}

// The demo data set of the standalone gateway: one file per method, named <folder>.<metodo>.json, read once at
// start. A file holds one reply or a list of them; the first whose "when" matches the request answers:
//
//   [
//     {"when": {"email": "bloqueado@exemplo.com.br"}, "error": {"error": true, "errno": -1000, "msg": "..."}},
//     {"data": {...}, "sincronia": 0, "sincroniaAmazon": 0, "timezone": -10800}
//   ]
//
// A reply is "data" (with the optional clock members), "error" (the error record sent as data) or "fault" (a
// remoting fault object). "when" compares request fields loosely, as the server does; a reply without it always
// matches. The text ${port} anywhere in a file stands for the port the gateway listens on.
class DemoData
{
public:
    static platform::Result<DemoData> load(const QString &folder, quint16 port);

    testutil::GatewayReply answer(const platform::Value &request) const;
    // The same, the matching reply record first handed to `adjust` as a copy of its own: for a handler that answers
    // as the data set does, with a few members changed.
    testutil::GatewayReply answer(const platform::Value &request,
                                  const std::function<void(platform::Value &reply)> &adjust) const;
    qsizetype methodCount() const { return m_replies.size(); }

    // The company-defined forms and their records, which the handlers of several folders share; made on first use.
    // Copies of a data set share it.
    handlers::FormulariosDemo &formularios() const;

private:
    QHash<QString, platform::Value> m_replies; // folder.metodo -> list of replies
    mutable std::shared_ptr<handlers::FormulariosDemo> m_formularios;
};

} // namespace testgateway
