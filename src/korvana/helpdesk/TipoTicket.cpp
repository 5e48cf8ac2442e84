#include "korvana/helpdesk/TipoTicket.h"

#include "comum/MessageDlg.h"
#include "comum/Utils.h"
#include "comum/language.h"

namespace korvana::helpdesk {

using platform::Value;

namespace {

constexpr int TextoTicketNegado = 10058;
constexpr int TextoSolicitacaoNegada = 1648;

// The signed-in user's code equals the item's field, loosely ("7" is 7); a user without a code owns nothing.
bool ehDoUsuario(const Value &codigo)
{
    const Value usuario = comum::Utils::userLogged()[u"codusuario"];
    if (usuario.isNullish() || usuario.toText().isEmpty())
        return false;
    return codigo.looseEquals(usuario);
}

} // namespace

const TipoTicket &TipoTicket::helpDesk()
{
    static const TipoTicket tipo{
        .interno = false,
        .pasta = QStringLiteral("hd_ticket"),
        .titulo = QStringLiteral("Tickets"),
        .metodoPendentes = QStringLiteral("getTickets"),
        .campoPendentes = QStringLiteral("codstatus"),
        .ramo = QStringLiteral("inf_hd"),
        .campoTipoAcesso = QStringLiteral("hd_codtipo"),
        .textoRecusa = TextoTicketNegado,
        .chaveOrdem = QStringLiteral("ordernarhd"),
        .telaLista = QStringLiteral("HelpDeskView"),
        .telaDetalhe = QStringLiteral("HelpDeskTicket"),
        .telaFiltros = QStringLiteral("HelpDeskFiltrosGravados"),
        .telaAlertas = QStringLiteral("HelpDeskAlertas"),
    };
    return tipo;
}

const TipoTicket &TipoTicket::solicitacao()
{
    static const TipoTicket tipo{
        .interno = true,
        .pasta = QStringLiteral("solicitacao_ticket"),
        .titulo = QStringLiteral("Solicitações"),
        .metodoPendentes = QStringLiteral("getTicketsInterno"),
        .campoPendentes = QStringLiteral("somentependentes"),
        .ramo = QStringLiteral("inf_hdinterno"),
        .campoTipoAcesso = QStringLiteral("sol_codtipo"),
        .textoRecusa = TextoSolicitacaoNegada,
        .chaveOrdem = QStringLiteral("ordernarsol"),
        .telaLista = QStringLiteral("SolicitacaoView"),
        .telaDetalhe = QStringLiteral("SolicitacaoTicket"),
        .telaFiltros = QStringLiteral("SolicitacaoFiltrosGravados"),
        .telaAlertas = QStringLiteral("SolicitacoesAlertas"),
    };
    return tipo;
}

Value TipoTicket::ramoPerfil() const
{
    return comum::Utils::userLogged()[ramo];
}

int TipoTicket::tipoAcesso() const
{
    const Value tipo = comum::Utils::userLogged()[campoTipoAcesso];
    // Only a whole number names a type: an empty text is no type 0.
    bool numero = false;
    qint64 valor = 0;
    if (tipo.isInt()) {
        numero = true;
        valor = tipo.intValue();
    } else if (tipo.isDouble()) {
        numero = tipo.doubleValue() == qint64(tipo.doubleValue());
        valor = qint64(tipo.doubleValue());
    } else if (tipo.isText()) {
        valor = tipo.textValue().trimmed().toLongLong(&numero);
    }
    return numero && valor >= 0 && valor <= 4 ? int(valor) : -1;
}

bool TipoTicket::proprio(const Value &item, bool contaRemetente) const
{
    if (!interno)
        return ehDoUsuario(item[u"codusuario"]);
    return ehDoUsuario(item[u"codoperadorpara"]) || (contaRemetente && ehDoUsuario(item[u"codoperadorde"]));
}

bool TipoTicket::podeAbrir(const Value &item) const
{
    switch (tipoAcesso()) {
    case 0:
        return proprio(item, false);
    case 2:
        return proprio(item, true);
    case 1:
    case 3:
    case 4: // under type 4 the detail asks the server
        return true;
    default:
        return false;
    }
}

bool TipoTicket::pblPodeAcessarTicket(const Value &item) const
{
    if (podeAbrir(item))
        return true;
    comum::MessageDlg::atencao(comum::language::lg(textoRecusa));
    return false;
}

qint64 inteiroInicial(const Value &valor)
{
    if (valor.isNumber())
        return valor.toInt();
    if (!valor.isText())
        return 0;
    const QString texto = valor.textValue();
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i).isSpace())
        ++i;
    const qsizetype inicio = i;
    if (i < texto.size() && (texto.at(i) == u'-' || texto.at(i) == u'+'))
        ++i;
    const qsizetype digitos = i;
    while (i < texto.size() && texto.at(i) >= u'0' && texto.at(i) <= u'9')
        ++i;
    if (i == digitos)
        return 0;
    bool ok = false;
    const qint64 numero = texto.mid(inicio, i - inicio).toLongLong(&ok);
    return ok ? numero : 0;
}

bool contaComoVerdadeiro(const Value &valor)
{
    // false, 0, "0" and "" are all loosely 0; null and nothing say nothing.
    return !valor.isNullish() && !valor.looseEquals(Value(0));
}

} // namespace korvana::helpdesk
