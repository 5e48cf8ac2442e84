/*
 * Supplies what the shared history list leaves to its subclass: how the list is set up, which
 * request fetches its rows and what a tap on a row does. The tapped row's own record becomes the
 * data of the pushed view, so no second request is made here.
 */
#include "korvana/eventos/Historico.h"

#include "korvana/historico/LinhaHistorico.h"
#include "platform/shell/ViewNavigator.h"

namespace korvana::eventos {

using historico::LinhaHistorico;
using platform::Value;

Historico::Historico(QWidget *parent)
    : ListaHistorico({.nomeLista = "listEventos",
                      .nomeAviso = "hRegistro",
                      .titulo = QStringLiteral("Histórico de Eventos"),
                      .listaSaiComAviso = true},
                     new LinhaHistorico({QStringLiteral("evento")},
                                        {{QString(), QStringLiteral("data"), true},
                                         {QString(), QStringLiteral("apelido")}}),
                     parent)
{
}

std::optional<Historico::Pedido> Historico::pedido(const Value &dados)
{
    // The events are the company's, for either kind of customer.
    const Value oItem = dados[u"oItem"];
    // A search type of 0 gives no request at all. The company code below is read only once this
    // check has passed.
    if (tipoBusca(oItem) == 0)
        return std::nullopt;
    Value campos = camposComuns();
    campos.set(QStringLiteral("codempresa"), oItem[u"parametros"][u"codempresa"]);
    return Pedido{QStringLiteral("eventos"), QStringLiteral("getEventos"), campos};
}

void Historico::tocou(const Value &linha, qsizetype)
{
    if (platform::ViewNavigator *nav = navigator())
        static_cast<void>(nav->pushView(QStringLiteral("EventosDetalhes"), linha));
}

} // namespace korvana::eventos
