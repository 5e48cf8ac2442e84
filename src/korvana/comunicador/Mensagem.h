#pragma once

#include "comum/Imagens.h"
#include "platform/shell/ItemRenderer.h"
#include "platform/wire/Value.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace korvana::comunicador {

// One bubble of a conversation window: the chat message it shows, on the user's own side (right, green) or the
// co-worker's (left, white), with the text, the time it was sent and, on the own side, its status mark. A bubble is
// a record of the window's list, so that a conversation of any length costs the bubbles on the screen only:
//   mensagem   the MensagemConversa shown, the model's own record (a receipt changes it in place)
//   idmensagem the bubble's name, by which the window finds it
//   proprio    the user's own message
//   imgStatus  the name of the status mark shown ("" for none); the mark is worked out anew at every drawing
class Mensagem
{
public:
    Mensagem() = delete;

    // Insets of the bubble from the row's edges, by side.
    static constexpr int PadLeftProprio = 30;
    static constexpr int PadRightProprio = 26;
    static constexpr int PadLeftOutro = 9;
    static constexpr int PadRightOutro = 18;
    // The width of the status mark's place; the co-worker's bubbles have none.
    static constexpr int LarguraStatus = 20;
    static inline const QColor CorPropria{0xDC, 0xF8, 0xC6};
    static inline const QColor CorOutra{0xFF, 0xFF, 0xFF};

    // A bubble bound to a message record: named by its idmensagem, its side by the record's sender.
    static platform::Value setMensagem(const platform::Value &mensagem);
    // Another copy of the bubble's message arrived: the mark is worked out again from the record the bubble is
    // bound to. Nothing happens for a record of another id.
    static void mostrarMensagem(platform::Value &balao, const platform::Value &mensagem);
    // Sets the status mark by the chat's rule over the bubble's record; the co-worker's bubbles have none.
    static void atualizaStatus(platform::Value &balao);
    static comum::Imagem imgStatus(const platform::Value &balao);

    // What a reader of the message's text sees: the text as the wire keeps it (its signs escaped) with the
    // character references decoded ("&lt;", "&gt;", "&amp;", "&quot;", "&apos;", "&#60;", "&#x3C;"), as plain text.
    // A reference to no character (0, a surrogate, beyond U+10FFFF) reads as U+FFFD; anything else stays as written.
    static QString textoVisivel(const QString &texto);
    // Hours and minutes of the time the message was sent: the server's `dataenviou` when it has one, else the
    // client's `dataenviouflex`, in the profile's time zone.
    static QString hora(const platform::Value &mensagem);

    // The tail of a bubble, from its base point B at the bubble's lower edge: on the own side it points right, on the
    // other left.
    static QPainterPath cauda(QPointF base, bool proprio);
};

// Draws a window's bubbles, each row as high as its text needs at the list's width.
class MensagemRenderer : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit MensagemRenderer(QObject *parent = nullptr);

    bool uniformHeight() const override { return false; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The ground of the conversation, behind the bubbles.
    static inline const QColor Fundo{0xEC, 0xE5, 0xDD};

    // The bubble's rectangle in a row of that width, from the row's top-left corner.
    static QRect retangulo(const platform::Value &balao, int largura);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
    int recordHeight(const platform::Value &record, int width) const override;
};

} // namespace korvana::comunicador
