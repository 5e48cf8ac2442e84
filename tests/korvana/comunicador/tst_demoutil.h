#pragma once

// The sign-in of the chat tests that run against the demo gateway.

#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Value.h"
#include "support/DemoAccount.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest/QtTest>

namespace chatteste {

// Signs in with the demo account from the sign-in view on screen; true once the main menu shows.
inline bool entraComContaDemo(korvana::KorvanaMobile &app, QString email = QString())
{
    const testutil::DemoAccount conta = testutil::demoAccount();
    if (email.isEmpty())
        email = conta.email;
    auto *login = dynamic_cast<korvana::Login *>(app.navigator()->activeView());
    if (!login)
        return false;
    login->findChild<QLineEdit *>("edtEmail")->setText(email);
    login->findChild<QLineEdit *>("edtSigla")->setText(conta.sigla);
    login->pblLoginSistema(platform::Value::record({{"email", email}, {"senha", conta.senhaMd5}}));
    return QTest::qWaitFor(
        [&] { return app.navigator()->classNames() == QStringList({"Login", "MenuView"}); });
}

} // namespace chatteste
