#include "korvana/notificacoes/EntradasNotificacao.h"

#include "korvana/notificacoes/TabelaPorRecurso.h"

namespace korvana::notificacoes {

using platform::Value;

namespace {

struct Linha
{
    const char *recurso;
    const char *icone;
    const char *campoTitulo;
    const char *prefixo = "";
};

// Codes compare exactly, case included.
constexpr Linha Linhas[] = {
    {"r", "icn_recados", "nomeremetente", "Novo recado de "},
    {"f", "icn_forum", "topico"},
    {"t", "icn_tarefas", "assunto"},
    {"i", "icn_conhecimento", "nomeramo"},
    {"m", "icn_conhecimento", "nomeramo"},
    {"p", "icn_conhecimento", "nomeramo"},
    {"l", "icn_conhecimento", "nomeramo"},
    {"s", "icn_solicitacoes", "assunto"},
    {"h", "icn_helpdesk", "assunto"},
    {"k", "icn_clientes", "nomecliente"},
    {"u", "icn_usuarios", "nomeusuario"},
    {"3", "calendar", "description"},
};

// What opening an entry of one resource code does: the view pushed, whether an empty marking reply shows the main
// menu instead, and the record handed to the view.
enum class Dado {
    Nenhum, // no data object
    Forum, // {codtopico}; the entry is marked by its topic, not by its id
    Codigo, // the entry's codrecurso itself
    Conhecimento, // {conteudo, naolida "0", label}
    Ticket, // {codticket, title}
    Formulario, // {formulario, currentState "browse", oItem: the customer record read from the form, title}
};

struct Destino
{
    const char *recurso;
    const char *view;
    bool testaVazio;
    Dado dado;
    const char *formulario = nullptr;
    const char *titulo = nullptr;
};

constexpr Destino Destinos[] = {
    {"r", "RecadosView", false, Dado::Nenhum},
    {"f", "ForumItemsView", false, Dado::Forum},
    {"t", "TarefaView", false, Dado::Codigo},
    {"i", "GestaoCInformacaoView", true, Dado::Conhecimento},
    {"m", "GestaoCInformacaoHTML", true, Dado::Conhecimento},
    {"p", "GestaoCPerguntasRespostas", true, Dado::Conhecimento},
    {"l", "GestaoCListaPendencias", true, Dado::Conhecimento},
    {"s", "SolicitacaoTicket", true, Dado::Ticket},
    {"h", "HelpDeskTicket", true, Dado::Ticket},
    {"k", "FormularioPopView", true, Dado::Formulario, "empresas", "Clientes"},
    {"u", "FormularioPopView", true, Dado::Formulario, "clientes", "Usuários"},
    {"3", "MenuView", false, Dado::Nenhum},
};

// The record handed to the entry's screen, fields passed on as the server sent them.
Value dadosDe(const Destino &destino, const Value &item)
{
    switch (destino.dado) {
    case Dado::Nenhum:
    case Dado::Formulario:
        return {};
    case Dado::Forum:
        return Value::record({{QStringLiteral("codtopico"), item["codtopico"]}});
    case Dado::Codigo:
        return item["codrecurso"];
    case Dado::Conhecimento:
        return Value::record({{QStringLiteral("conteudo"), item["codrecurso"]},
                              {QStringLiteral("naolida"), Value("0")},
                              {QStringLiteral("label"), item["nomeramo"]}});
    case Dado::Ticket:
        return Value::record(
            {{QStringLiteral("codticket"), item["codrecurso"]}, {QStringLiteral("title"), Value("Ticket nº ")}});
    }
    return {};
}

} // namespace

bool EntradasNotificacao::vazio(const Value &data)
{
    return data["vazio"].looseEquals(Value(true));
}

Value EntradasNotificacao::entradas(const Value &data)
{
    if (vazio(data))
        return Value::list();
    if (data.isList())
        return data;
    if (data.isRecord()) // one entry comes alone, not in a list
        return Value::list({data});
    return Value::list();
}

QString EntradasNotificacao::icone(const Value &item)
{
    const Linha *linha = linhaDoRecurso(Linhas, item);
    return linha ? QString::fromLatin1(linha->icone) : QString();
}

QString EntradasNotificacao::titulo(const Value &item)
{
    const Linha *linha = linhaDoRecurso(Linhas, item);
    if (!linha)
        return {};
    return QString::fromUtf8(linha->prefixo) + item[QLatin1StringView(linha->campoTitulo)].toText();
}

bool EntradasNotificacao::abertura(const Value &item, Abertura &resultado)
{
    const Destino *destino = linhaDoRecurso(Destinos, item);
    if (!destino)
        return false;
    resultado = {};
    resultado.marca = destino->dado == Dado::Forum
        ? Value::record({{QStringLiteral("codtopico"), item["codtopico"]}})
        : Value::record({{QStringLiteral("codlanca"), item["codlanca"]}});
    resultado.testaVazio = destino->testaVazio;
    resultado.view = QString::fromLatin1(destino->view);
    resultado.dados = dadosDe(*destino, item);
    if (destino->formulario) {
        resultado.formulario = QString::fromLatin1(destino->formulario);
        resultado.titulo = QString::fromUtf8(destino->titulo);
    }
    return true;
}

Value EntradasNotificacao::comFormulario(const Abertura &abertura, Value registro)
{
    // A customer screen shows a record; with none to show, there is nothing to hand on.
    if (!registro.isRecord() || vazio(registro) || vazio(registro["dadoscustom"]))
        return {};
    registro.set(QStringLiteral("formulario"), abertura.formulario);
    return Value::record({{QStringLiteral("formulario"), abertura.formulario},
                          {QStringLiteral("currentState"), Value("browse")},
                          {QStringLiteral("oItem"), registro},
                          {QStringLiteral("title"), Value(abertura.titulo)}});
}

} // namespace korvana::notificacoes
