#include "korvana/PerfilUsuario.h"

#include "comum/DataHora.h"
#include "platform/wire/ValueSort.h"

#include <algorithm>
#include <vector>

namespace korvana {

namespace {

bool presente(const platform::Value &valor)
{
    return !valor.isNullish();
}

} // namespace

void PerfilUsuario::copiaFormularios(const platform::Value &perfil, platform::Value &formularios)
{
    const platform::Value definicoes = perfil[u"aCustom"];
    std::vector<platform::Value> lista;
    if (definicoes.isList()) {
        lista = definicoes.items();
    } else {
        for (const platform::Member &membro : definicoes.members())
            lista.push_back(membro.value);
    }
    for (const platform::Value &definicao : lista) {
        const platform::Value nome = definicao[u"main"][u"formulario"];
        if (presente(definicao[u"main"]) && presente(definicao[u"campos"]) && presente(nome))
            formularios.set(nome.toText(), definicao);
    }
}

void PerfilUsuario::preparaFiltrosTarefa(platform::Value &perfil)
{
    platform::Value filtros = perfil[u"tarefa_filtros"];
    if (!filtros.isList() || filtros.isEmptyList())
        return;
    filtros.append(platform::Value::record({{QStringLiteral("codfiltro"), 0}, {QStringLiteral("nome"), ""}}));
    std::vector<platform::Value> ordenados = filtros.items();
    // QString compares by UTF-16 code units: capitals before small letters, no locale.
    platform::stableSortValues(ordenados, [](const platform::Value &a, const platform::Value &b) {
        return a[u"nome"].toText() < b[u"nome"].toText();
    });
    for (std::size_t i = 0; i < ordenados.size(); ++i)
        filtros.setAt(qsizetype(i), ordenados[i]);
}

void PerfilUsuario::verificaRelogio(platform::Value &perfil)
{
    for (const char *campo : {"sincronia", "sincroniaAmazon", "sincroniaanterior", "timezone", "dataservidor",
                              "dataservidoranterior"}) {
        const platform::Value valor = perfil[campo];
        if (!valor.isNullish() && !comum::DataHora::valorDeRelogio(valor))
            perfil.set(QString::fromLatin1(campo), 0);
    }
}

} // namespace korvana
