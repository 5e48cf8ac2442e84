#include "korvana/solicitacao/SolicitacoesAlertas.h"

#include "korvana/helpdesk/TipoTicket.h"
#include "korvana/solicitacao/SolicitacaoAlertasDetalhe.h"
#include "platform/shell/RecordList.h"

namespace korvana::solicitacao {

using platform::Value;

SolicitacoesAlertas::SolicitacoesAlertas(QWidget *parent)
    : AlertasTickets(helpdesk::TipoTicket::solicitacao(), new SolicitacaoAlertasDetalhe,
                     QStringLiteral("listSolicitacoes"), parent)
{ }

void SolicitacoesAlertas::creationComplete()
{
    terminaOcupada();
    // A new list of the alerts given; anything that is no list gives none.
    const Value alertas = data().isList() ? Value::list(std::vector<Value>(data().items())) : Value::list();
    m_lista->setList(alertas);
    mostraAviso(alertas.size() == 0);
}

} // namespace korvana::solicitacao
