// The forum of the demo account: a handful of topics (some unread, one without interactions), searched by title as
// the server searches them, and their interactions newest first, paged as the server pages them. A reply is listed
// on top of its topic's interactions for as long as the gateway runs.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/DemoHandlers.h"

#include <QDateTime>

#include <algorithm>
#include <memory>
#include <vector>

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;

namespace {

struct Topico
{
    Value registro; // codtopico, titulo, naolido, interacoes, dtmodificacao
    std::vector<Value> interacoes; // newest first
};

struct Forum
{
    std::vector<Topico> topicos;
    qint64 proximoItem = 1;

    Topico *topico(const Value &codigo)
    {
        for (Topico &t : topicos) {
            if (t.registro["codtopico"].looseEquals(codigo))
                return &t;
        }
        return nullptr;
    }
};

constexpr const char *Autores[] = {"7", "8", "9", "10", "11", "99"};
constexpr const char *Frases[] = {
    "Concordo com a proposta.",
    "Alguém já testou isso na filial?",
    "Segue o link do documento: <a href='https://intranet.acme.example/docs'>intranet</a>",
    "Vou levar o assunto para a reunião de <b>segunda</b>.",
    "Primeira linha&lt;br&gt;Segunda linha",
    "Obrigado pelas respostas, pessoal!",
    "<i>Atualização:</i> o prazo foi estendido.",
};

std::shared_ptr<Forum> inicial()
{
    auto forum = std::make_shared<Forum>();
    const qint64 agora = QDateTime::currentSecsSinceEpoch();
    const struct
    {
        const char *codtopico;
        const char *titulo;
        Value naolido;
        int interacoes;
    } modelos[] = {
        {"77", "Férias coletivas de dezembro", Value("1"), 40},
        {"78", "Sugestões para a confraternização", Value(true), 6},
        {"79", "Novo procedimento de reembolso", Value("0"), 3},
        {"80", "Dúvidas sobre o ponto eletrônico", Value(false), 2},
        {"81", "Tópico ainda sem interações", Value(""), 0},
    };
    int ordem = 0;
    for (const auto &m : modelos) {
        Topico t;
        for (int i = 0; i < m.interacoes; ++i) {
            const qint64 data = agora - qint64(m.interacoes - i) * 5400 - ordem * 86400;
            t.interacoes.insert(t.interacoes.begin(),
                                Value::record({{"coditem", QString::number(forum->proximoItem++)},
                                               {"codusuario", Autores[(i + ordem) % std::size(Autores)]},
                                               {"naolido", i >= m.interacoes - 2 ? "1" : "0"},
                                               {"data", QString::number(data)},
                                               {"texto", Frases[(i + ordem) % std::size(Frases)]}}));
        }
        t.registro = Value::record({{"codtopico", m.codtopico},
                                    {"titulo", m.titulo},
                                    {"naolido", m.naolido},
                                    {"interacoes", m.interacoes},
                                    {"dtmodificacao", m.interacoes ? agora - ordem * 86400 : 0}});
        forum->topicos.push_back(std::move(t));
        ++ordem;
    }
    return forum;
}

} // namespace

void forum(testutil::TestGateway &gateway, const DemoData &demo)
{
    Q_UNUSED(demo)
    const std::shared_ptr<Forum> forum = inicial();

    // The whole list, or the topics whose title holds the search text (letter case ignored).
    gateway.on(QStringLiteral("forum.getForums"), [forum](const Value &pedido) {
        const QString busca = pedido["textobusca"].isNullish() ? QString() : pedido["textobusca"].toText().trimmed();
        Value lista = Value::list();
        for (const Topico &t : forum->topicos) {
            if (busca.isEmpty() || t.registro["titulo"].toText().contains(busca, Qt::CaseInsensitive))
                lista.append(t.registro);
        }
        const Value data = lista.size() > 0 ? lista : Value::record({{"vazio", true}});
        return GatewayReply::success(Value::record({{"data", data}}));
    });

    gateway.on(QStringLiteral("forum.getInteracoes"), [forum](const Value &pedido) {
        const Topico *t = forum->topico(pedido["codtopico"]);
        const qint64 total = t ? qint64(t->interacoes.size()) : 0;
        const qint64 inicio = std::max<qint64>(0, pedido["minlimit"].toInt());
        const qint64 quantos = std::clamp<qint64>(pedido["maxlimit"].toInt(), 0, 100);
        Value pagina = Value::list();
        for (qint64 i = inicio; t && i < total && pagina.size() < quantos; ++i)
            pagina.append(t->interacoes[std::size_t(i)]);
        return GatewayReply::success(
            Value::record({{"interacoes", pagina.size() > 0 ? pagina : Value::record({{"vazio", true}})},
                           {"qtderegistros", total},
                           {"ultimo", Value::record({{"qtde", total}})}}));
    });

    gateway.on(QStringLiteral("forum.setInteracao"), [forum](const Value &pedido) {
        Topico *t = forum->topico(pedido["codtopico"]);
        if (!t) {
            return GatewayReply::error(Value::record(
                {{"error", true}, {"errno", -1000}, {"msg", QStringLiteral("Tópico não encontrado.")}, {"tipo", 1000}}));
        }
        const qint64 agora = QDateTime::currentSecsSinceEpoch();
        t->interacoes.insert(t->interacoes.begin(),
                             Value::record({{"coditem", QString::number(forum->proximoItem++)},
                                            {"codusuario", pedido["codusuario"]},
                                            {"naolido", "0"},
                                            {"data", QString::number(agora)},
                                            {"texto", pedido["texto"]}}));
        Value registro = t->registro;
        registro.set("interacoes", qint64(t->interacoes.size()));
        registro.set("dtmodificacao", agora);
        return GatewayReply::success(Value::record({{"ok", true}}));
    });
}

} // namespace testgateway::handlers
