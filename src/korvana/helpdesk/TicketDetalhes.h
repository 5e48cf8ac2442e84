#pragma once

#include "comum/Imagens.h"
#include "platform/shell/ItemRenderer.h"

#include <QColor>
#include <QString>

namespace korvana::helpdesk {

struct TipoTicket;

// A row of a ticket or request list: the status flag and the coloured status, the number and title, department,
// category and classification, the people and the company, when the item was created, how long ago it changed,
// and the forecast in its colour. Departments and categories are looked up in the kind's branch of the profile, as
// is whether the forecast shows as a date. HDDetalhes and SolicitacaoDetalhes are this row for their kind.
class TicketDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    // What the row shows, by the names of its labels.
    struct Rotulos
    {
        comum::Imagem imgStatus;
        QString lblStatus;
        QColor corStatus;
        QString lblTicket;
        QString lblTitulo;
        QString lblSetor;
        QString lblCategoria;
        QString lblUsuario; // tickets: the customer user; requests: the co-worker who asks (lblSolicitante)
        QString lblEmpresa;
        QString dtOperador; // tickets: the operator; requests: the co-worker asked
        QString dtCriado;
        QString dtAlterado;
        QString lblPrevisao;
        QColor corPrevisao;
        QString lblClassificacao;
    };

    static constexpr quint32 TextoPadrao = 0x516270;
    static constexpr int Altura = 118;

    TicketDetalhes(const TipoTicket &tipo, QObject *parent = nullptr);

    // The labels of a row, from the row and the kind's profile branch (`ramo`).
    static Rotulos rotulos(const platform::Value &linha, const platform::Value &ramo, bool interno);
    Rotulos rotulos(const platform::Value &linha) const;

    // The status, as the tooltip of the status.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;

private:
    const TipoTicket &m_tipo;
};

} // namespace korvana::helpdesk
