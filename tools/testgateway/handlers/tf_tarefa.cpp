// The demo's tasks: the signed-in user's pending and delegated tasks, the lists of the saved task filters and one
// task's details, in every state (unread, read, late, due today, ahead, repeating, executed, cancelled) and every
// role (recipient, sender, both, neither). Dates are set from the moment the gateway starts, so the lists show the
// same mix of states whenever the demo runs, in the demo profile's zone (UTC-3), so the times read as they were
// set. An update changes the task for the rest of the run.

#include "platform/wire/ValueSort.h"
#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/DemoHandlers.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <memory>

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;
using testutil::TestGateway;

namespace {

constexpr qint64 Dia = 86400;

// The zone of the demo profile.
const QTimeZone Zona(-10800);

struct Agenda
{
    int dias; // days from today
    int hora;
    int minuto;
    bool comHora;
};

struct Modelo
{
    int codigo;
    const char *assunto;
    const char *de;
    const char *para;
    int prioridade;
    const char *projeto; // null: none
    const char *empresa;
    int tipoAgenda;
    Agenda agenda;
    int criadaHaDias;
    int lidaHaDias; // -1: unread
    int executadaHaDias; // -1: not executed
    int canceladaHaDias; // -1: not cancelled
    int alerta; // code of an unread alert attached, 0 for none
    const char *descricao;
};

// clang-format off
const Modelo Modelos[] = {
    {812, "Revisar contrato de manutenção", "8", "7", 3, "Infraestrutura 2027", "Padaria Estrela Ltda.", 1,
     {0, 17, 30, true}, 4, -1, -1, -1, 5101,
     "Conferir as cláusulas de reajuste e o prazo de atendimento antes da renovação."},
    {815, "Atualizar inventário de notebooks", "9", "7", 2, nullptr, "", 1, {-3, 9, 0, false}, 10, 8, -1, -1, 5102,
     "Registrar número de série, usuário e estado de cada notebook do suporte."},
    {818, "Enviar relatório mensal de chamados", "7", "7", 1, "Migração do ERP", "", 4, {6, 8, 0, true}, 20, 19,
     -1, -1, 0, "Relatório com o total de chamados por categoria e o tempo médio de atendimento."},
    {820, "Conferir backup semanal", "10", "7", 2, "Infraestrutura 2027", "", 3, {1, 7, 15, true}, 30, 29, -1, -1,
     0, "Verificar o log do backup e testar a restauração de um arquivo."},
    {823, "Limpar fila de impressão", "9", "7", 1, nullptr, "Padaria Estrela Ltda.", 2, {0, 0, 0, false}, 15, 14,
     -1, -1, 0, "Remover os trabalhos presos na fila da impressora do financeiro."},
    {825, "Ligar para o fornecedor de toner", "8", "7", 2, nullptr, "", 1, {2, 10, 0, true}, 1, 1, -1, -1, 0,
     "Pedir a cotação de 20 cartuchos para a matriz."},
    {821, "Renovar certificado SSL", "8", "7", 3, "Infraestrutura 2027", "", 1, {-2, 12, 0, true}, 12, 11, 2, -1, 0,
     "Gerar o novo certificado do portal e instalar no servidor web."},
    {822, "Treinamento de novos atendentes", "11", "7", 2, nullptr, "", 1, {-1, 14, 0, true}, 9, 9, -1, 1, 0,
     "Apresentar o sistema de chamados aos atendentes contratados."},
    {830, "Orçamento de switches para a filial", "7", "10", 2, "Expansão Campinas", "", 1, {4, 11, 0, true}, 3, 2,
     -1, -1, 0, "Três orçamentos de switches gerenciáveis de 24 portas."},
    {831, "Cadastrar clientes de Campinas", "7", "11", 1, "Expansão Campinas", "", 1, {-5, 0, 0, false}, 12, -1, -1,
     -1, 0, "Cadastrar as empresas da planilha enviada pelo comercial."},
    {832, "Definir escala de plantão", "7", "0", 2, nullptr, "", 1, {0, 18, 0, true}, 2, -1, -1, -1, 0,
     "Montar a escala de plantão do fim de ano."},
    {840, "Auditoria de licenças de software", "8", "9", 3, "Migração do ERP", "", 1, {-1, 16, 0, true}, 7, 6, -1,
     -1, 0, "Levantar as licenças instaladas e comparar com os contratos."},
};
// clang-format on

bool definida(const Value &data)
{
    return data.toInt() != 0;
}

bool aberta(const Value &tarefa)
{
    return !definida(tarefa["dtexecucao"]) && !definida(tarefa["dtcancelamento"]);
}

bool envolve(const Value &tarefa, const Value &usuario)
{
    return tarefa["de"].looseEquals(usuario) || tarefa["para"].looseEquals(usuario);
}

// The scheduled moment, for the filters of late tasks and tasks due today.
qint64 momento(const Value &tarefa)
{
    const QDate dia = QDateTime::fromSecsSinceEpoch(tarefa["dtagendamento"].toInt(), Zona).date();
    return QDateTime(dia, QTime(int(tarefa["agendahora"].toInt()), int(tarefa["agendaminuto"].toInt())), Zona)
        .toSecsSinceEpoch();
}

class Tarefas
{
public:
    Tarefas()
    {
        const qint64 agora = QDateTime::currentSecsSinceEpoch();
        const QDate hoje = QDateTime::currentDateTimeUtc().toTimeZone(Zona).date();
        for (const Modelo &m : Modelos) {
            const QDate dia = hoje.addDays(m.agenda.dias);
            const qint64 agendada = QDateTime(dia, QTime(m.agenda.hora, m.agenda.minuto), Zona).toSecsSinceEpoch();
            const auto haDias = [agora](int dias) {
                return dias < 0 ? qint64(0) : agora - dias * Dia - 3600;
            };
            Value t = Value::record({
                {"codtarefa", QString::number(m.codigo)},
                {"assunto", Value(m.assunto)},
                {"descricao", Value(m.descricao)},
                {"obs", Value(m.lidaHaDias >= 0 ? "Combinado com o responsável por telefone." : "")},
                {"de", Value(m.de)},
                {"para", Value(m.para)},
                {"prioridade", QString::number(m.prioridade)},
                {"nomeprojeto", m.projeto ? Value(m.projeto) : Value::null()},
                {"nomeempresa", Value(m.empresa)},
                {"dtcriacao", haDias(m.criadaHaDias)},
                {"dtagendamento", agendada},
                {"proximoalerta", m.executadaHaDias < 0 && m.canceladaHaDias < 0 ? agendada - 1800 : 0},
                {"dtleitura", haDias(m.lidaHaDias)},
                {"dtexecucao", haDias(m.executadaHaDias)},
                {"dtcancelamento", haDias(m.canceladaHaDias)},
                {"agendatipo", QString::number(m.tipoAgenda)},
                {"agendaacada", Value(m.tipoAgenda == 2 ? "3" : "0")},
                {"agendasemana", Value(m.tipoAgenda == 3 ? "1;3;5" : "")},
                {"agendahora", QString::number(m.agenda.hora)},
                {"agendaminuto", QString::number(m.agenda.minuto)},
                {"usahoraminuto", Value(m.agenda.comHora ? "1" : "0")},
                {"naolida", Value(m.alerta ? "1" : "0")},
                {"codigo", m.alerta ? Value(QString::number(m.alerta)) : Value("")},
            });
            m_tarefas.append(t);
        }
    }

    Value tarefa(const Value &codigo) const
    {
        for (const Value &t : m_tarefas.items()) {
            if (t["codtarefa"].looseEquals(codigo))
                return t;
        }
        return {};
    }

    // The rows that pass the test, in the order that ordemretorno asks for: one of the three date fields followed
    // by "asc" or "desc"; any other text keeps the order of the codes.
    Value lista(const Value &pedido, const std::function<bool(const Value &)> &passa) const
    {
        std::vector<Value> linhas;
        for (const Value &t : m_tarefas.items()) {
            if (passa(t))
                linhas.push_back(t.deepCopy());
        }
        const QStringList ordem = pedido["ordemretorno"].toText().split(u' ', Qt::SkipEmptyParts);
        const QString campo = ordem.value(0);
        if (ordem.size() == 2 && QStringList({"dtcriacao", "dtleitura", "dtagendamento"}).contains(campo)) {
            const bool desc = ordem.at(1) == QLatin1StringView("desc");
            platform::stableSortValues(linhas, [&](const Value &a, const Value &b) {
                return desc ? a[campo].toInt() > b[campo].toInt() : a[campo].toInt() < b[campo].toInt();
            });
        }
        if (linhas.empty())
            return Value::record({{"vazio", true}});
        return Value::record({{"data", Value::list(std::move(linhas))}});
    }

private:
    Value m_tarefas = Value::list();
};

GatewayReply erro(const QString &mensagem)
{
    return GatewayReply::error(Value::record({{"error", true}, {"errno", -1}, {"msg", mensagem}, {"tipo", 1000}}));
}

} // namespace

void tf_tarefa(TestGateway &gateway, const DemoData &)
{
    auto tarefas = std::make_shared<Tarefas>();

    gateway.on("tf_tarefa.getTarefas", [tarefas](const Value &pedido) {
        const qint64 tipo = pedido["tipo"].toInt();
        const Value usuario = pedido["codusuario"];
        return GatewayReply::success(tarefas->lista(pedido, [&](const Value &t) {
            if (tipo == 1)
                return aberta(t) && t["para"].looseEquals(usuario);
            if (tipo == 2)
                return aberta(t) && t["de"].looseEquals(usuario) && !t["para"].looseEquals(usuario);
            return envolve(t, usuario);
        }));
    });

    gateway.on("tf_tarefa.getFiltro", [tarefas](const Value &pedido) {
        const qint64 agora = QDateTime::currentSecsSinceEpoch();
        const QDate hoje = QDateTime::currentDateTimeUtc().toTimeZone(Zona).date();
        const qint64 filtro = pedido["codfiltro"].toInt();
        return GatewayReply::success(tarefas->lista(pedido, [&](const Value &t) {
            switch (filtro) {
            case 0: // the blank entry: every task
                return true;
            case 21: // late
                return aberta(t) && momento(t) < agora;
            case 22: // due today
                return aberta(t) && QDateTime::fromSecsSinceEpoch(t["dtagendamento"].toInt(), Zona).date() == hoje;
            case 23: // closed
                return !aberta(t);
            }
            return false;
        }));
    });

    gateway.on("tf_tarefa.getTarefa", [tarefas](const Value &pedido) {
        Value t = tarefas->tarefa(pedido["codtarefa"]);
        if (!t.isRecord())
            return GatewayReply::success(Value::record({{"vazio", true}}));
        // Opening the task reads the alert attached to it.
        if (t["para"].looseEquals(pedido["codusuario"]))
            t.set("naolida", "0");
        Value resposta = t.deepCopy();
        if (pedido["checarpermissao"].looseEquals(Value(1))) {
            resposta.set("podeAcessar", true);
            resposta.set("podeEditar", envolve(t, pedido["codusuario"]));
        }
        return GatewayReply::success(resposta);
    });

    gateway.on("tf_tarefa.updateTarefa", [tarefas](const Value &pedido) {
        Value t = tarefas->tarefa(pedido["codtarefa"]);
        if (!t.isRecord())
            return erro(QStringLiteral("Tarefa não encontrada."));
        if (!envolve(t, pedido["codusuario"]))
            return erro(QStringLiteral("Somente o remetente e o responsável alteram a tarefa."));
        const qint64 agora = QDateTime::currentSecsSinceEpoch();
        const auto marca = [&](const char *campo) {
            if (pedido[campo].looseEquals(Value(true)) && !definida(t[campo]))
                t.set(campo, agora);
        };
        if (aberta(t)) {
            marca("dtexecucao");
            marca("dtcancelamento");
        }
        marca("dtleitura");
        Value resposta = Value::record();
        for (const char *campo : {"assunto", "descricao", "dtleitura", "dtagendamento", "dtexecucao", "dtcancelamento",
                                  "obs", "prioridade", "codempresa", "codprojeto", "nomeprojeto", "para"})
            resposta.set(campo, t[campo]);
        return GatewayReply::success(resposta);
    });
}

} // namespace testgateway::handlers
