// A profile record as the server sends it, through the steps of its installation: its form definitions are copied
// by name, its saved task filters prepared, and its clock fields left within the range of a clock.
#include "comum/DataHora.h"
#include "korvana/PerfilUsuario.h"
#include "platform/wire/Value.h"
#include "Require.h"

#include <cstdint>
#include <cstdlib>

using korvana::PerfilUsuario;
using platform::Value;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto lido = Value::fromJson(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!lido || !lido.value().isRecord())
        return 0;
    Value perfil = lido.value();
    const bool comFiltros = perfil["tarefa_filtros"].isList() && !perfil["tarefa_filtros"].isEmptyList();
    const qsizetype filtros = perfil["tarefa_filtros"].size();

    Value formularios = Value::record();
    PerfilUsuario::verificaRelogio(perfil);
    PerfilUsuario::copiaFormularios(perfil, formularios);
    PerfilUsuario::preparaFiltrosTarefa(perfil);

    for (const char *campo : {"sincronia", "sincroniaAmazon", "sincroniaanterior", "timezone", "dataservidor",
                              "dataservidoranterior"})
        require(comum::DataHora::valorDeRelogio(perfil[campo]));
    for (const platform::Member &definicao : formularios.members())
        require(!definicao.value["main"].isNullish() && !definicao.value["campos"].isNullish());
    if (comFiltros) {
        const Value lista = perfil["tarefa_filtros"];
        require(lista.size() == filtros + 1);
        for (qsizetype i = 1; i < lista.size(); ++i)
            require(!(lista.at(i)["nome"].toText() < lista.at(i - 1)["nome"].toText()));
    }
    return 0;
}
