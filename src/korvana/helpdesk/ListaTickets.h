#pragma once

#include "comum/PaginacaoLista.h"
#include "korvana/helpdesk/TelaServico.h"

class QLabel;

namespace controls {
class ComboBox;
}
namespace platform {
class ItemRenderer;
class ListPull;
class RecordList;
class RichLabel;
} // namespace platform

namespace korvana::helpdesk {

struct TipoTicket;

// A list of tickets or requests, 25 rows a page: the user's pending items, or, pushed with a saved filter's record,
// the items of that filter, which is itself the request sent again with fresh paging each time. The order is the
// user's choice, remembered on the device per kind; a count line tells how many rows are held of how many there
// are; lifting the finger with the last row in view asks for the next page while more are there. A tap opens the
// item after the kind's access check. HelpDeskView and SolicitacaoView are this list for their kind.
class ListaTickets : public TelaServico
{
    Q_OBJECT

public:
    ListaTickets(const TipoTicket &tipo, platform::ItemRenderer *renderer, const QString &nomeLista,
                 QWidget *parent = nullptr);

    // The orders offered, in this order; the position is what the device remembers.
    static constexpr int OrdemCriacao = 0;
    static constexpr int OrdemAlteracao = 1;
    static constexpr int OrdemPrevisao = 2;

    // Shows the busy state and asks for the first page.
    void pblCarregaPendentes();

    // The order field sent (followed by " asc"); the last total the server gave, -1 while none.
    QString ordemCampo() const { return OrdemCampo; }
    qint64 qtdeRegistros() const;

protected:
    void creationComplete() override;

private:
    void locPedePagina(comum::PaginacaoLista::Tipo tipo);
    void lisPagina(const comum::PaginacaoLista::Pedido &pedido, const platform::Value &resposta);
    void locMostraContador();
    void cbxOrdernar_change();
    void list_mouseUp(int posicao, int ultimaVisivel);
    void list_itemClick(const platform::Value &linha);

    const TipoTicket &m_tipo;
    comum::PaginacaoLista m_paginacao;
    QString OrdemCampo = QStringLiteral("dtalteracao");
    controls::ComboBox *cbxOrdernar;
    platform::RichLabel *lblContador;
    platform::RecordList *m_lista;
    platform::ListPull *m_puxar;
    QLabel *noScraps;
};

} // namespace korvana::helpdesk
