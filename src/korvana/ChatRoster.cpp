#include "korvana/ChatRoster.h"

#include "comum/ArrayUtil.h"
#include "comum/StringUtil.h"
#include "platform/wire/ValueSort.h"

#include <algorithm>
#include <vector>

namespace korvana {

using platform::Value;

Value ChatRoster::monta(Value &operadores, const Value &perfil, const Value &codUsuarioLogado, bool haTransporte)
{
    const Value status = perfil[u"inf_chat"][u"status"];
    const Value colaboradores = perfil[u"colaboradores"];
    std::vector<Value> mantidos;
    for (Value operador : operadores.items()) {
        operador.set(QStringLiteral("nomeSort"), comum::StringUtil::retirarAcentos(operador[u"nome"].toText()));
        operador.set(QStringLiteral("descricaoStatus"),
                     comum::ArrayUtil::searchArray(status, QStringLiteral("codstatus"), QStringLiteral("descricao"),
                                                   operador[u"codstatus"]));

        Value chave;
        if (haTransporte) {
            chave = operador[u"codusuario"];
            if (chave.looseEquals(codUsuarioLogado))
                continue;
        } else {
            chave = Value(operador[u"codigo"].toText().mid(2));
        }
        const Value colaborador
            = comum::ArrayUtil::searchArray(colaboradores, QStringLiteral("codusuario"), QString(), chave);
        if (!colaborador.isRecord())
            continue;
        if (colaborador[u"modulosnegados"].toInt() & BitComunicador)
            continue;
        mantidos.push_back(operador);
    }
    // Equal names keep the transport's order.
    platform::stableSortValues(mantidos,
                     [](const Value &a, const Value &b) { return a[u"nomeSort"].toText() < b[u"nomeSort"].toText(); });
    return Value::list(std::move(mantidos));
}

void ChatRoster::marcaMensagensNovas(const Value &fila, Value &roster)
{
    if (!fila.isList() || !roster.isList())
        return;
    for (Value entrada : roster.items()) {
        const Value codusuario = entrada[u"codusuario"];
        const qsizetype pendentes = std::count_if(fila.items().begin(), fila.items().end(), [&](const Value &mensagem) {
            return mensagem[u"codusuario"].looseEquals(codusuario);
        });
        if (pendentes == 0)
            continue;
        entrada.set(QStringLiteral("msgnova"), true);
        entrada.set(QStringLiteral("countmessage"), pendentes);
    }
}

} // namespace korvana
