// The demo's internal requests: forty requests between the co-workers, most of them sent to or by the demo
// user, of every status, some with a forecast, each with its interactions (private ones and ones with an attached
// file among them), in lists of the user's pending requests and of two saved filters. Times count from the moment
// the gateway starts.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/DemoHandlers.h"
#include "testgateway/handlers/TicketsDemo.h"

#include <memory>

namespace testgateway::handlers {

using platform::Value;
using testutil::TestGateway;

namespace {

constexpr qint64 Hora = 3600;
constexpr int PrimeiroCodigo = 1180;

struct Colega
{
    const char *codigo;
    const char *nome;
};

const Colega Colegas[] = {
    {"7", "Ana Souza"}, {"8", "Bruno Lima"}, {"9", "Carla Mendes"}, {"10", "Diego Rocha"}, {"11", "Elisa Prado"},
};

struct Pedido
{
    const char *titulo;
    int de; // index into Colegas
    int para;
    int status;
    int departamento; // of the profile's inf_hdinterno
    int categoria;
    const char *empresa;
    int horasPrevisao; // from now; 0: none
};

// clang-format off
const Pedido Pedidos[] = {
    {"Compra de monitores para o comercial", 2, 0, 1, 2, 2, "", 30},
    {"Revisão do contrato da Metalúrgica Tupã", 1, 0, 2, 4, 3, "Metalúrgica Tupã S.A.", -6},
    {"Reservar a sala de reuniões para sexta", 0, 4, 1, 1, 4, "", 20},
    {"Atualizar a tabela de preços de 2027", 4, 0, 2, 4, 3, "", 0},
    {"Aprovar reembolso de viagem a Campinas", 3, 0, 1, 1, 2, "", 10},
    {"Cadastrar fornecedor de toner", 0, 1, 2, 2, 2, "", -2},
    {"Conferir o fechamento do caixa de novembro", 3, 0, 5, 1, 3, "", 0},
    {"Criar e-mail para a nova colaboradora", 2, 0, 1, 3, 1, "", 4},
    {"Agendar visita técnica no Hotel Mar Azul", 0, 2, 1, 4, 4, "Hotel Mar Azul", 48},
    {"Levantar as licenças do pacote de escritório", 1, 0, 2, 3, 1, "", 72},
    {"Orçamento de cadeiras para o suporte", 0, 3, 5, 2, 2, "", 0},
    {"Trocar a senha do Wi-Fi de visitantes", 4, 0, 3, 3, 1, "", 0},
    {"Enviar proposta à Clínica Bem Viver", 0, 4, 2, 4, 3, "Clínica Bem Viver", 12},
    {"Renovar o seguro dos notebooks", 3, 0, 1, 1, 3, "", -24},
    {"Preparar o treinamento de atendimento", 2, 0, 2, 1, 4, "", 36},
    {"Corrigir o cadastro da Farmácia Vida Plena", 4, 0, 1, 4, 3, "Farmácia Vida Plena", 0},
    {"Comprar cabos de rede para a filial", 0, 1, 3, 2, 2, "", 0},
    {"Revisar a escala de férias de janeiro", 1, 0, 1, 1, 4, "", 60},
    {"Liberar acesso ao painel financeiro", 3, 0, 2, 3, 1, "", 2},
    {"Marcar reunião com a Construtora Alicerce", 0, 2, 1, 4, 4, "Construtora Alicerce", 26},
    {"Pedir segunda via da fatura de internet", 2, 0, 5, 1, 3, "", 0},
    {"Instalar antivírus nas máquinas novas", 1, 0, 1, 3, 1, "", 8},
    {"Atualizar o cadastro de ramais", 0, 3, 2, 1, 1, "", 0},
    {"Liberação de acesso à VPN", 3, 0, 3, 3, 1, "", 0},
    {"Comprar café para a copa", 4, 1, 1, 2, 2, "", 0},
    {"Rever metas do trimestre", 1, 2, 2, 4, 4, "", 40},
    {"Enviar relatório de chamados ao cliente Tupã", 0, 1, 1, 4, 3, "Metalúrgica Tupã S.A.", 16},
    {"Cotação de impressora para a recepção", 2, 0, 1, 2, 2, "", 0},
    {"Documentar o acesso remoto dos técnicos", 0, 4, 3, 3, 1, "", 0},
    {"Conferir notas fiscais de fornecedores", 3, 0, 1, 1, 3, "", -12},
    {"Organizar o arquivo de contratos", 4, 0, 2, 1, 3, "", 90},
    {"Responder pesquisa de satisfação", 2, 3, 1, 4, 4, "", 0},
    {"Solicitar crachá para o novo técnico", 1, 0, 1, 1, 1, "", 6},
    {"Revisar o orçamento da Escola Novo Saber", 0, 2, 2, 4, 3, "Escola Novo Saber", 28},
    {"Trocar o nobreak do rack", 3, 0, 1, 3, 2, "", -3},
    {"Confirmar horário do plantão de sábado", 4, 0, 5, 1, 4, "", 0},
    {"Enviar os contratos assinados ao jurídico", 0, 3, 1, 1, 3, "", 18},
    {"Cadastrar a filial de Campinas no sistema", 2, 0, 2, 3, 3, "", 50},
    {"Comprar headsets para o atendimento", 0, 1, 1, 2, 2, "", 0},
    {"Migrar a caixa de e-mail do comercial", 1, 0, 1, 3, 1, "Transportes Rápido Sul", 14},
};
// clang-format on

const char *nomeStatus(int status)
{
    switch (status) {
    case 2:
        return "Em andamento";
    case 3:
        return "Concluída";
    case 5:
        return "Aguardando";
    default:
        return "Aberta";
    }
}

Value interacao(qint64 quando, const Colega &autor, const QString &texto, bool privado, bool anexo)
{
    return Value::record({{"dtitem", quando},
                          {"codusuario", Value(autor.codigo)},
                          {"nomeoperador", Value(autor.nome)},
                          {"descricao", texto},
                          {"privado", privado ? "1" : "0"},
                          {"arquivoanexo", anexo ? 1 : 0}});
}

// The request's exchange between its sender and its addressee, oldest first.
Value conversa(int i, const Value &s, const Colega &de, const Colega &para)
{
    const qint64 inicio = s["dtabertura"].toInt();
    const qint64 passo = std::max<qint64>(60, (s["dtalteracao"].toInt() - inicio) / 4);
    Value lista = Value::list();
    lista.append(interacao(inicio, de, QStringLiteral("%1, por favor.&lt;br&gt;Obrigado!").arg(s["titulo"].toText()),
                           false, i % 4 == 1));
    lista.append(interacao(inicio + passo, para, QStringLiteral("Recebido. Vou ver isso <b>hoje</b>."), false, false));
    if (i % 3 == 0)
        lista.append(interacao(inicio + 2 * passo, para,
                               QStringLiteral("<i>Nota para mim:</i> confirmar com o financeiro antes."), true, false));
    if (i % 5 == 2)
        lista.append(interacao(inicio + 3 * passo, de, QStringLiteral("Segue a planilha em anexo."), false, true));
    if (s["codstatus"].toInt() == 3)
        lista.append(interacao(s["dtalteracao"].toInt(), para,
                               QStringLiteral("<font color='#079F05'><b>Feito.</b></font>"), false, false));
    return lista;
}

void carrega(TicketsDemo &pedidos)
{
    const qint64 agora = pedidos.agora();
    const int quantos = int(std::size(Pedidos));
    for (int i = 0; i < quantos; ++i) {
        const Pedido &p = Pedidos[i];
        const Colega &de = Colegas[p.de];
        const Colega &para = Colegas[p.para];
        const qint64 abertura = agora - (quantos - i) * 9 * Hora - (i % 4) * 900;
        const qint64 alteracao = std::min(agora - 300, abertura + ((i * 29) % 30 + 1) * Hora);
        Value s = Value::record({
            {"codticket", PrimeiroCodigo + i},
            {"titulo", Value(p.titulo)},
            {"codstatus", p.status},
            {"status", Value(nomeStatus(p.status))},
            {"coddepartamento", p.departamento},
            {"codcategoria", p.categoria},
            {"usuariode", Value(de.nome)},
            {"usuariopara", Value(para.nome)},
            {"codoperadorde", Value(de.codigo)},
            {"codoperadorpara", Value(para.codigo)},
            {"empresa", Value(p.empresa)},
            {"dtabertura", abertura},
            {"dtalteracao", alteracao},
            {"dtprevisao", p.horasPrevisao ? agora + p.horasPrevisao * Hora : 0},
            {"tempoprevisao", p.horasPrevisao ? std::abs(p.horasPrevisao) * Hora + 8 * Hora : 0},
            {"classificacao", Value(i % 3 == 0 ? "Prioritária" : "Rotina")},
        });
        pedidos.adiciona(s, conversa(i, s, de, para));
    }
}

bool concluida(const Value &s)
{
    return s["codstatus"].toInt() == 3;
}

bool envolveUsuario(const Value &s)
{
    return s["codoperadorpara"].looseEquals(TicketsDemo::Usuario)
        || s["codoperadorde"].looseEquals(TicketsDemo::Usuario);
}

} // namespace

void solicitacao_ticket(TestGateway &gateway, const DemoData &)
{
    auto pedidos = std::make_shared<TicketsDemo>(QStringList{"dtabertura", "dtalteracao", "ordemprevisaodtalteracao"});
    carrega(*pedidos);

    // The pending requests: those sent to or by the user and not concluded.
    gateway.on("solicitacao_ticket.getTicketsInterno", [pedidos](const Value &pedido) {
        return pedidos->pagina(pedido, [](const Value &s) { return !concluida(s) && envolveUsuario(s); });
    });

    gateway.on("solicitacao_ticket.getFiltro", [pedidos](const Value &pedido) {
        const qint64 filtro = pedido["codfiltro"].toInt();
        return pedidos->pagina(pedido, [filtro](const Value &s) {
            switch (filtro) {
            case 21: // sent by the user
                return s["codoperadorde"].looseEquals(TicketsDemo::Usuario);
            case 22: // concluded
                return concluida(s);
            }
            return false;
        });
    });

    gateway.on("solicitacao_ticket.getTicketCompleto",
               [pedidos](const Value &pedido) { return pedidos->completo(pedido, envolveUsuario); });
}

} // namespace testgateway::handlers
