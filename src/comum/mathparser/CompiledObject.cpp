#include "comum/mathparser/CompiledObject.h"

#include "platform/wire/Value.h"

namespace comum::mathparser {

QString functionName(Function function)
{
    switch (function) {
    case Function::Sin:
        return QStringLiteral("sin");
    case Function::Cos:
        return QStringLiteral("cos");
    case Function::Tan:
        return QStringLiteral("tan");
    case Function::Ln:
        return QStringLiteral("ln");
    case Function::Sqrt:
        return QStringLiteral("sqrt");
    case Function::Abs:
        return QStringLiteral("abs");
    case Function::Acos:
        return QStringLiteral("acos");
    case Function::Asin:
        return QStringLiteral("asin");
    case Function::Atan:
        return QStringLiteral("atan");
    case Function::Ceil:
        return QStringLiteral("ceil");
    case Function::Floor:
        return QStringLiteral("floor");
    case Function::Round:
        return QStringLiteral("round");
    case Function::Max:
        return QStringLiteral("max");
    case Function::Min:
        return QStringLiteral("min");
    case Function::Plus:
        return QStringLiteral("plus");
    case Function::Minus:
        return QStringLiteral("minus");
    case Function::Mul:
        return QStringLiteral("mul");
    case Function::Div:
        return QStringLiteral("div");
    case Function::Pow:
        return QStringLiteral("pow");
    }
    return QString();
}

QString Token::kindText() const
{
    switch (kind) {
    case Kind::Number:
        return QStringLiteral("n");
    case Kind::Name:
        return QStringLiteral("v");
    case Kind::Function1:
        return QStringLiteral("f1");
    case Kind::Function2:
        return QStringLiteral("f2");
    }
    return QString();
}

QString Token::valueText() const
{
    switch (kind) {
    case Kind::Number:
        return platform::numberToText(number);
    case Kind::Name:
        return name;
    case Kind::Function1:
    case Kind::Function2:
        return functionName(function);
    }
    return QString();
}

} // namespace comum::mathparser
