#pragma once

#include <QList>
#include <QString>

namespace comum::mathparser {

// The nineteen functions a token list can call. Only the first fourteen can be written in a formula; plus, minus,
// mul, div and pow stand for the operators.
enum class Function : quint8 {
    Sin,
    Cos,
    Tan,
    Ln,
    Sqrt,
    Abs,
    Acos,
    Asin,
    Atan,
    Ceil,
    Floor,
    Round,
    Max,
    Min,
    Plus,
    Minus,
    Mul,
    Div,
    Pow,
};

// The function's name as a formula or the compiler writes it ("sin", "max", "pow", ...).
QString functionName(Function function);

// One entry of a compiled formula: a number to push, a name whose value to push (a declared variable, "pi" or "e"),
// or a function of one or two arguments to apply to the top of the stack.
struct Token
{
    enum class Kind : quint8 { Number, Name, Function1, Function2 };
    // A name's slot when it is a constant: its value is in `number`.
    static constexpr qint32 Constant = -1;

    Kind kind = Kind::Number;
    Function function = Function::Sin;
    // Name: the position of the variable among the parser's declared names, or Constant.
    qint32 slot = Constant;
    // Number: its value; a constant name: the constant's value.
    double number = 0;
    // Name: the name in lower case.
    QString name;

    // The kind marker: "n", "v", "f1" or "f2".
    QString kindText() const;
    // The value as text: the number, the name, or the function's name.
    QString valueText() const;
};

// The result of one compile. The token list runs from the formula's last token to its first, so that a stack
// machine runs it from the first entry to the last; it is empty after a fault.
struct CompiledObject
{
    QList<Token> PolishArray;
    // "" on success; after a fault, "Syntax error. " and the detail of the first fault met.
    QString errorMes;
    // 0 on success, 1 after a fault.
    int errorStatus = 0;
};

} // namespace comum::mathparser
