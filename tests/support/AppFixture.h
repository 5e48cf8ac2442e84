#pragma once

#include "platform/wire/Value.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace korvana {
class KorvanaMobile;
}
namespace platform {
class MemoryCredentialStore;
class View;
}

namespace testutil {

// A started application object for tests that go through the gateway client: the login store in a temporary
// folder, an in-memory credential store unless the test installed its own, the platform kind and device clock given by the test, and every request sent to `gateway`. Make one per
// test function; the destructor puts the platform settings back and lets deferred deletions run.
class AppFixture
{
public:
    explicit AppFixture(const QString &gateway);
    ~AppFixture();

    korvana::KorvanaMobile &app() { return *m_app; }

    // What a sign-in leaves in the session: user and company codes, language, zone, flags, and the profile.
    void signIn(const platform::Value &perfil
                = platform::Value::record({{"codusuario", "51"}, {"codgrupoacesso", 7}, {"apelido", "Ana"}}));

private:
    QTemporaryDir m_dir;
    std::unique_ptr<platform::MemoryCredentialStore> m_credenciais;
    std::unique_ptr<korvana::KorvanaMobile> m_app;
};

// A message box shown on a view: its text and its kind (1000 ... 1004, 0 for a kind without image).
struct Caixa
{
    QString texto;
    int tipo = 0;
};
QList<Caixa> caixas(const platform::View *view);

// The same data, whatever the order of the records' members: records and lists compared all the way down.
bool sameData(const platform::Value &a, const platform::Value &b);
// JSON with every record's members sorted by name, for comparisons that show what differs.
QByteArray canonicalJson(const platform::Value &value);

} // namespace testutil
