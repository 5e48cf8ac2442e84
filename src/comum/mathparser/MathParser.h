#pragma once

#include "comum/mathparser/CompiledObject.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace comum::mathparser {

// Compiles arithmetic formulas to token lists and runs them on a value stack.
//
// The language: numbers (digits with at most one point, no exponent), the constants pi and e, the declared
// variables (names of letters only), the functions sin cos tan ln sqrt abs acos asin atan ceil floor round of one
// argument and max min of two, the operators + - * / ^ (power), the sign and parentheses. Blanks are ignored and
// letters may be written in either case. Power groups from the right and binds tightest, then the sign, then /, *,
// - and +, each grouping from the left; so a-b+c is (a-b)+c, a+b-c is a+(b-c) and -2^2 is -4.
//
// A compile checks the text and stops at the first fault with a message that names it and, for most faults, the
// position of the character at fault in the text without its blanks. Compiling takes time and memory in proportion
// to the formula's length, whatever the formula holds.
class MathParser
{
public:
    // The variable names, in any case; doEval takes their values in the same order.
    explicit MathParser(const QStringList &variaveis = {});

    // Never throws: a fault leaves an empty token list, errorStatus 1 and the message in errorMes. A blank formula
    // is no fault and compiles to an empty list.
    CompiledObject doCompile(const QString &formula) const;

    // Runs a token list with one value per declared variable. NaN when the count of values is wrong, the list is
    // empty or holds an entry this parser cannot run; arithmetic faults give the IEEE special values.
    double doEval(const QList<Token> &polish, const QList<double> &valores = {}) const;

    const QStringList &variaveis() const { return m_variaveis; }

private:
    QStringList m_variaveis;
};

} // namespace comum::mathparser
