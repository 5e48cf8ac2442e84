#include "support/FormularioTeste.h"

#include "comum/formularios/Custom.h"
#include "support/ValueTestUtils.h"

#include <QHash>
#include <QSignalSpy>

namespace testutil {

using comum::formularios::Custom;
using platform::Value;

namespace {

void junta(Value &alvo, const char *extra)
{
    const Value extras = json(extra);
    for (const platform::Member &m : extras.members())
        alvo.set(m.key, m.value);
}

} // namespace

Value campoFormulario(const QString &nome, const QString &tipo, const char *extra)
{
    Value c = Value::record({{"nomecampo", nome},
                             {"tipocampo", tipo},
                             {"tipo", ""},
                             {"label", nome.toUpper()},
                             {"coluna", 1},
                             {"ativo", "1"},
                             {"isfiltro", "1"},
                             {"editavel", 1},
                             {"validator", "0"},
                             {"enviarvalorporpost", 0}});
    junta(c, extra);
    return c;
}

Value perfilFormularios(const QList<Value> &definicoes, const char *extra)
{
    Value perfil = Value::record({{"codusuario", "51"}, {"codgrupoacesso", "7"}, {"grupoacesso", "7"},
                                  {"apelido", "ana"}, {"senhamagica", "0"}, {"permissoes", 0}});
    junta(perfil, extra);
    Value mapa = Value::record();
    for (const Value &d : definicoes)
        mapa.set(d["main"]["formulario"].toText(), d);
    perfil.set("aCustom", mapa);
    return perfil;
}

Value campoConta(const QString &nome, const QString &tipo, const char *extra)
{
    Value c = campoFormulario(nome, tipo);
    c.set("label", nome);
    junta(c, extra);
    return c;
}

Value perfilConta(const QList<Value> &campos, const char *extra)
{
    Value lista = Value::list();
    for (const Value &c : campos)
        lista.append(c);
    const Value main = Value::record(
        {{"codform", "9"}, {"formulario", "conta"}, {"tabela", "t_conta"}, {"campochave", "codconta"}});
    return perfilFormularios({Value::record({{"main", main}, {"campos", lista}})}, extra);
}

bool iniciaModo(Custom *form, const QString &modo)
{
    // Each mode's start and the event that tells it has filled the form.
    using Inicio = void (Custom::*)();
    using Pronto = void (Custom::*)();
    const QHash<QString, std::pair<Inicio, Pronto>> modos{
        {"filtro", {&Custom::pblFiltrar, &Custom::isDoneFiltroRegistro}},
        {"novo", {&Custom::pblNovo, &Custom::isDoneNovoRegistro}},
        {"editar", {&Custom::pblEditar, &Custom::isDoneEditaRegistro}},
        {"ver", {&Custom::pblVisualizar, &Custom::isDoneEditaRegistro}}};
    if (!modos.contains(modo))
        return false;
    const auto [inicio, fim] = modos.value(modo);
    QSignalSpy pronto(form, fim);
    (form->*inicio)();
    return pronto.wait(2000);
}

} // namespace testutil
