#pragma once

#include "platform/shell/ItemRenderer.h"

#include <QCache>
#include <QRect>
#include <QString>
#include <QUrl>

#include <memory>

namespace platform {
class RichTextDocument;
}

namespace korvana::recados {

// A row of the notes list: the sender's photo and shown name with the new badge, the date and the time in the
// profile's zone, the favourite and private marks, the line naming the note this one answers, the note's text as
// rich text, the attachment line and the answer label. Every element is worked out from the row's note each time it
// is drawn, so a row keeps nothing of the note it showed before. Rows are as high as their text.
//
// A tap on an element (pressed and released on it) is told by a signal with the row: the favourite mark, the private
// mark, the answered-note line, the answer label, or a link of the text.
class RecadosDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit RecadosDetalhes(QObject *parent = nullptr);
    ~RecadosDetalhes() override;

    // The elements a tap can reach.
    enum class Elemento { Nenhum, Favorito, Privado, FromResposta, Responder, Link };

    bool uniformHeight() const override { return false; }

    // What the row of a note shows, element by element.
    static QString apelido(const platform::Value &recado);
    static QString data(const platform::Value &recado); // lblData: the date
    static QString hora(const platform::Value &recado); // lblDataHora: hours and minutes
    static QString iconeFavorito(const platform::Value &recado);
    static QString iconePrivado(const platform::Value &recado);
    static bool novo(const platform::Value &recado); // imgNovo shows
    // lblFromResposta; empty when the note answers none.
    static QString textoFromResposta(const platform::Value &recado);
    // The note's text as the label takes it: line breaks stored as "&lt;br&gt;" are line breaks, and the mark-up is
    // the rich-text subset, sanitised.
    static QString textoRico(const platform::Value &recado);
    // lblAnexo; empty when the note has no link.
    static QString anexo(const platform::Value &recado);
    // The photo file of the sender, when it is in the photo cache; empty otherwise.
    static QString foto(const platform::Value &recado);

    // Where an element is drawn in a row `rect` (for Link: the note's text); empty when the row does not show it.
    QRect area(Elemento elemento, const platform::Value &recado, const QRect &rect) const;
    // The element of a row `rect` at a point, and the address when it is a link.
    Elemento elementoEm(const platform::Value &recado, const QRect &rect, const QPoint &ponto,
                        QUrl *link = nullptr) const;
    // The height of a note's row in a list that wide.
    int altura(const platform::Value &recado, int largura) const;

signals:
    void favoritosRecado(int row);
    void privadosRecado(int row);
    void fromRespostaTocada(int row);
    void responder(int row);
    void linkActivated(const QUrl &url);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
    int recordHeight(const platform::Value &record, int width) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    struct Disposicao;
    Disposicao dispoe(const platform::Value &recado, const QRect &rect) const;
    // The laid-out text of a note at a width, from a small cache of the rows drawn last.
    const platform::RichTextDocument &documento(const QString &texto, int largura) const;

    // The text of the rows drawn lately, by width and text; and one document to measure the others with.
    mutable QCache<QString, platform::RichTextDocument> m_documentos;
    mutable QCache<QString, int> m_alturas;
    std::unique_ptr<platform::RichTextDocument> m_medida;
    // The press a tap began with.
    int m_linhaApertada = -1;
    Elemento m_apertado = Elemento::Nenhum;
    QUrl m_linkApertado;
};

} // namespace korvana::recados
