#pragma once

#include "comum/PaginacaoLista.h"
#include "korvana/conhecimento/LinhaAlternada.h"
#include "korvana/helpdesk/TelaServico.h"

#include <QCache>

#include <memory>

class QScrollBar;

namespace controls {
class Button;
class TextArea;
}
namespace platform {
class RichLabel;
class RichTextDocument;
} // namespace platform

namespace korvana::forum {

// The interactions of one forum topic (its data object: {codtopico, titulo}; from a notification {codtopico} alone,
// and then titled "Notificações"), 25 at a time, with a line that counts them. It asks for the topic list first and
// for the interactions once that has answered. Scrolling to the end of the list brings the next page; a topic with
// no interaction says so, and a tap on that notice asks for the newest ones, which go on top. The reply button opens
// the reply view with the same data object.
class ForumItemsView : public helpdesk::TelaServico
{
    Q_OBJECT

public:
    explicit ForumItemsView(QWidget *parent = nullptr);

    static constexpr int LimiteCatalogo = 25;

    // "Mostrando <b>1 - n</b> de <b>total</b>".
    static QString contador(qsizetype linhas, const platform::Value &total);

    void pblCarregaForumItem();
    void pblCarregaForumItemNovos();
    void pblCarregaForumItemProximo();

protected:
    void creationComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pede(comum::PaginacaoLista::Tipo tipo);
    void recebe(const comum::PaginacaoLista::Pedido &pedido, const platform::Value &data);
    void mostraAviso(bool mostra);
    void rolou(int valor);

    comum::PaginacaoLista m_paginacao;
    // No next page is asked for once one brought nothing new.
    bool m_fim = false;
    platform::RichLabel *lblContador;
    QLabel *noScraps;
    platform::RecordList *forumItemsList;
    controls::Button *btnResponder;
};

// An interaction row: the author's photo and nickname, the new-item marker of an unread one, the date and time,
// and the text as rich text, its stored line breaks restored. Rows are as high as their text.
class ForumItemsDetalhes : public conhecimento::LinhaAlternada
{
    Q_OBJECT

public:
    explicit ForumItemsDetalhes(QObject *parent = nullptr);
    ~ForumItemsDetalhes() override;

    bool uniformHeight() const override { return false; }

    static QString apelido(const platform::Value &item);
    // The author's photo file in the photo folder; "" when there is none.
    static QString foto(const platform::Value &item);
    static bool novo(const platform::Value &item);
    static QString lblData(const platform::Value &item);
    // The text as the row shows it: "&lt;br&gt;" as line breaks, sanitised.
    static QString textoRico(const platform::Value &item);

signals:
    void linkActivated(const QUrl &url);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
    int recordHeight(const platform::Value &record, int width) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    const platform::RichTextDocument &documento(const platform::Value &item, int largura) const;

    mutable QCache<QString, platform::RichTextDocument> m_documentos;
};

// The reply to a topic (its data object: the topic's): the typed text goes to the topic, and the view closes when
// the server has taken it. A failed send keeps the text, for another try.
class ResponderForumView : public helpdesk::TelaServico
{
    Q_OBJECT

public:
    explicit ResponderForumView(QWidget *parent = nullptr);

    void locEnviarMensagem();

private:
    controls::TextArea *edtMensagem;
    controls::Button *btnEnviar;
};

} // namespace korvana::forum
