#pragma once

#include "platform/wire/Value.h"

#include <QHash>
#include <QList>
#include <QString>

namespace testutil {
class TestGateway;
}

namespace testgateway {

class DemoData;

namespace handlers {

// The company-defined forms of the demo account as the server holds them: their definitions (those of the sign-in
// profile and the fetchable ones) and their records, one store shared by every folder that reads or writes them
// (custom, formularios, clientes, ...), for as long as the gateway runs: `DemoData::formularios()`.
//
// Requests name tables, fields and values; a handler checks a name against the held definition before it uses it
// (`temCampo`) and compares values as data. Nothing of a definition or a request is run.
class FormulariosDemo
{
public:
    // {main, campos} of that form, or null when the server holds none.
    platform::Value definicao(const QString &formulario) const;
    // The form whose main.codform is that code ("" when none).
    QString formularioPorCodigo(const platform::Value &codform) const;
    // True when the form's definition holds a field of that name, or the name is its key or its table's own
    // column that every record carries (the key, "codunidade", "drscodusuariovinculado").
    bool temCampo(const QString &formulario, const QString &campo) const;
    // The name of the form's key field (main.campochave).
    QString chave(const QString &formulario) const;

    // The records of a form, in the order they were made.
    QList<platform::Value> &registros(const QString &formulario);
    // The record whose key equals `codigo` (loosely), or nullptr.
    platform::Value *registro(const QString &formulario, const platform::Value &codigo);
    // A new key for a record of that form.
    qint64 proximaChave(const QString &formulario);

private:
    friend class testgateway::DemoData;
    explicit FormulariosDemo(const DemoData &demo);

    QHash<QString, platform::Value> m_definicoes;
    QHash<QString, QList<platform::Value>> m_registros;
};

// The methods of the custom and formularios folders, one group of methods a file (DemoCustom*.cpp,
// DemoFormularios*.cpp), registered by handlers/custom.cpp and handlers/formularios.cpp.
void customValores(testutil::TestGateway &gateway, const DemoData &demo); // getValorCampos
void customGravacao(testutil::TestGateway &gateway, const DemoData &demo); // setCustom, updateCustomNovo
void customResultados(testutil::TestGateway &gateway, const DemoData &demo); // getResultados
void formulariosResultados(testutil::TestGateway &gateway, const DemoData &demo); // getResultados
void formulariosSeletor(testutil::TestGateway &gateway, const DemoData &demo); // getPesquisaComponent, getNomeComponent
void customUrl(testutil::TestGateway &gateway, const DemoData &demo); // the addresses of URL-filled fields

} // namespace handlers
} // namespace testgateway
