#include "korvana/helpdesk/Historico.h"

#include "korvana/historico/LinhaHistorico.h"

namespace korvana::helpdesk {

using historico::LinhaHistorico;
using platform::Value;

Historico::Historico(QWidget *parent)
    : ListaHistorico({.titulo = QStringLiteral("Histórico de Help Desk")},
                     new LinhaHistorico({QStringLiteral("#codticket"), QStringLiteral("titulo")},
                                        {{QStringLiteral("Abertura"), QStringLiteral("dtabertura"), true},
                                         {QStringLiteral("Status"), QStringLiteral("status")},
                                         {QStringLiteral("Setor"), QStringLiteral("setor")},
                                         {QStringLiteral("Categoria"), QStringLiteral("categoria")},
                                         {QStringLiteral("Prioridade"), QStringLiteral("prioridade")},
                                         {QStringLiteral("Fechamento"), QStringLiteral("dtfechamento"), true}}),
                     parent)
{
}

std::optional<Historico::Pedido> Historico::pedido(const Value &dados)
{
    const Value oItem = dados[u"oItem"];
    const Value parametros = oItem[u"parametros"];
    Value campos = camposComuns(ordemCampo, ordemDesc);
    campos.set(QStringLiteral("camposgrid"),
               Value::list({QStringLiteral("empresa"), QStringLiteral("setor"), QStringLiteral("categoria"),
                            QStringLiteral("prioridade"), QStringLiteral("dtfechamento"),
                            QStringLiteral("dtleituracliente"), QStringLiteral("tempocriacao"),
                            QStringLiteral("descricaounidade")}));
    primeiraPagina(campos);
    switch (tipoBusca(oItem)) {
    case 1:
        campos.set(QStringLiteral("codcliente"), parametros[u"codcliente"]);
        return Pedido{QStringLiteral("clientes"), QStringLiteral("getHistoricoUsuarioHelpDesk"), campos};
    case 5:
        campos.set(QStringLiteral("codempresa"), parametros[u"codempresa"]);
        return Pedido{QStringLiteral("clientes"), QStringLiteral("getHistoricoClienteHelpDesk"), campos};
    default:
        return std::nullopt;
    }
}

} // namespace korvana::helpdesk
