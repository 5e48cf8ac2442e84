#pragma once

#include "platform/wire/Value.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace comum {

// The value of a computed form field's formula: "=" and an arithmetic formula (the language of
// mathparser::MathParser) in which each field of the record is written between two "#", as in =#a#*#b#,
// =(#a#+#b#)/2 or =round(#a#/3).
//
// The first "=" is dropped and the rest cut at every "#". The text before the first "#" is formula text, read as
// written. Each piece after a "#" opens with a field's name: the longest run of characters from "0" to "z" in code
// order (digits, letters of either case, "_" and the punctuation between them) except "=" and "^", so a piece that
// opens with an operator, a parenthesis, a comma or a blank names no field, and =#a#^2 squares a. Every occurrence
// of that name in its piece becomes the field's value; the pieces are joined without the "#" and computed.
//
// Only numbers go into a formula: a number as its shortest decimal text, an absent, null or empty value as 0, and a
// text only when it holds a plain decimal number ("12", "-2.5"; spaces around it ignored). Any other value (a
// decimal comma, an exponent, "NaN", a flag, a record, or a number whose text would need an exponent: 1e21 and
// above, or below 1e-6 in size) makes the formula's value NaN, so what a record holds can never change what a
// formula computes. Field names match the record's members exactly, case included.
class Eval
{
public:
    Eval() = delete;

    // The formula's value over the record: NaN for any fault, an infinity for a division by zero. Nothing is
    // kept between calls.
    static double avaliarFormula(const QString &formula, const platform::Value &registro);

    // The names of the fields the formula reads, by the same reading, each once, in the order they first appear:
    // the fields whose change should recompute the formula.
    static QStringList camposFormula(const QString &formula);

    // The arithmetic text that avaliarFormula computes: the formula with the fields' values in place, or none
    // when a field's value is not a number that can go in.
    static std::optional<QString> textoFormula(const QString &formula, const platform::Value &registro);
};

} // namespace comum
