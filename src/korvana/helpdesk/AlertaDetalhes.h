#pragma once

#include "comum/Imagens.h"
#include "platform/shell/ItemRenderer.h"

#include <QString>

namespace korvana::helpdesk {

// A row of an alert list: why the alert was raised (an icon and a short text by its type), when, and what it is
// about: the ticket's title, company, customer and how long ago it changed, or the request's subject, project,
// sender and addressee. The company or project line is there only for an alert that names one.
// HD_AlertasDetalhes and SolicitacaoAlertasDetalhe are this row for their kind.
class AlertaDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    struct Rotulos
    {
        comum::Imagem imgMotivo;
        QString lblMotivo;
        QString lblData;
        QString lblTitulo; // requests: lblAssunto
        QString lblCliente; // requests: lblProjeto; "" when the line is left out
        bool linhaCliente = false; // hCliente / hProjeto takes part in the layout
        QString lblDe;
        QString lblPara; // requests only
        QString lblAlterado; // tickets only
    };

    AlertaDetalhes(bool interno, QObject *parent = nullptr);

    static Rotulos rotulos(const platform::Value &alerta, bool interno);

    bool uniformHeight() const override { return false; }

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
    int recordHeight(const platform::Value &record, int width) const override;

private:
    bool m_interno;
};

} // namespace korvana::helpdesk
