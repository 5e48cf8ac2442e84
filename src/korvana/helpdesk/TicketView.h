#pragma once

#include "korvana/helpdesk/TelaServico.h"

class QLabel;

namespace controls {
class Button;
}
namespace platform {
class RecordList;
}

namespace korvana::helpdesk {

class InteracaoDetalhes;
struct TipoTicket;

// One ticket or request with its interactions. Pushed with the tapped list row, alert or notification entry, it
// loads the whole item itself, works out whether the user may edit it (and, under access type 4, whether the
// user may see it at all, which only the server knows) and lists the interactions in the server's order. It writes
// its verdicts into its data object (`podeEditar`, under type 4 also `podeAcessar`), where the screens it opens
// read them. HelpDeskTicket and SolicitacaoTicket are this screen for their kind.
class TicketView : public TelaServico
{
    Q_OBJECT

public:
    TicketView(const TipoTicket &tipo, InteracaoDetalhes *renderer, QWidget *parent = nullptr);

    // Shows the busy state and loads the item of the data object's `codticket`.
    void pblMostraComponente();
    void pblCarregaTicket(qint64 intCodTicket);

protected:
    void creationComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The ticket's own controls: none here.
    virtual void mostraControles(bool podeEditar);

    const TipoTicket &m_tipo;
    QLabel *lblTicket;
    QLabel *lblTitulo;
    platform::RecordList *listinteracoes;

private:
    // The number, the status and the title of the item (the data object until the item has come).
    void mostraCabecalho(const platform::Value &item);
    void lisCarregaTicket(const platform::Value &resposta);
    // Whether the user may edit the item, and under type 4 whether the server lets the user in at all.
    bool locPermissoes(const platform::Value &resposta, const platform::Value &item);

    InteracaoDetalhes *m_renderer;
};

} // namespace korvana::helpdesk
