// Compiling and evaluating arbitrary formulas: every text ends in a token list or a fault, in time and memory in
// proportion to its length. Short texts are also compiled by a second, literal compiler that rewrites the text step
// by step (operators into calls, power first, then the sign, then /, *, - and +), and the two must give the same
// token list or the same fault message. The input up to its first zero byte is the formula; the rest, if any, is
// the text of a record field that the formula may name.
#include "comum/Eval.h"
#include "comum/mathparser/MathParser.h"
#include "platform/wire/Value.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using comum::mathparser::CompiledObject;
using comum::mathparser::MathParser;

namespace {

// The literal compiler. Slow (quadratic and worse), so it only sees short texts.
class Literal
{
public:
    explicit Literal(QStringList variables)
        : m_variables(std::move(variables))
    { }

    struct Result
    {
        QStringList pairs;
        QString errorMes;
        int errorStatus = 0;
    };

    Result compile(QString t)
    {
        t = t.toLower();
        t.remove(u' ');
        if (t.isEmpty())
            return {};
        std::optional<QString> detail = checkLegal(t);
        if (!detail)
            detail = checkPars(t);
        if (!detail)
            detail = checkToks(t);
        if (!detail)
            detail = conCaret(t);
        if (!detail)
            detail = conUnary(t);
        for (const auto &[op, name] : {std::pair{u'/', "div"}, {u'*', "mul"}, {u'-', "minus"}, {u'+', "plus"}}) {
            if (!detail)
                detail = conOper(t, op, QLatin1StringView(name));
        }
        QStringList pairs;
        if (!detail)
            detail = makeStackAndCheck(t, pairs);
        if (detail)
            return {{}, QStringLiteral("Syntax error. ") + *detail, 1};
        return {pairs, QString(), 0};
    }

private:
    static bool digit(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }
    static bool letter(QChar c) { return c >= u'a' && c <= u'z'; }
    static bool op(QChar c) { return QStringView(u"^*+-/(),").contains(c); }
    static bool in(QChar c, QStringView set) { return set.contains(c); }
    static QString at(const char *text, qsizetype n) { return QLatin1StringView(text) + QString::number(n) + u'.'; }

    static const QStringList &functions1()
    {
        static const QStringList f
            = {"sin", "cos", "tan", "ln", "sqrt", "abs", "acos", "asin", "atan", "ceil", "floor", "round"};
        return f;
    }
    static const QStringList &functions2()
    {
        static const QStringList f = {"max", "min", "plus", "minus", "mul", "div", "pow"};
        return f;
    }

    enum class Kind { F1, F2, Name, Number, Op };
    static Kind nextToken(const QString &t, qsizetype p, qsizetype &q)
    {
        q = p + 1;
        if (letter(t[p])) {
            while (q < t.size() && letter(t[q]))
                ++q;
            const QString word = t.mid(p, q - p);
            return functions1().contains(word) ? Kind::F1 : functions2().contains(word) ? Kind::F2 : Kind::Name;
        }
        if (digit(t[p])) {
            while (q < t.size() && digit(t[q]))
                ++q;
            return Kind::Number;
        }
        return Kind::Op;
    }

    // The partner of the parenthesis at i, by counting depth, or -1.
    static qsizetype forward(const QString &t, qsizetype i)
    {
        int depth = 0;
        for (qsizetype j = i; j < t.size(); ++j) {
            depth += t[j] == u'(' ? 1 : t[j] == u')' ? -1 : 0;
            if (depth == 0)
                return j;
        }
        return -1;
    }
    static qsizetype backward(const QString &t, qsizetype i)
    {
        int depth = 0;
        for (qsizetype j = i; j >= 0; --j) {
            depth += t[j] == u')' ? 1 : t[j] == u'(' ? -1 : 0;
            if (depth == 0)
                return j;
        }
        return -1;
    }

    static std::optional<QString> checkLegal(const QString &t)
    {
        for (QChar c : t) {
            if (!digit(c) && !letter(c) && !op(c))
                return QStringLiteral("Unknown characters.");
        }
        return std::nullopt;
    }

    static std::optional<QString> checkPars(const QString &t)
    {
        if (t.count(u'(') != t.count(u')'))
            return QStringLiteral("Mismatched parenthesis.");
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == u'(' && forward(t, i) < 0)
                return QStringLiteral("Mismatched parenthesis at position number ") + QString::number(i + 1);
        }
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == u')' && backward(t, i) < 0)
                return QStringLiteral("Mismatched parenthesis at position number ") + QString::number(i + 1);
        }
        return std::nullopt;
    }

    std::optional<QString> checkToks(const QString &t) const
    {
        if (t.contains(u"---"))
            return QStringLiteral("No need for so many minuses.");
        const qsizetype n = t.size();
        qsizetype q = 0;
        for (qsizetype p = 0; p < n; p = q) {
            const Kind kind = nextToken(t, p, q);
            const bool hasBefore = p > 0;
            const bool hasAfter = q < n;
            const QChar before = hasBefore ? t[p - 1] : QChar();
            const QChar after = hasAfter ? t[q] : QChar();
            const QString token = t.mid(p, q - p);
            const auto beforeOk = [&] {
                return !hasBefore || (op(before) && before != u')');
            };
            const auto afterOk = [&] {
                return !hasAfter || (op(after) && after != u'(');
            };
            if (kind == Kind::F1) {
                if (after != u'(')
                    return at("'(' expected at position ", q);
                if (!beforeOk())
                    return at("Operator expected at position ", p - 1);
            } else if (kind == Kind::F2) {
                if (token != u"max" && token != u"min")
                    return at("Unknown functions at position ", q);
                if (after != u'(')
                    return at("'(' expected at position ", q);
                if (!t.mid(q, forward(t, q) - q).contains(u','))
                    return at("Two arguments expected for function at position ", p);
                if (!beforeOk())
                    return at("Operator expected at position ", p - 1);
            } else if (kind == Kind::Name || kind == Kind::Number) {
                if (kind == Kind::Name && !m_variables.contains(token) && token != u"pi" && token != u"e")
                    return at("Unknown entries at position ", p);
                if (!beforeOk())
                    return at("Operator expected at position ", p - 1);
                if (!afterOk())
                    return at("Operator expected at position ", q);
            } else if (token == u"(") {
                if (hasAfter && in(after, u"^*,)+/"))
                    return at("Entries expected at position ", q);
            } else if (token == u")") {
                if (hasAfter && !in(after, u"^*+-,/)"))
                    return at("Entries expected at position ", q);
            } else if (token == u",") {
                if (p == 0 || p == n - 1)
                    return at("Stray comma at position ", p);
                if (hasAfter && in(after, u"^*+,/)"))
                    return at("Entries expected at position ", q);
            } else {
                if (!hasAfter || in(after, u"+*^/),"))
                    return at("Entries expected at position ", q);
                if (token != u"-" && (!hasBefore || in(before, u"+*^/(,")))
                    return at("Entries expected at position ", q);
            }
        }
        return std::nullopt;
    }

    // The end (exclusive) of the right operand of the operator at k, or -1.
    static qsizetype goRight(const QString &t, qsizetype k)
    {
        qsizetype i = k + 1;
        if (i < t.size() && t[i] == u'-')
            ++i;
        if (i >= t.size())
            return -1;
        if (digit(t[i])) {
            while (i < t.size() && digit(t[i]))
                ++i;
            return i;
        }
        if (letter(t[i])) {
            while (i < t.size() && letter(t[i]))
                ++i;
            if (i < t.size() && t[i] == u'(') {
                const qsizetype j = forward(t, i);
                return j < 0 ? -1 : j + 1;
            }
            return i;
        }
        if (t[i] == u'(') {
            const qsizetype j = forward(t, i);
            return j < 0 ? -1 : j + 1;
        }
        return -1;
    }

    // The start of the left operand of the operator at k, or -1.
    static qsizetype goLeft(const QString &t, qsizetype k)
    {
        qsizetype i = k - 1;
        if (i < 0)
            return -1;
        if (digit(t[i])) {
            while (i >= 0 && digit(t[i]))
                --i;
            return i + 1;
        }
        if (letter(t[i])) {
            while (i >= 0 && letter(t[i]))
                --i;
            return i + 1;
        }
        if (t[i] == u')') {
            i = backward(t, i);
            if (i < 0)
                return -1;
            --i;
            if (i >= 0 && digit(t[i]))
                return -1;
            while (i >= 0 && letter(t[i]))
                --i;
            return i + 1;
        }
        return -1;
    }

    static std::optional<QString> conCaret(QString &t)
    {
        const qsizetype start = t.size();
        int rewrites = 0;
        for (qsizetype k = t.lastIndexOf(u'^'); k >= 0; k = t.lastIndexOf(u'^')) {
            ++rewrites;
            const qsizetype l = goLeft(t, k);
            const qsizetype r = goRight(t, k);
            if (l < 0 || r < 0 || rewrites > 6 * start)
                return QStringLiteral("Error at ^ number ") + QString::number(rewrites)
                    + QStringLiteral(" from the end.");
            t = t.left(l) + "pow(" + t.mid(l, k - l) + "," + t.mid(k + 1, r - k - 1) + ")" + t.mid(r);
            if (t.size() > 7 * start)
                return QStringLiteral("grew");
        }
        return std::nullopt;
    }

    static std::optional<QString> conUnary(QString &t)
    {
        const qsizetype start = t.size();
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] != u'-' || (i > 0 && !in(t[i - 1], u"+-,(/*^")))
                continue;
            const qsizetype r = goRight(t, i);
            if (r < 0)
                return QStringLiteral("sign");
            t = t.left(i) + "minus(0," + t.mid(i + 1, r - i - 1) + ")" + t.mid(r);
            if (t.size() > 9 * start)
                return QStringLiteral("grew");
        }
        return std::nullopt;
    }

    static std::optional<QString> conOper(QString &t, QChar c, QLatin1StringView name)
    {
        const qsizetype start = t.size();
        int rewrites = 0;
        for (qsizetype k = t.indexOf(c, 1); k >= 1; k = t.indexOf(c, 1)) {
            const qsizetype l = goLeft(t, k);
            const qsizetype r = goRight(t, k);
            if (l < 0 || r < 0 || ++rewrites > 6 * start)
                return QStringLiteral("operand");
            t = t.left(l) + name + "(" + t.mid(l, k - l) + "," + t.mid(k + 1, r - k - 1) + ")" + t.mid(r);
            if (t.size() > 7 * start)
                return QStringLiteral("grew");
        }
        return std::nullopt;
    }

    static double number(const QString &digits)
    {
        if (digits.count(u'.') > 1 || digits == u".")
            return NAN;
        return std::strtod(digits.toLatin1().constData(), nullptr);
    }

    static std::optional<QString> makeStackAndCheck(const QString &t, QStringList &pairs)
    {
        std::vector<double> stack;
        QStringList prefix;
        std::vector<Kind> kinds;
        std::vector<double> values;
        qsizetype q = 0;
        for (qsizetype p = 0; p < t.size(); p = q) {
            const Kind kind = nextToken(t, p, q);
            const QString token = t.mid(p, q - p);
            if (kind == Kind::Op)
                continue;
            const double value = kind == Kind::Number ? number(token) : 1;
            const char *marker = kind == Kind::F1 ? "f1 " : kind == Kind::F2 ? "f2 " : kind == Kind::Name ? "v " : "n ";
            prefix.prepend(QLatin1StringView(marker) + (kind == Kind::Number ? platform::numberToText(value) : token));
            kinds.insert(kinds.begin(), kind);
            values.insert(values.begin(), value);
        }
        for (size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] == Kind::F1) {
                if (stack.empty())
                    return QStringLiteral("Check number of arguments in your functions.");
                stack.back() = std::sin(stack.back());
            } else if (kinds[i] == Kind::F2) {
                if (stack.size() < 2)
                    return QStringLiteral("Check number of arguments in your functions.");
                const double a = stack.back();
                stack.pop_back();
                stack.back() += a;
            } else {
                stack.push_back(values[i]);
            }
        }
        if (stack.size() != 1 || std::isnan(stack.front()))
            return QString();
        pairs = prefix;
        return std::nullopt;
    }

    QStringList m_variables;
};

QStringList pairsOf(const CompiledObject &compiled)
{
    QStringList out;
    for (const auto &token : compiled.PolishArray)
        out << token.kindText() + u' ' + token.valueText();
    return out;
}

[[noreturn]] void mismatch(const char *what, const QString &formula, const QString &ours, const QString &literal)
{
    std::fprintf(stderr, "%s differs for \"%s\":\n  ours    %s\n  literal %s\n", what, qPrintable(formula),
                 qPrintable(ours), qPrintable(literal));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const size_t cut = std::find(bytes, bytes + size, '\0') - bytes;
    QString formula = QString::fromLatin1(bytes, qsizetype(cut));
    // A leading \x01 spells the formula in whole tokens, one a byte, so that most inputs get past the checks.
    if (formula.startsWith(u'\x01')) {
        static const char *const words[] = {"x", "y",  "1", "2",   "0",   ".",     "7",      "^",     "*",    "+",
                                            "-", "/",  "(", ")",   ",",   "sin",   "e",      "pi",    "max(", "min(",
                                            " ", "--", "X", "ln(", "abs", "sqrt(", "round(", "acos(", "9.5",  "#v#"};
        QString spelled;
        for (qsizetype i = 1; i < formula.size(); ++i)
            spelled += QLatin1StringView(words[formula[i].unicode() % std::size(words)]);
        formula = spelled;
    }
    const QString fieldText = cut < size ? QString::fromLatin1(bytes + cut + 1, qsizetype(size - cut - 1)) : QString();

    const QStringList variables = {"x", "y"};
    const MathParser parser(variables);
    const CompiledObject compiled = parser.doCompile(formula);
    if (compiled.errorStatus != (compiled.errorMes.isEmpty() ? 0 : 1))
        std::abort();
    if (compiled.errorStatus == 1
        && (!compiled.PolishArray.isEmpty() || !compiled.errorMes.startsWith("Syntax error. ")))
        std::abort();
    volatile double value = parser.doEval(compiled.PolishArray, {1.5, -2});
    (void)value;

    if (formula.size() <= 400) {
        const Literal::Result literal = Literal(variables).compile(formula);
        if (literal.errorMes != compiled.errorMes)
            mismatch("the fault", formula, compiled.errorMes, literal.errorMes);
        if (literal.pairs != pairsOf(compiled))
            mismatch("the token list", formula, pairsOf(compiled).join(", "), literal.pairs.join(", "));
    }

    // As a field's formula: the field text can only ever stand for a number.
    const platform::Value record = platform::Value::record({{"a", 2.5}, {"b", -5}, {"v", fieldText}});
    const std::optional<QString> text = comum::Eval::textoFormula(formula, record);
    const double result = comum::Eval::avaliarFormula(formula, record);
    if (!text && !std::isnan(result))
        std::abort();
    for (const QString &field : comum::Eval::camposFormula(formula)) {
        if (field.isEmpty())
            std::abort();
    }
    return 0;
}
