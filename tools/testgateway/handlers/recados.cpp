// The notes of the demo account: a few dozen active notes between its co-workers (some answering others, some with an
// attachment, some favourite, private or unread) and a handful of archived ones, paged as the server pages them,
// newest first. Marks and writes change the set for as long as the gateway runs: a note written or answered is
// listed on top.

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

// The co-workers of the demo account's profile (demo/login.getLogin.json): their user codes, shown names and photos.
struct Colaborador
{
    const char *codusuario;
    const char *apelido;
    const char *foto;
};
constexpr Colaborador Colaboradores[] = {
    {"7", "Ana Souza", "ana.png"},      {"8", "Bruno Lima", "bruno.png"}, {"9", "Carla Mendes", "carla.png"},
    {"10", "Diego Rocha", "diego.png"}, {"11", "Elisa Prado", ""},
};

const Colaborador *colaborador(const Value &codigo)
{
    for (const Colaborador &c : Colaboradores) {
        if (codigo.looseEquals(Value(c.codusuario)))
            return &c;
    }
    return nullptr;
}

struct Recados
{
    std::vector<Value> notas; // newest first
    qint64 proximoCodigo = 0;

    Value porCodigo(const Value &codigo) const
    {
        for (const Value &nota : notas) {
            if (nota["codrecado"].looseEquals(codigo))
                return nota;
        }
        return {};
    }

    // A note from `de`, now.
    Value escreve(const Colaborador &de, const QString &texto, const Value &privado, const Value &fromresposta)
    {
        const Value nota = Value::record({
            {"codrecado", QString::number(++proximoCodigo)},
            {"codremetente", de.codusuario},
            {"apelido", de.apelido},
            {"fotoprincipal", de.foto},
            {"data", QDateTime::currentSecsSinceEpoch()},
            {"recado", texto},
            {"favorito", "0"},
            {"privado", privado.looseEquals(Value("1")) ? "1" : "0"},
            {"naolido", "0"},
            {"fromresposta", fromresposta.isNullish() ? Value("0") : Value(fromresposta.toText())},
            {"integracao", Value::list()},
            {"excluido", "0"},
        });
        notas.insert(notas.begin(), nota);
        return nota;
    }
};

struct Modelo
{
    int de; // index into Colaboradores
    const char *texto;
    const char *favorito = "0";
    const char *privado = "0";
    bool naolido = false;
    int responde = 0; // 1-based position of the answered note in this table, 0 for none
    bool anexo = false;
    bool arquivado = false;
};

// Oldest first; each note is three hours after the one before it, the last a few minutes ago.
constexpr Modelo Modelos[] = {
    {1, "Bom dia! A <b>reunião de planejamento</b> foi confirmada para quinta-feira às 14h.", "1"},
    {2, "Segue o orçamento revisado do cliente Padaria Estrela.&lt;br&gt;Qualquer dúvida me avise.", "0", "0", false, 0,
     true},
    {0, "Obrigada, Carla! Vou revisar ainda hoje.", "0", "0", false, 2},
    {3, "O fechamento do mês será na sexta. Enviem as notas de despesas até quarta.", "0", "0", false, 0, false, true},
    {4, "Alguém sabe onde fica o <i>manual do novo ramal</i>?"},
    {1, "Está na intranet: <a href='https://intranet.acme.example/ramais'>intranet.acme.example/ramais</a>", "0", "0",
     false, 5},
    {2, "<font color='#C0392B'><b>Atenção:</b></font> o servidor de arquivos ficará fora do ar das 22h às 23h.", "1"},
    {3, "Reembolso aprovado. O valor cai na próxima folha.", "0", "1"},
    {1, "Ana, pode cobrir meu plantão de sábado? Troco pelo próximo.", "0", "1", false, 0, false, true},
    {0, "Posso sim, Bruno. Combinado!", "0", "1", false, 9},
    {4, "Novo cliente cadastrado: <b>Mercado Bom Preço</b>. Já está na carteira comercial.", "0", "0", false, 0, true},
    {2, "Lembrete: treinamento de atendimento amanhã às 9h, sala 3.&lt;br&gt;Levem o notebook."},
    {3, "Planilha de custos atualizada na pasta do financeiro.", "0", "0", false, 0, true, true},
    {1, "Chamado 4512 resolvido: toner trocado na impressora do financeiro."},
    {4, "Obrigada pelo suporte de ontem, equipe!", "1"},
    {2, "Proposta enviada para a Padaria Estrela. Aguardando retorno.", "0", "0", false, 2},
    {1, "Atualizei o procedimento de backup na base de conhecimento."},
    {3, "Quem ainda não entregou o relatório de horas, por favor envie hoje.", "0", "0", false, 0, false, true},
    {2, "Visita ao cliente Mercado Bom Preço marcada para terça às 10h.", "0", "0", false, 11},
    {4, "Alguém pode revisar o texto do novo contrato de manutenção?", "0", "0", false, 0, true},
    {1, "Revisado! Deixei comentários no documento.", "0", "0", false, 20},
    {0, "Pessoal, a confraternização será dia 15. Confirmem presença."},
    {2, "Confirmado! Levo a sobremesa.", "0", "0", false, 22},
    {3, "Confirmado.", "0", "0", false, 22},
    {1, "VPN liberada para o novo estagiário.", "0", "0", false, 0, false, true},
    {4, "Reunião com a diretoria adiada para a semana que vem."},
    {2, "Clientes pediram o catálogo novo em PDF.", "0", "0", false, 0, true},
    {1, "Impressora do segundo andar sem papel de novo..."},
    {3, "Nota fiscal da Padaria Estrela emitida.", "0", "1"},
    {4, "Bom fim de semana a todos!"},
    {2, "Retorno da Padaria Estrela: <b>proposta aceita</b>!", "1", "0", true, 16},
    {1, "Chamado 4513 aberto: monitor piscando na recepção.", "0", "0", true},
    {3, "Ana, pode aprovar as horas extras da equipe de suporte?", "0", "1", true},
    {4, "A nova versão do sistema de ponto entra amanhã.", "0", "0", true},
    {2, "Preciso de ajuda com o cadastro do cliente Mercado Bom Preço.&lt;br&gt;O CNPJ não está sendo aceito.", "0",
     "0", true, 0, true},
    {1, "Verificado: o CNPJ tinha um dígito trocado. Já corrigi.", "0", "0", true, 35},
    {3, "Relatório financeiro do trimestre disponível.", "0", "0", true, 0, true},
    {4, "Alguém viu meu carregador? Deixei na sala de reunião.", "0", "0", true},
    {2, "Reunião de resultados às 16h, <i>não esqueçam</i>.", "0", "0", true},
    {1, "Servidor de arquivos de volta. Tudo normal.", "0", "0", true, 7},
};

std::shared_ptr<Recados> inicial()
{
    auto recados = std::make_shared<Recados>();
    const qint64 agora = QDateTime::currentSecsSinceEpoch();
    const int total = int(std::size(Modelos));
    // Newest first.
    std::vector<Value> antigos;
    for (int i = total - 1; i >= 0; --i) {
        const Modelo &m = Modelos[i];
        const Colaborador &de = Colaboradores[m.de];
        Value integracao = Value::list();
        if (m.anexo)
            integracao.append(Value::record({{"source", "x"}, {"codigo", 500 + i}, {"nome", "anexo.pdf"}}));
        antigos.push_back(Value::record({
            {"codrecado", QString::number(3200 + i)},
            {"codremetente", de.codusuario},
            {"apelido", de.apelido},
            {"fotoprincipal", de.foto},
            {"data", agora - 600 - qint64(total - 1 - i) * 3 * 3600},
            {"recado", m.texto},
            {"favorito", m.favorito},
            {"privado", m.privado},
            {"naolido", m.naolido ? "1" : "0"},
            {"fromresposta", m.responde > 0 ? QString::number(3200 + m.responde - 1) : QStringLiteral("0")},
            {"integracao", integracao},
            {"codproduto", i % 4 == 0 ? Value(12) : Value()},
            {"excluido", m.arquivado ? "1" : "0"},
        }));
    }
    recados->notas = std::move(antigos);
    recados->proximoCodigo = 3200 + total - 1;
    return recados;
}

GatewayReply naoEncontrado(const char *oQue)
{
    return GatewayReply::error(
        Value::record({{"error", true}, {"errno", -1000}, {"msg", QString::fromUtf8(oQue)}, {"tipo", 1000}}));
}

// The note as the list shows it: without the server's own archive flag.
Value linha(const Value &nota)
{
    Value copia = nota.deepCopy();
    copia.remove("excluido");
    return copia;
}

} // namespace

void recados(testutil::TestGateway &gateway, const DemoData &demo)
{
    Q_UNUSED(demo)
    const std::shared_ptr<Recados> recados = inicial();

    gateway.on(QStringLiteral("recados.getRecados"), [recados](const Value &pedido) {
        const bool arquivados = pedido["excluidos"].looseEquals(Value(1));
        const qint64 inicio = std::max<qint64>(0, pedido["minlimit"].toInt());
        const qint64 quantos = std::clamp<qint64>(pedido["maxlimit"].toInt(), 0, 100);
        Value pagina = Value::list();
        qint64 posicao = 0;
        for (const Value &nota : recados->notas) {
            if (nota["excluido"].looseEquals(Value("1")) != arquivados)
                continue;
            if (posicao++ < inicio)
                continue;
            if (pagina.size() >= quantos)
                break;
            pagina.append(linha(nota));
        }
        const Value lista = pagina.isEmptyList() ? Value::record({{"vazio", true}}) : pagina;
        return GatewayReply::success(Value::record({{"recados", lista}}));
    });

    gateway.on(QStringLiteral("recados.favoritosRecados"), [recados](const Value &pedido) {
        Value nota = recados->porCodigo(pedido["codrecado"]);
        if (!nota.isRecord())
            return naoEncontrado("Recado não encontrado.");
        nota.set("favorito", pedido["favorito"].looseEquals(Value("1")) ? "1" : "0");
        return GatewayReply::success(Value::record({{"ok", true}}));
    });

    gateway.on(QStringLiteral("recados.privadosRecados"), [recados](const Value &pedido) {
        Value nota = recados->porCodigo(pedido["codrecado"]);
        if (!nota.isRecord())
            return naoEncontrado("Recado não encontrado.");
        nota.set("privado", "1");
        return GatewayReply::success(Value::record({{"ok", true}}));
    });

    gateway.on(QStringLiteral("recados.getRecadoNumero"), [recados](const Value &pedido) {
        const Value nota = recados->porCodigo(pedido["codrecado"]);
        if (!nota.isRecord())
            return GatewayReply::success(Value::record({{"vazio", true}}));
        return GatewayReply::success(
            Value::record({{"apelido", nota["apelido"]}, {"data", nota["data"]}, {"recado", nota["recado"]}}));
    });

    // A new note to co-workers, listed for its sender as well.
    gateway.on(QStringLiteral("recados.setRecadosLote"), [recados](const Value &pedido) {
        const Colaborador *de = colaborador(pedido["codusuario"]);
        if (!de)
            return naoEncontrado("Usuário não encontrado.");
        const Value para = pedido["colaboradores"];
        if (!para.isList() || para.isEmptyList())
            return naoEncontrado("Nenhum destinatário.");
        for (const Value &destinatario : para.items()) {
            if (!colaborador(destinatario["codperfil"]))
                return naoEncontrado("Colaborador não encontrado.");
        }
        const Value nota = recados->escreve(*de, pedido["recado"].toText(), pedido["privado"], Value());
        return GatewayReply::success(Value::record({{"codrecado", nota["codrecado"]}}));
    });

    // An answer, to the sender of the note it answers.
    gateway.on(QStringLiteral("recados.setRecados"), [recados](const Value &pedido) {
        const Colaborador *de = colaborador(pedido["codusuario"]);
        if (!de || !colaborador(pedido["codperfil"]))
            return naoEncontrado("Colaborador não encontrado.");
        const Value respondido = recados->porCodigo(pedido["fromresposta"]);
        if (!respondido.isRecord())
            return naoEncontrado("Recado não encontrado.");
        const Value nota = recados->escreve(*de, pedido["recado"].toText(), pedido["privado"], respondido["codrecado"]);
        return GatewayReply::success(Value::record({{"codrecado", nota["codrecado"]}}));
    });
}

} // namespace testgateway::handlers
