// The demo's customer history: each company's and customer user's tickets, internal requests, calls and events, the
// company's users, and the two form records of a customer user at once. The companies and users are those of the
// shared form records (DemoData::formularios()); the Bem Viver clinic (207) has no history yet, so its lists show
// their empty notices. Dates are set from the moment the gateway starts.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/DemoHandlers.h"
#include "testgateway/handlers/FormulariosDemo.h"

#include <QDateTime>

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;
using testutil::TestGateway;

namespace {

constexpr qint64 Dia = 86400;

struct Ticket
{
    int codigo;
    int empresa;
    int cliente;
    const char *titulo;
    const char *status;
    const char *setor;
    const char *categoria;
    const char *prioridade;
    int abertoHaDias;
    int fechadoHaDias; // -1: open
};

// clang-format off
const Ticket Tickets[] = {
    {5101, 205, 305, "Impressora fiscal não liga", "Em atendimento", "Suporte", "Hardware", "Alta", 2, -1},
    {5087, 205, 306, "Boleto em duplicidade", "Concluído", "Financeiro", "Cobrança", "Média", 12, 10},
    {5042, 205, 305, "Acesso ao portal bloqueado", "Concluído", "Suporte", "Acesso", "Baixa", 30, 29},
    {5110, 206, 307, "Lentidão no sistema de estoque", "Aberto", "Suporte", "Software", "Alta", 1, -1},
};

const Ticket Solicitacoes[] = {
    {7301, 205, 0, "Visita técnica à loja do centro", "Aberta", "Campo", "Visita", "", 3, -1},
    {7288, 205, 0, "Renovação do contrato anual", "Concluída", "Comercial", "Contrato", "", 40, 35},
    {7315, 206, 0, "Treinamento da equipe de compras", "Em andamento", "Treinamento", "Presencial", "", 5, -1},
};

struct Ligacao
{
    int empresa;
    int cliente;
    const char *telefone;
    const char *nome;
    const char *assunto;
    const char *duracao;
    const char *atendente;
    int haDias;
};

const Ligacao Ligacoes[] = {
    {205, 305, "(19) 3251-4400", "Carla Menezes", "Dúvida sobre a impressora fiscal", "00:06:12", "Ana", 2},
    {205, 306, "(19) 3251-4410", "Diego Ramos", "Segunda via de boleto", "00:03:40", "Bruno", 12},
    {206, 307, "(31) 3409-2200", "Elisa Prado", "Agendamento de treinamento", "00:09:05", "Ana", 5},
};

struct Evento
{
    int empresa;
    const char *apelido;
    const char *texto;
    int haDias;
};

const Evento Eventos[] = {
    {205, "Ana", "Visita à loja do centro: impressora fiscal trocada e testada com a gerente.", 1},
    {205, "Bruno", "Contrato anual renovado por mais doze meses, com reajuste pelo índice combinado.", 35},
    {205, "Ana", "Cliente pediu orçamento de um segundo leitor de código de barras.", 60},
    {206, "Carla", "Reunião de início do treinamento da equipe de compras.", 4},
};
// clang-format on

Value vazio()
{
    return Value::record({{"vazio", true}});
}

Value linhasOuVazio(const Value &linhas)
{
    return linhas.size() > 0 ? Value::record({{"data", linhas}}) : Value::record({{"data", vazio()}});
}

Value tickets(const Ticket *inicio, const Ticket *fim, const char *chave, qint64 agora, const Value &request,
              bool porCliente)
{
    const qint64 codigo = request[porCliente ? "codcliente" : "codempresa"].toInt();
    Value linhas = Value::list();
    for (const Ticket *t = inicio; t != fim; ++t) {
        if ((porCliente ? t->cliente : t->empresa) != codigo)
            continue;
        linhas.append(Value::record({{chave, QString::number(t->codigo)},
                                     {"titulo", QString::fromUtf8(t->titulo)},
                                     {"status", QString::fromUtf8(t->status)},
                                     {"setor", QString::fromUtf8(t->setor)},
                                     {"categoria", QString::fromUtf8(t->categoria)},
                                     {"prioridade", QString::fromUtf8(t->prioridade)},
                                     {"dtabertura", agora - t->abertoHaDias * Dia},
                                     {"dtfechamento", t->fechadoHaDias < 0 ? 0 : agora - t->fechadoHaDias * Dia}}));
    }
    return linhasOuVazio(linhas);
}

Value ligacoes(qint64 agora, const Value &request, bool porCliente)
{
    const qint64 codigo = request[porCliente ? "codcliente" : "codempresa"].toInt();
    Value linhas = Value::list();
    for (const Ligacao &l : Ligacoes) {
        if ((porCliente ? l.cliente : l.empresa) != codigo)
            continue;
        linhas.append(Value::record({{"telefone", QString::fromUtf8(l.telefone)},
                                     {"nomecompleto", QString::fromUtf8(l.nome)},
                                     {"assunto", QString::fromUtf8(l.assunto)},
                                     {"duracao", QString::fromUtf8(l.duracao)},
                                     {"apelido", QString::fromUtf8(l.atendente)},
                                     {"horainicio", agora - l.haDias * Dia}}));
    }
    return linhasOuVazio(linhas);
}

// The customer users of a company, by name.
Value usuarios(const DemoData &demo, const Value &codempresa)
{
    QList<Value> lista;
    for (const Value &c : demo.formularios().registros("clientes")) {
        if (c["codempresa"].looseEquals(codempresa) && !codempresa.isNullish())
            lista.append(Value::record({{"codcliente", c["codcliente"]},
                                        {"codempresa", c["codempresa"]},
                                        {"codunidade", c["codunidade"]},
                                        {"nomecompleto", c["nomecompleto"]},
                                        {"nomeempresa", c["nomeempresa"]},
                                        {"notenabled", "0"}}));
    }
    std::sort(lista.begin(), lista.end(),
              [](const Value &a, const Value &b) { return a["nomecompleto"].toText() < b["nomecompleto"].toText(); });
    Value linhas = Value::list();
    for (const Value &u : lista)
        linhas.append(u);
    return linhas;
}

// One form record as the server sends it: its field values and its definition.
Value registro(const DemoData &demo, const QString &formulario, const Value &codigo)
{
    const Value *r = demo.formularios().registro(formulario, codigo);
    if (!r)
        return vazio();
    return Value::record({{"dadoscustom", r->deepCopy()}, {"customform", demo.formularios().definicao(formulario)}});
}

} // namespace

void clientes(TestGateway &gateway, const DemoData &demo)
{
    const qint64 agora = QDateTime::currentSecsSinceEpoch();
    const auto on = [&gateway](const char *metodo, std::function<Value(const Value &)> resposta) {
        gateway.on(QString::fromLatin1(metodo),
                   [resposta](const Value &request) { return GatewayReply::success(resposta(request)); });
    };
    const Ticket *fimTickets = Tickets + std::size(Tickets);
    const Ticket *fimSolicitacoes = Solicitacoes + std::size(Solicitacoes);
    on("clientes.getHistoricoUsuarioHelpDesk",
       [=](const Value &r) { return tickets(Tickets, fimTickets, "codticket", agora, r, true); });
    on("clientes.getHistoricoClienteHelpDesk",
       [=](const Value &r) { return tickets(Tickets, fimTickets, "codticket", agora, r, false); });
    on("clientes.getHistoricoClienteSolicitacao",
       [=](const Value &r) { return tickets(Solicitacoes, fimSolicitacoes, "codsolicitacao", agora, r, false); });
    on("clientes.getHistoricoUsuarioTelefonico", [=](const Value &r) { return ligacoes(agora, r, true); });
    on("clientes.getHistoricoClienteTelefonico", [=](const Value &r) { return ligacoes(agora, r, false); });
    on("clientes.getHistoricoClienteUsuarios",
       [&demo](const Value &r) { return linhasOuVazio(usuarios(demo, r["codempresa"])); });
    on("clientes.getClientes", [&demo](const Value &r) {
        const Value linhas = usuarios(demo, r["codempresa"]);
        return linhas.size() > 0 ? linhas : vazio();
    });
    on("eventos.getEventos", [=](const Value &r) {
        Value linhas = Value::list();
        for (const Evento &e : Eventos) {
            if (e.empresa == r["codempresa"].toInt())
                linhas.append(Value::record({{"apelido", QString::fromUtf8(e.apelido)},
                                             {"evento", QString::fromUtf8(e.texto)},
                                             {"data", agora - e.haDias * Dia}}));
        }
        return linhasOuVazio(linhas);
    });
    on("formularios.getResultadosVariosFormularios", [&demo](const Value &r) {
        Value entradas = Value::list();
        for (const Value &f : r["formularios"].items()) {
            const QString formulario = f["formulario"].toText();
            entradas.append(Value::record({{"formulario", formulario}, {"result", registro(demo, formulario, f["valorchave"])}}));
        }
        return entradas;
    });
}

} // namespace testgateway::handlers
