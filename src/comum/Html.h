#pragma once

#include "platform/wire/Value.h"

#include <QString>

class QObject;

namespace comum {

// The rich text the suite stores and shows: a text in the rich-text label's HTML subset (b, i, u, br, font with a
// colour, a with href and target; attribute values between apostrophes). Typed text enters it escaped. This class
// turns the editor's bracket mark-up ([Link], [n], [s], [i], [fc:RRGGBB:fc] ...) into it and back, makes the line of
// a chat message, turns addresses into links, cleans the mark-up a text field's editor exports and highlights search
// terms. Nothing here fails: mark-up it does not know is copied unchanged.
class Html
{
public:
    Html() = delete;

    // Occurrences summed by pesquisar when asked to; only callers reset it.
    static inline int ocorrencias = 0;

    // The text with every occurrence of `termo` highlighted, ignoring case and Portuguese accents; occurrences
    // inside a tag or a script are left alone. With `fundo` the highlight is a red background instead of red, big,
    // bold and underlined letters. `somar` adds the count to `ocorrencias`. When a search bar's occurrences label is
    // given, it receives textoOcorrencias(count) as its "text" property (a QLabel or any label of the app). An empty
    // term changes nothing and counts 0.
    static QString pesquisar(const QString &texto, const QString &termo, QObject *labelOcorrencias = nullptr,
                             bool fundo = false, bool somar = false);
    // Writes textoOcorrencias(ocorrencias) into the label; nothing without one.
    static void mostrarOcorrencias(QObject *labelOcorrencias = nullptr);
    // "Nenhuma ocorrência", "1 Ocorrência", "5 Ocorrências" in the current language.
    static QString textoOcorrencias(int quantidade);

    // A typed text with its editor mark-up as rich text: the text escaped, the markers written as tags, each CR as
    // "<br>". Quotes are escaped as well, so that a typed address or colour stays inside its attribute.
    static QString cutTagsAndPutMyTags(const QString &texto);
    // Only the [Link] ... [/Link] markers, and only when the text holds both; nothing is escaped.
    static QString interpretarTags(const QString &texto);
    // "<" and ">" escaped.
    static QString cutTags(const QString &texto);
    // As cutTags, and every decimal character reference "&#65;" disarmed as "&amp;#65;", so that a chat text shows
    // what was typed.
    static QString desabilitarTags(const QString &texto);
    static QString desabilitarTagsHexa(const QString &texto);

    // Every link made by this class reduced to its label.
    static QString removerLink(const QString &texto);
    // Rich text made by cutTagsAndPutMyTags back to a plain text for the editor: links to labels, "<br>" to LF and
    // the escaped signs and quotes unescaped; other mark-up stays.
    static QString prepararParaEdicao(const QString &texto);

    // Without the TEXTFORMAT and FONT tags of a text field's export; with `removerParagrafos` also without its
    // paragraph tags, each closing one written as "<br>".
    static QString clean(const QString &texto, bool removerParagrafos = false);
    // A text field's export as web mark-up: lower-case tags, em and strong, lists, aligned paragraphs.
    static QString cleanSuper(const QString &texto);

    // The rich-text line of a chat message record, which is completed in place: `cornome` (a colour "#RRGGBB"),
    // `apelido` and `mensagem` (with links and line breaks) are written back.
    static QString getMensagemChat(platform::Value &mensagem);
    // The addresses in a text as links; an address that starts with a quote (already inside an attribute or a
    // quotation) is left alone.
    static QString autoLink(const QString &texto);
    // Each CR as "<br>".
    static QString replaceCrToBr(const QString &texto);
};

} // namespace comum
