#pragma once

#include "comum/Imagens.h"
#include "comum/PaginacaoLista.h"
#include "korvana/helpdesk/TelaServico.h"
#include "platform/shell/ItemRenderer.h"

namespace platform {
class ListPull;
}

namespace korvana::conhecimento {

// The knowledge alerts the main menu brought (its data object: the list of alerts), in the order received. Pulling
// the list down beyond its top asks for the newest alerts and puts each one not listed yet on top as it comes, so
// the last new one ends up first; a screen built anew (back from an item) shows the alerts it was pushed with. A tap
// opens the alert's item in the view of its kind, which marks the alert read; a kind without a view leaves the list
// usable.
class GestaoCAlertas : public helpdesk::TelaServico
{
    Q_OBJECT

public:
    explicit GestaoCAlertas(QWidget *parent = nullptr);

    static constexpr int LimiteCatalogo = 25;

    // The newest alerts, on top of the listed ones.
    void pblAlertaNovo();

protected:
    void creationComplete() override;

private:
    void listTarefas_clickHandler(const platform::Value &alerta);

    comum::PaginacaoLista m_paginacao;
    platform::RecordList *listTarefas;
    platform::ListPull *m_puxar;
    QLabel *noScraps;
    // Sent as naolida by the list's own requests: every alert, read or not.
    bool bAtivos = false;
};

// An alert row: the reason with its picture, the date, the tree, the branch and who changed the item.
class GC_AlertasDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit GC_AlertasDetalhes(QObject *parent = nullptr);

    static comum::Imagem geraImg(const platform::Value &alerta);
    static QString geraMotivo(const platform::Value &alerta);
    // lblData: the date and time, or " - " for none.
    static QString lblData(const platform::Value &alerta);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
};

} // namespace korvana::conhecimento
