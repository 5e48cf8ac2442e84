#pragma once

#include "platform/wire/Value.h"

#include <QString>

#include <initializer_list>

namespace comum {

// Text operations used all over the app. Texts are counted in 16-bit code units; no operation changes its arguments.
// Mind the argument orders of the three replacements: they differ.
class StringUtil
{
public:
    StringUtil() = delete;

    // Every occurrence of `procura` in `texto`, left to right without overlap, becomes `substitui`. An empty
    // `procura` puts `substitui` between every two characters.
    static QString replaceAll(const QString &procura, const QString &substitui, const QString &texto);
    // `texto` cut at every `procura`, the first `limite` pieces joined with `substitui`: the first limite - 1
    // occurrences are replaced and everything from the limite-th occurrence on is dropped. A limit of 0 (or less)
    // gives "".
    static QString replaceAllLimit(const QString &procura, const QString &substitui, const QString &texto, int limite);
    // Subject first: every occurrence of `procura` becomes `substitui`; an empty `procura` leaves the text as is.
    static QString replace(const QString &texto, const QString &procura, const QString &substitui);
    static QString remove(const QString &texto, const QString &procura);

    // Puts `preenche` in front of (or behind) the value's text until it is at least `tamanho` long. The text is never
    // cut; a fill of several characters is added whole and may pass the width; an empty fill changes nothing.
    static QString padLeft(const platform::Value &valor, int tamanho = 12,
                           const QString &preenche = QStringLiteral("0"));
    static QString charLeft(const QString &texto, int tamanho, const QString &preenche = QStringLiteral("0"));
    static QString padRight(const platform::Value &valor, int tamanho = 12,
                            const QString &preenche = QStringLiteral("0"));

    // Remove the characters of code 32 or less (blank, tab, line breaks, other controls) at the start, the end or
    // both. Anything above 32, the no-break space included, stays.
    static QString ltrim(const QString &texto);
    static QString rtrim(const QString &texto);
    static QString trim(const QString &texto);

    // The digits 0 to 9 of the text, in order.
    static QString getNumeros(const QString &texto);
    // The text after the last "."; "" when there is none or the name ends with it.
    static QString getExtensao(const QString &arquivo, bool minusculo = true);
    // Precomposed Portuguese accents to their plain letters, same case and same length; everything else unchanged.
    static QString retirarAcentos(const QString &texto);

    // A name safe for a file or a URL path: accents stripped, blanks as "_", only A-Z a-z 0-9 _ - . kept, runs of
    // underscores shortened.
    static QString getEncodeURI(const QString &texto);
    // URI-component encoding of the UTF-8 bytes, the apostrophe written "%27".
    static QString encode(const QString &texto);

    // When the first value is a text holding "{0}", the n-th value after it replaces the first "{n-1}" in it;
    // otherwise the texts of all values joined in order.
    static QString getTextFormat(std::initializer_list<platform::Value> valores);
    // Hex digits of a colour, zeros in front up to six, upper-cased.
    static QString getColorPickerHexa(const QString &hexa);

    static bool stringsAreEqual(const QString &a, const QString &b, bool caseSensitive);
    static bool beginsWith(const QString &texto, const QString &prefixo);
    static bool endsWith(const QString &texto, const QString &sufixo);

private:
    static QString textoDoValor(const platform::Value &valor);
};

} // namespace comum
