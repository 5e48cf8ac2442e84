#pragma once

#include <QString>

namespace comum {

// Number separators of the user's language and numbers written with them. The language is the application's
// `idioma`, read at every call: exactly "en_US" writes 1,234.50, any other code (or none) 1.234,50.
//
// A written number is rounded to the precision (a half going up, towards the larger value), has exactly that many
// decimals, the language's decimal separator, optionally the thousands separator every three digits of the whole
// part, and a "-" in front when it is negative. Rounding works on the shortest decimal form of the number, so 1.005
// rounds to 1.01 as it reads. Texts are read as plain decimal numbers ("12.5", "-3", "1e3"); anything else holds
// no number.
class Numero
{
public:
    Numero() = delete;

    static QString separadorMilhar();
    static QString separadorDecimal();

    // A percentage: the text's first "," read as the decimal point and its first "%" dropped, written ungrouped
    // with the precision and "%" appended ("12,50%"). A text without a number gives "%".
    static QString getPercentualFormatado(const QString &texto, int precisao = 2);
    // An amount: a null or empty text counts as 0, the first "," is the decimal point; written grouped (unless
    // `agrupar` is false) with `simbolo` right before the digits. With `vazioSeZero` a zero amount ("0,00", or "0"
    // with precision 0) gives "". A text without a number gives "".
    static QString getValorFormatado(const QString &texto, int precisao = 2, const QString &simbolo = QString(),
                                     bool vazioSeZero = true, bool agrupar = true);
    // The number written ungrouped with the precision; "" for not-a-number.
    static QString getStringFromNumber(double numero, int precisao = 2);
    // The number that a text typed in the user's language holds (thousands separators dropped, the first "," as
    // the decimal point), rounded to the precision; a null or empty text counts as 0, a text without a number
    // gives NaN.
    static double getNumberFromString(const QString &texto = QStringLiteral("0.00"), int precisao = 2);
    // The text without the language's thousands separators.
    static QString RetiraPontos(const QString &texto);
    // A typed amount in its grouped two-decimal form.
    static QString getStringNSF(const QString &texto);
    static double round(double numero, int precisao = 2);

private:
    static bool ingles();
    // The number rounded to the precision as an unsigned decimal: the digits of its whole part and of its
    // fraction, and whether it is negative (a value that rounds to zero is not).
    struct Decimal
    {
        QString inteiro;
        QString fracao;
        bool negativo = false;
    };
    static Decimal arredonda(double numero, int precisao);
    static QString escreve(double numero, int precisao, bool agrupar, const QString &simbolo = QString());
    static double le(const QString &texto);
};

} // namespace comum
