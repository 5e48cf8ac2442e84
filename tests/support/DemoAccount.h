#pragma once

#include <QString>

namespace testutil {

// The demo account of the local gateway's demo data, as scripts/demo-account gives it to the person trying the app:
// the e-mail, the password and the company code, and the password's digest that the sign-in sends (the demo data
// keeps only the digest).
struct DemoAccount
{
    QString email;
    QString senha;
    QString sigla;
    QString senhaMd5;
    // The second user, of the same company and password, whose chat goes over the media server.
    QString emailMediaServer;
};

// Read from scripts/demo-account; fields it does not hold are empty.
DemoAccount demoAccount();

} // namespace testutil
