#pragma once

#include "comum/Imagens.h"
#include "platform/shell/ItemRenderer.h"

#include <QString>
#include <QUrl>

namespace platform {
class RichTextDocument;
}

namespace korvana::helpdesk {

// A row of a ticket's or request's interactions: who wrote it (a co-worker or someone else, by its icon), when,
// and its text, the server's rich text shown through the one sanitiser (so it loads nothing and runs nothing).
// Request rows also mark a private interaction and one with an attached file. Rows are as high as their text.
// HD_interacoes and Solicitacoes_interacoes are this row for their kind.
class InteracaoDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    struct Rotulos
    {
        QString lblData;
        comum::Imagem imgUsuario;
        QString lblNome;
        comum::Imagem imgPrivado; // requests only
        comum::Imagem imgAnexo; // requests only
        QString rtText; // the server's text with its line breaks restored, before the sanitiser; "" for none
    };

    InteracaoDetalhes(bool interno, QObject *parent = nullptr);

    static Rotulos rotulos(const platform::Value &interacao, bool interno);

    bool uniformHeight() const override { return false; }

    // The address of the link under a point of a row drawn in `linha`; empty where there is none.
    QUrl linkAt(const platform::Value &interacao, const QRect &linha, const QPoint &ponto) const;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
    int recordHeight(const platform::Value &record, int width) const override;

private:
    // The text's document laid out to a row's width.
    void prepara(platform::RichTextDocument &documento, const Rotulos &r, int larguraLinha) const;

    bool m_interno;
};

} // namespace korvana::helpdesk
