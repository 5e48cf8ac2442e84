// The demo's help-desk tickets: seventy-eight tickets of eight customer companies, of every status, with and without
// a forecast (some overdue), each with its interactions (the customer's, the operators', rich text with bold,
// colour, links and line breaks), in lists of the user's pending tickets and of three saved filters. Times count
// from the moment the gateway starts, so the lists show the same mix whenever the demo runs. A private note adds an
// interaction to its ticket for the rest of the run.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/DemoHandlers.h"
#include "testgateway/handlers/TicketsDemo.h"

#include <memory>

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;
using testutil::TestGateway;

namespace {

constexpr qint64 Hora = 3600;
constexpr int Quantos = 78;
constexpr int PrimeiroCodigo = 4435; // the last one is 4512, which the demo's notification and alert name

struct Cliente
{
    const char *empresa;
    const char *pessoa;
};

const Cliente Clientes[] = {
    {"Padaria Estrela Ltda.", "Carla Menezes"},    {"Metalúrgica Tupã S.A.", "Rogério Alves"},
    {"Clínica Bem Viver", "Helena Costa"},         {"Escola Novo Saber", "Márcio Pires"},
    {"Transportes Rápido Sul", "Juliana Freitas"}, {"Farmácia Vida Plena", "Otávio Ramos"},
    {"Construtora Alicerce", "Patrícia Nunes"},    {"Hotel Mar Azul", "Sérgio Matos"},
};

struct Assunto
{
    const char *titulo;
    int departamento; // of the profile's inf_hd
    int categoria;
};

const Assunto Assuntos[] = {
    {"Impressora do financeiro sem toner", 1, 1},
    {"Sem acesso ao e-mail desde ontem", 1, 3},
    {"Rede Wi-Fi caindo no segundo andar", 4, 2},
    {"Nota fiscal não sai do sistema", 2, 4},
    {"Senha do ERP bloqueada", 1, 5},
    {"Computador da recepção não liga", 1, 6},
    {"Boleto emitido com valor errado", 2, 4},
    {"Instalar leitor de código de barras", 1, 6},
    {"VPN não conecta fora do escritório", 4, 2},
    {"Relatório de vendas sai em branco", 3, 4},
    {"Trocar cartucho da plotter", 1, 1},
    {"Lentidão ao abrir o sistema", 4, 4},
    {"Novo usuário para o estagiário", 1, 5},
    {"Backup não rodou no fim de semana", 4, 4},
    {"Telefone IP sem linha", 4, 2},
    {"Pedido não aparece no painel comercial", 3, 4},
};

struct Operador
{
    const char *codigo;
    const char *nome;
};

const Operador Ana{"7", "Ana Souza"};
const Operador Bruno{"8", "Bruno Lima"};
const Operador Carla{"9", "Carla Mendes"};

struct Situacao
{
    int codigo;
    const char *nome;
};

Situacao situacaoDe(int i)
{
    if (i % 9 == 0)
        return {3, "Concluído"};
    if (i % 4 == 1)
        return {2, "Em andamento"};
    if (i % 7 == 3)
        return {5, "Aguardando cliente"};
    return {1, "Aberto"};
}

const char *const Classificacoes[] = {"Normal", "Urgente", "Baixa", "Normal", "Dúvida"};

Value interacao(qint64 quando, const Operador *autor, const QString &cliente, const QString &texto)
{
    return Value::record({{"dtitem", quando},
                          {"codusuario", autor ? Value(autor->codigo) : Value("0")},
                          {"nomeoperador", autor ? Value(autor->nome) : Value("")},
                          {"nomecliente", autor ? Value("") : Value(cliente)},
                          {"descricao", texto}});
}

// The conversation of a ticket, oldest first: the customer's report, the operator's answer, and by turns the
// customer's reply, a colleague's pointer to the help pages and the closing words.
Value conversa(int i, const Value &t, const Operador &operador)
{
    const qint64 inicio = t["dtabertura"].toInt();
    const qint64 fim = t["dtalteracao"].toInt();
    const qint64 passo = std::max<qint64>(60, (fim - inicio) / 5);
    const QString cliente = t["nomecompleto"].toText();
    const QString titulo = t["titulo"].toText();
    Value lista = Value::list();
    lista.append(interacao(inicio, nullptr, cliente,
                           QStringLiteral("Bom dia,&lt;br&gt;%1.&lt;br&gt;Podem verificar, por favor?").arg(titulo)));
    lista.append(interacao(inicio + passo, &operador, cliente,
                           QStringLiteral("Olá, %1! Já estamos verificando.&lt;br&gt;<b>Previsão de retorno:</b> "
                                          "ainda hoje.")
                               .arg(cliente.section(u' ', 0, 0))));
    if (i % 2 == 1)
        lista.append(interacao(inicio + 2 * passo, nullptr, cliente,
                               QStringLiteral("Obrigado. O problema continua <i>só</i> nesse equipamento.")));
    if (i % 3 == 0)
        lista.append(interacao(
            inicio + 3 * passo, &Bruno, cliente,
            QStringLiteral("Enquanto isso, o procedimento está na <a href='https://ajuda.acme.example/chamados'>"
                           "central de ajuda</a>.")));
    if (t["codstatus"].toInt() == 3)
        lista.append(interacao(fim, &operador, cliente,
                               QStringLiteral("<font color='#079F05'><b>Resolvido.</b></font>&lt;br&gt;Qualquer "
                                              "coisa, é só responder este ticket.")));
    return lista;
}

void carrega(TicketsDemo &tickets)
{
    const qint64 agora = tickets.agora();
    for (int i = 0; i < Quantos; ++i) {
        const Assunto &assunto = Assuntos[i % std::size(Assuntos)];
        const Cliente &cliente = Clientes[(i * 3) % std::size(Clientes)];
        const Situacao situacao = situacaoDe(i);
        const Operador &operador = i % 11 == 4 ? Carla : (i % 5 == 2 ? Bruno : Ana);
        // The oldest was opened some 20 days ago; each later one a few hours after the one before.
        const qint64 abertura = agora - (Quantos - i) * 6 * Hora - (i % 5) * 600;
        const qint64 alteracao = std::min(agora - 120, abertura + ((i * 37) % 48 + 1) * Hora);
        qint64 previsao = 0;
        qint64 prazo = 0;
        if (i % 3 != 0) {
            prazo = (8 + (i % 4) * 8) * Hora;
            previsao = agora + ((i % 6) - 2) * 4 * Hora - 1800;
        }
        Value t = Value::record({
            {"codticket", PrimeiroCodigo + i},
            {"titulo", Value(assunto.titulo)},
            {"codstatus", situacao.codigo},
            {"status", Value(situacao.nome)},
            {"coddepartamento", assunto.departamento},
            {"codcategoria", assunto.categoria},
            {"nomecompleto", Value(cliente.pessoa)},
            {"empresa", Value(cliente.empresa)},
            {"usuario", Value(operador.nome)},
            {"codusuario", Value(operador.codigo)},
            {"dtabertura", abertura},
            {"dtalteracao", alteracao},
            {"dtprevisao", previsao},
            {"tempoprevisao", prazo},
            {"classificacao", Value(Classificacoes[i % std::size(Classificacoes)])},
        });
        if (PrimeiroCodigo + i == 4512) {
            // The ticket of the demo's notification and alert: Padaria Estrela's printer, urgent.
            t.set("titulo", "Impressora do financeiro sem toner");
            t.set("nomecompleto", "Carla Menezes");
            t.set("empresa", "Padaria Estrela Ltda.");
            t.set("coddepartamento", 1);
            t.set("codcategoria", 1);
            t.set("classificacao", "Urgente");
            t.set("codstatus", 1);
            t.set("status", "Aberto");
            t.set("usuario", Ana.nome);
            t.set("codusuario", Ana.codigo);
            t.set("dtalteracao", agora - 5400);
        }
        tickets.adiciona(t, conversa(i, t, operador));
    }
}

bool concluido(const Value &t)
{
    return t["codstatus"].toInt() == 3;
}

} // namespace

void hd_ticket(TestGateway &gateway, const DemoData &)
{
    auto tickets = std::make_shared<TicketsDemo>(QStringList{"dtabertura", "dtalteracao", "ordemprevisaodtalteracao"});
    carrega(*tickets);

    // The pending tickets: every ticket not concluded (the demo user sees every operator's).
    gateway.on("hd_ticket.getTickets", [tickets](const Value &pedido) {
        return tickets->pagina(pedido, [](const Value &t) { return !concluido(t); });
    });

    gateway.on("hd_ticket.getFiltro", [tickets](const Value &pedido) {
        const qint64 filtro = pedido["codfiltro"].toInt();
        const qint64 agora = tickets->agora();
        return tickets->pagina(pedido, [filtro, agora](const Value &t) {
            switch (filtro) {
            case 11: // the user's open tickets
                return !concluido(t) && t["codusuario"].looseEquals(TicketsDemo::Usuario);
            case 12: // urgent: so classified, or past its forecast
                return !concluido(t)
                    && (t["classificacao"].toText() == QStringLiteral("Urgente")
                        || (t["dtprevisao"].toInt() > 0 && t["dtprevisao"].toInt() <= agora));
            case 13: // concluded
                return concluido(t);
            }
            return false;
        });
    });

    gateway.on("hd_ticket.getTicketCompleto", [tickets](const Value &pedido) {
        return tickets->completo(pedido,
                                 [](const Value &t) { return t["codusuario"].looseEquals(TicketsDemo::Usuario); });
    });

    // A private note of the signed-in user on a ticket the demo holds.
    gateway.on("hd_ticket.setFalaPrivada", [tickets](const Value &pedido) {
        const Value nota = Value::record({{"codusuario", TicketsDemo::Usuario},
                                          {"nomeoperador", "Ana Souza"},
                                          {"nomecliente", ""},
                                          {"descricao", pedido["descricao"].toText()},
                                          {"privado", "1"}});
        if (!tickets->acrescenta(pedido["codticket"], nota))
            return TicketsDemo::erro(QStringLiteral("Ticket não encontrado."));
        return GatewayReply::success(Value::record({{"vazio", false}}));
    });
}

} // namespace testgateway::handlers
