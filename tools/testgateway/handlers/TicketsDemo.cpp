#include "testgateway/handlers/TicketsDemo.h"

#include "platform/wire/ValueSort.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;

namespace {

constexpr qint64 PaginaMaxima = 100;

// The key a row sorts by for an order field: a forecast comes before none, then the change.
qint64 chave(const Value &item, const QString &campo)
{
    if (campo == QLatin1StringView("ordemprevisaodtalteracao")) {
        const qint64 previsao = item["dtprevisao"].toInt();
        return previsao > 0 ? previsao : std::numeric_limits<qint64>::max() / 2 + item["dtalteracao"].toInt();
    }
    return item[campo].toInt();
}

} // namespace

TicketsDemo::TicketsDemo(QStringList ordens)
    : m_ordens(std::move(ordens))
    , m_agora(QDateTime::currentSecsSinceEpoch())
{ }

void TicketsDemo::adiciona(Value item, Value interacoes)
{
    m_interacoes.insert(item["codticket"].toInt(), interacoes.isList() ? interacoes : Value::list());
    m_itens.append(std::move(item));
}

Value TicketsDemo::item(const Value &codticket) const
{
    const qint64 codigo = codticket.toInt();
    for (const Value &i : m_itens.items()) {
        if (codigo != 0 && i["codticket"].toInt() == codigo)
            return i;
    }
    return {};
}

GatewayReply TicketsDemo::pagina(const Value &pedido, const std::function<bool(const Value &)> &passa) const
{
    std::vector<Value> linhas;
    for (const Value &i : m_itens.items()) {
        if (passa(i))
            linhas.push_back(i);
    }
    // "<field> asc" or "<field> desc", of the fields this list orders by; anything else: by the change, oldest first.
    const QStringList ordem = pedido["ordemretorno"].toText().split(u' ', Qt::SkipEmptyParts);
    const QString campo
        = ordem.size() == 2 && m_ordens.contains(ordem.at(0)) ? ordem.at(0) : QStringLiteral("dtalteracao");
    const bool desc = ordem.size() == 2 && ordem.at(1) == QLatin1StringView("desc");
    platform::stableSortValues(linhas, [&](const Value &a, const Value &b) {
        return desc ? chave(a, campo) > chave(b, campo) : chave(a, campo) < chave(b, campo);
    });

    const qint64 total = qint64(linhas.size());
    const qint64 inicio = std::clamp<qint64>(pedido["minlimit"].toInt(), 0, total);
    const qint64 tamanho = std::clamp<qint64>(pedido["maxlimit"].toInt(), 0, PaginaMaxima);
    const qint64 fim = std::min(total, inicio + tamanho);
    const qint64 agora = QDateTime::currentSecsSinceEpoch();
    Value pagina = Value::list();
    for (qint64 i = inicio; i < fim; ++i) {
        Value linha = linhas[std::size_t(i)].deepCopy();
        linha.set("tempoalteracao", std::max<qint64>(0, agora - linha["dtalteracao"].toInt()));
        linha.set("agora", agora);
        pagina.append(linha);
    }
    Value resposta = Value::record();
    resposta.set("data", pagina.size() > 0 ? pagina : Value::record({{"vazio", true}}));
    resposta.set("qtderegistros", total);
    return GatewayReply::success(resposta);
}

GatewayReply TicketsDemo::completo(const Value &pedido, const std::function<bool(const Value &)> &podeEditar) const
{
    const Value i = item(pedido["codticket"]);
    if (!i.isRecord())
        return GatewayReply::success(Value::record({{"vazio", true}}));
    Value registro = i.deepCopy();
    registro.set("tempoalteracao", std::max<qint64>(0, QDateTime::currentSecsSinceEpoch() - i["dtalteracao"].toInt()));
    Value resposta = Value::record({{"dadosticket", Value::list({registro})},
                                    {"dadosticketitems", m_interacoes.value(i["codticket"].toInt()).deepCopy()}});
    if (pedido["checarpermissao"].looseEquals(Value(1))) {
        resposta.set("podeAcessar", true);
        resposta.set("podeEditar", podeEditar(i));
    }
    return GatewayReply::success(resposta);
}

bool TicketsDemo::acrescenta(const Value &codticket, Value interacao)
{
    Value i = item(codticket);
    if (!i.isRecord())
        return false;
    const qint64 agora = QDateTime::currentSecsSinceEpoch();
    interacao.set("dtitem", agora);
    m_interacoes[i["codticket"].toInt()].append(std::move(interacao));
    i.set("dtalteracao", agora);
    return true;
}

GatewayReply TicketsDemo::erro(const QString &mensagem)
{
    return GatewayReply::error(Value::record({{"error", true}, {"errno", -1000}, {"msg", mensagem}, {"tipo", 1000}}));
}

} // namespace testgateway::handlers
