#pragma once

// Helpers of the task module's tests.

#include "korvana/KorvanaMobile.h"
#include "platform/shell/RecordList.h"
#include "platform/wire/Value.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QStringList>
#include <QtTest/QtTest>

namespace tarefasteste {

// The signed-in user of the tests, "51", with the co-workers the rows name and the members given (which replace
// those of the same name).
inline platform::Value perfil(const char *membros = "{}")
{
    platform::Value p = testutil::json(R"({
        "codusuario": "51", "codgrupoacesso": 7, "apelido": "Ana", "tf_codtipo": "1", "modulosnegados": "0",
        "modulos": {"modulos": 6}, "timezone": -10800, "sincronia": 0,
        "unidades": [{"codunidade": 1}, {"codunidade": 2}],
        "colaboradores": [
            {"codusuario": "51", "apelido": "Ana", "codgrupo": "3"},
            {"codusuario": "52", "apelido": "Bruno", "codgrupo": "3"},
            {"codusuario": 53, "apelido": "carla", "codgrupo": "4"},
            {"codusuario": "54", "apelido": "Diego", "codgrupo": "9"}
        ],
        "grupos": [{"codgrupo": "3", "nomegrupo": "Suporte"}, {"codgrupo": "4", "nomegrupo": "Comercial"}]
    })");
    const platform::Value extra = testutil::json(membros);
    for (const platform::Member &m : extra.members())
        p.set(m.key, m.value);
    return p;
}

// The fields a screen put in its request: the request as the gateway got it, without the common envelope but for
// the user's code, which every request carries.
inline platform::Value campos(const platform::Value &pedido)
{
    static const QStringList envelope
        = {"folder",   "metodo", "codgrupoacesso", "empresalogada", "horacliente", "ativo",
           "timezone", "idioma", "mobile",         "versaomobile",  "osmobile",    "requestnotgetalerta"};
    platform::Value resto = pedido.deepCopy();
    for (const QString &chave : envelope)
        resto.remove(chave);
    return resto;
}

// What every test function of the module starts from: the app shown, the user of perfil() signed in, and a gateway
// that answers every method the test does not script with the server's "nothing", so that the screens a test opens
// on its way find no data rather than an error.
inline bool inicia(korvana::KorvanaMobile &app, testutil::AppFixture &fx, testutil::TestGateway &gw)
{
    app.show();
    if (!QTest::qWaitForWindowExposed(&app))
        return false;
    fx.signIn(perfil());
    gw.setFallback(
        [](const platform::Value &) { return testutil::GatewayReply::success(testutil::json(R"({"vazio": true})")); });
    return true;
}

// Taps a row of a list.
inline bool toca(platform::RecordList *lista, int linha)
{
    QCoreApplication::processEvents(); // the rows are laid out
    const QRect area = lista->visualRect(lista->model()->index(linha, 0));
    if (!area.isValid())
        return false;
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, area.center());
    return true;
}

} // namespace tarefasteste
