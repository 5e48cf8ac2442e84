// The demo's projects: one list by status, the user's own projects or every project (todosprojetos), and each
// project's form with its co-workers and persons responsible. Completions cover each of the five pies.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/DemoHandlers.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;
using testutil::TestGateway;

namespace {

struct Projeto
{
    int codigo;
    const char *nome;
    const char *status;
    int inicioHaDias; // days before today; -1: no start
    int finalEmDias; // days from today
    int tarefas;
    const char *conclusao;
    const char *colaboradores; // user codes, ";"-separated
    const char *responsaveis;
    const char *descricao;
};

// clang-format off
const Projeto Projetos[] = {
    {401, "Infraestrutura 2027", "A", 40, 120, 12, "24.996", "7;8;10", "8",
     "Renovação da rede, dos servidores e do backup da matriz."},
    {402, "Migração do ERP", "A", 90, 30, 18, "50,5", "7;9;11", "7",
     "Troca do sistema de gestão, com a migração dos cadastros e o treinamento das equipes."},
    {406, "Pesquisa de satisfação", "A", -1, 60, 3, "0", "9;11", "11",
     "Questionário aos clientes atendidos no semestre."},
    {403, "Portal do cliente", "P", 200, 10, 9, "75%", "8;9", "9", "Área do cliente com abertura de chamados."},
    {404, "Expansão Campinas", "C", 300, -20, 25, "100", "7;10;11", "10",
     "Abertura da filial de Campinas: espaço, rede e equipe."},
    {405, "Central telefônica nova", "X", 150, -60, 4, "10", "7", "8",
     "Substituição da central telefônica, cancelada pela diretoria."},
    {407, "Reforma da recepção", "A", 15, 45, 6, "99.99", "8;10", "7", "Novo balcão e sinalização da recepção."},
};
// clang-format on

Value pessoas(const char *codigos)
{
    Value lista = Value::list();
    for (const QString &codigo : QString::fromLatin1(codigos).split(u';', Qt::SkipEmptyParts))
        lista.append(Value::record({{"codusuario", codigo}}));
    return lista.size() > 0 ? lista : Value::record({{"vazio", true}});
}

bool participa(const Projeto &p, const Value &usuario)
{
    const QString codigo = usuario.toText();
    const QStringList todos
        = QString::fromLatin1(p.colaboradores).split(u';') + QString::fromLatin1(p.responsaveis).split(u';');
    return todos.contains(codigo);
}

qint64 dia(int deslocamento)
{
    // Midnight in the demo profile's zone (UTC-3).
    const QTimeZone zona(-10800);
    return QDateTime(QDateTime::currentDateTimeUtc().toTimeZone(zona).date().addDays(deslocamento), QTime(0, 0), zona)
        .toSecsSinceEpoch();
}

Value linha(const Projeto &p)
{
    return Value::record({
        {"codprojeto", QString::number(p.codigo)},
        {"nomeprojeto", Value(p.nome)},
        {"status", Value(p.status)},
        {"inicio", p.inicioHaDias < 0 ? QStringLiteral("0") : QString::number(dia(-p.inicioHaDias))},
        {"final", QString::number(dia(p.finalEmDias))},
        {"qtdetarefas", QString::number(p.tarefas)},
        {"perconclusao", Value(p.conclusao)},
    });
}

} // namespace

void projetos(TestGateway &gateway, const DemoData &)
{
    gateway.on("projetos.getProjetos", [](const Value &pedido) {
        const QString status = pedido["status"].toText();
        const bool todos = pedido["todosprojetos"].looseEquals(Value(true));
        Value lista = Value::list();
        for (const Projeto &p : Projetos) {
            if ((status.isEmpty() || status == QLatin1StringView(p.status))
                && (todos || participa(p, pedido["codusuario"])))
                lista.append(linha(p));
        }
        return GatewayReply::success(lista.size() > 0 ? lista : Value::record({{"vazio", true}}));
    });

    gateway.on("projetos.getProjeto", [](const Value &pedido) {
        for (const Projeto &p : Projetos) {
            if (!pedido["codprojeto"].looseEquals(Value(p.codigo)))
                continue;
            Value registro = linha(p);
            registro.set("descricao", Value(p.descricao));
            registro.set("alertadias", "2");
            registro.set("alertahoras", "4");
            registro.set("alertaminutos", "30");
            registro.set("colaboradores", pessoas(p.colaboradores));
            registro.set("responsaveis", pessoas(p.responsaveis));
            return GatewayReply::success(registro);
        }
        return GatewayReply::success(Value::record({{"vazio", true}}));
    });
}

} // namespace testgateway::handlers
