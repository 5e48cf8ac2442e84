#include "korvana/solicitacao/Historico.h"

#include "korvana/historico/LinhaHistorico.h"

namespace korvana::solicitacao {

using historico::LinhaHistorico;
using platform::Value;

Historico::Historico(QWidget *parent)
    : ListaHistorico({.titulo = QStringLiteral("Histórico de Solicitações")},
                     new LinhaHistorico({QStringLiteral("#codsolicitacao"), QStringLiteral("#codticket"),
                                         QStringLiteral("titulo")},
                                        {{QStringLiteral("Abertura"), QStringLiteral("dtabertura"), true},
                                         {QStringLiteral("Status"), QStringLiteral("status")},
                                         {QStringLiteral("Setor"), QStringLiteral("setor")},
                                         {QStringLiteral("Categoria"), QStringLiteral("categoria")}}),
                     parent)
{
}

std::optional<Historico::Pedido> Historico::pedido(const Value &dados)
{
    const Value oItem = dados[u"oItem"];
    const qint64 tipo = tipoBusca(oItem);
    if (tipo != 1 && tipo != 5)
        return std::nullopt;
    Value campos = camposComuns(ordemCampo, ordemDesc);
    campos.set(QStringLiteral("camposgrid"), Value::list({QStringLiteral("setor"), QStringLiteral("categoria")}));
    primeiraPagina(campos);
    campos.set(QStringLiteral("codempresa"), oItem[u"parametros"][u"codempresa"]);
    return Pedido{QStringLiteral("clientes"), QStringLiteral("getHistoricoClienteSolicitacao"), campos};
}

} // namespace korvana::solicitacao
