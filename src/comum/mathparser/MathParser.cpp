#include "comum/mathparser/MathParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace comum::mathparser {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool isDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

bool isLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool oneOf(QChar c, QStringView set)
{
    return set.contains(c);
}

bool isOperator(QChar c)
{
    return oneOf(c, u"^*+-/(),");
}

struct Named
{
    QStringView name;
    Function function;
};

constexpr Named kFunctions1[] = {
    {u"sin", Function::Sin},   {u"cos", Function::Cos},   {u"tan", Function::Tan},     {u"ln", Function::Ln},
    {u"sqrt", Function::Sqrt}, {u"abs", Function::Abs},   {u"acos", Function::Acos},   {u"asin", Function::Asin},
    {u"atan", Function::Atan}, {u"ceil", Function::Ceil}, {u"floor", Function::Floor}, {u"round", Function::Round},
};

// Of these only max and min may be written; the others stand for the operators.
constexpr Named kFunctions2[] = {
    {u"max", Function::Max}, {u"min", Function::Min}, {u"plus", Function::Plus}, {u"minus", Function::Minus},
    {u"mul", Function::Mul}, {u"div", Function::Div}, {u"pow", Function::Pow},
};

template<size_t N>
std::optional<Function> lookUp(const Named (&table)[N], QStringView name)
{
    for (const Named &entry : table) {
        if (entry.name == name)
            return entry.function;
    }
    return std::nullopt;
}

// One token of the normalised text: a run of letters (a function or a plain name), a run of digits and points, or
// one operator character.
struct Lexeme
{
    enum class Type : quint8 { Number, Name, Function1, Function2, Operator };
    Type type;
    Function function;
    qsizetype begin;
    qsizetype end;
};

std::vector<Lexeme> lex(QStringView t)
{
    std::vector<Lexeme> lexemes;
    qsizetype p = 0;
    while (p < t.size()) {
        qsizetype q = p + 1;
        if (isLetter(t[p])) {
            while (q < t.size() && isLetter(t[q]))
                ++q;
            const QStringView word = t.sliced(p, q - p);
            if (const auto f = lookUp(kFunctions1, word))
                lexemes.push_back({Lexeme::Type::Function1, *f, p, q});
            else if (const auto g = lookUp(kFunctions2, word))
                lexemes.push_back({Lexeme::Type::Function2, *g, p, q});
            else
                lexemes.push_back({Lexeme::Type::Name, Function::Sin, p, q});
        } else if (isDigit(t[p])) {
            while (q < t.size() && isDigit(t[q]))
                ++q;
            lexemes.push_back({Lexeme::Type::Number, Function::Sin, p, q});
        } else {
            lexemes.push_back({Lexeme::Type::Operator, Function::Sin, p, q});
        }
        p = q;
    }
    return lexemes;
}

// A run of digits and points as a decimal number; more than one point, or a point alone, is not a number.
double readNumber(QStringView digits)
{
    if (digits.count(u'.') > 1 || digits == u".")
        return NaN;
    const QByteArray ascii = digits.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.constBegin(), ascii.constEnd(), value);
    if (error == std::errc::result_out_of_range) {
        // Too many digits for a double: overflow when the whole part has a digit other than 0, else underflow.
        const qsizetype point = ascii.indexOf('.');
        const QByteArray whole = point < 0 ? ascii : ascii.first(point);
        return whole.count('0') == whole.size() ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return value;
}

QString at(const char *text, qsizetype number)
{
    return QLatin1StringView(text) + QString::number(number) + u'.';
}

// The compile of one normalised, non-empty text. Each step answers the detail of its fault, if any.
class Compile
{
public:
    Compile(QStringView text, const QStringList &variaveis)
        : t(text)
        , m_variaveis(variaveis)
    { }

    std::optional<QString> checkLegal() const
    {
        for (QChar c : t) {
            if (!isDigit(c) && !isLetter(c) && !isOperator(c))
                return QStringLiteral("Unknown characters.");
        }
        return std::nullopt;
    }

    // Also pairs every parenthesis with its partner, which the later steps use.
    std::optional<QString> checkPars()
    {
        if (t.count(u'(') != t.count(u')'))
            return QStringLiteral("Mismatched parenthesis.");
        m_match.assign(size_t(t.size()), -1);
        std::vector<qsizetype> open;
        qsizetype firstUnmatchedClose = -1;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == u'(') {
                open.push_back(i);
            } else if (t[i] == u')') {
                if (open.empty()) {
                    if (firstUnmatchedClose < 0)
                        firstUnmatchedClose = i;
                    continue;
                }
                m_match[size_t(i)] = open.back();
                m_match[size_t(open.back())] = i;
                open.pop_back();
            }
        }
        // Every "(" from the left first, then every ")": the first without a partner is the one reported.
        if (!open.empty())
            return QStringLiteral("Mismatched parenthesis at position number ") + QString::number(open.front() + 1);
        if (firstUnmatchedClose >= 0)
            return QStringLiteral("Mismatched parenthesis at position number ")
                + QString::number(firstUnmatchedClose + 1);
        return std::nullopt;
    }

    std::optional<QString> checkToks()
    {
        if (t.contains(u"---"))
            return QStringLiteral("No need for so many minuses.");
        m_lexemes = lex(t);
        std::vector<qsizetype> commasBefore(size_t(t.size()) + 1, 0);
        for (qsizetype i = 0; i < t.size(); ++i)
            commasBefore[size_t(i) + 1] = commasBefore[size_t(i)] + (t[i] == u',' ? 1 : 0);

        const qsizetype n = t.size();
        for (const Lexeme &lexeme : m_lexemes) {
            const qsizetype p = lexeme.begin;
            const qsizetype q = lexeme.end;
            const bool hasBefore = p > 0;
            const bool hasAfter = q < n;
            const QChar before = hasBefore ? t[p - 1] : QChar();
            const QChar after = hasAfter ? t[q] : QChar();
            // A name or a number stands between operators: none closes before it, none opens after it.
            const bool operatorBefore = !hasBefore || (isOperator(before) && before != u')');
            const bool operatorAfter = !hasAfter || (isOperator(after) && after != u'(');

            switch (lexeme.type) {
            case Lexeme::Type::Function1:
                if (after != u'(')
                    return at("'(' expected at position ", q);
                if (!operatorBefore)
                    return at("Operator expected at position ", p - 1);
                break;
            case Lexeme::Type::Function2:
                if (lexeme.function != Function::Max && lexeme.function != Function::Min)
                    return at("Unknown functions at position ", q);
                if (after != u'(')
                    return at("'(' expected at position ", q);
                if (commasBefore[size_t(m_match[size_t(q)])] - commasBefore[size_t(q) + 1] == 0)
                    return at("Two arguments expected for function at position ", p);
                if (!operatorBefore)
                    return at("Operator expected at position ", p - 1);
                break;
            case Lexeme::Type::Name: {
                const QStringView name = t.sliced(p, q - p);
                if (name != u"pi" && name != u"e" && !m_variaveis.contains(name))
                    return at("Unknown entries at position ", p);
                [[fallthrough]];
            }
            case Lexeme::Type::Number:
                if (!operatorBefore)
                    return at("Operator expected at position ", p - 1);
                if (!operatorAfter)
                    return at("Operator expected at position ", q);
                break;
            case Lexeme::Type::Operator: {
                const QChar c = t[p];
                if (c == u'(') {
                    if (hasAfter && oneOf(after, u"^*,)+/"))
                        return at("Entries expected at position ", q);
                } else if (c == u')') {
                    if (hasAfter && !oneOf(after, u"^*+-,/)"))
                        return at("Entries expected at position ", q);
                } else if (c == u',') {
                    if (p == 0 || q == n)
                        return at("Stray comma at position ", p);
                    if (hasAfter && oneOf(after, u"^*+,/)"))
                        return at("Entries expected at position ", q);
                } else {
                    if (!hasAfter || oneOf(after, u"+*^/),"))
                        return at("Entries expected at position ", q);
                    if (c != u'-' && (!hasBefore || oneOf(before, u"+*^/(,")))
                        return at("Entries expected at position ", q);
                }
                break;
            }
            }
        }
        return std::nullopt;
    }

    // Powers are taken from the last "^" to the first; once the checks above have passed, the only right operand
    // that cannot be delimited is one that opens with two signs.
    std::optional<QString> checkCarets() const
    {
        const qsizetype k = t.lastIndexOf(u"^--");
        if (k < 0)
            return std::nullopt;
        return QStringLiteral("Error at ^ number ") + QString::number(t.sliced(k).count(u'^'))
            + QStringLiteral(" from the end.");
    }

    // The formula as one nest of calls, read as a prefix sequence and reversed. Operators become calls of plus,
    // minus, mul, div and pow and a sign becomes minus(0, ...), with power grouped from the right and tightest,
    // then the sign, then /, *, - and +, each grouped from the left. Parentheses and commas leave no entry, so a
    // group or a call holds whatever list its commas give; the dry run judges that.
    std::optional<QList<Token>> makeStack() const
    {
        Builder builder;
        for (size_t i = 0; i < m_lexemes.size(); ++i) {
            const Lexeme &lexeme = m_lexemes[i];
            const QStringView text = t.sliced(lexeme.begin, lexeme.end - lexeme.begin);
            switch (lexeme.type) {
            case Lexeme::Type::Number: {
                Token token;
                token.number = readNumber(text);
                builder.operand(std::move(token));
                break;
            }
            case Lexeme::Type::Name:
                builder.operand(nameToken(text));
                break;
            case Lexeme::Type::Function1:
            case Lexeme::Type::Function2: {
                Token token;
                token.kind = lexeme.type == Lexeme::Type::Function1 ? Token::Kind::Function1 : Token::Kind::Function2;
                token.function = lexeme.function;
                builder.open(std::move(token));
                ++i; // its "("
                break;
            }
            case Lexeme::Type::Operator: {
                const QChar c = t[lexeme.begin];
                bool ok = true;
                if (c == u'(') {
                    builder.open(std::nullopt);
                } else if (c == u',') {
                    ok = builder.reduceList();
                } else if (c == u')') {
                    ok = builder.close();
                } else if (c == u'-' && (lexeme.begin == 0 || oneOf(t[lexeme.begin - 1], u"+-,(/*^"))) {
                    builder.sign();
                } else {
                    ok = builder.binary(c);
                }
                if (!ok)
                    return std::nullopt;
                break;
            }
            }
        }
        return builder.finish();
    }

private:
    Token nameToken(QStringView name) const
    {
        Token token;
        token.kind = Token::Kind::Name;
        token.name = name.toString();
        if (name == u"pi")
            token.number = std::numbers::pi;
        else if (name == u"e")
            token.number = std::numbers::e;
        else if (const qsizetype slot = m_variaveis.indexOf(name); slot >= 0) {
            token.slot = qint32(slot);
            // Shares the parser's own text, which lets doEval know its variables at a glance.
            token.name = m_variaveis.at(slot);
        }
        return token;
    }

    // Builds the nest of calls with explicit stacks, so deep nesting costs memory in proportion, never the call
    // stack. A node's children are linked from the last to the first.
    class Builder
    {
    public:
        void operand(Token token) { m_operands.push_back(node(std::move(token))); }

        // A call's "(" (with the call's token) or a plain group's.
        void open(std::optional<Token> call)
        {
            const qint32 n = call ? node(std::move(*call)) : node(std::nullopt);
            m_pending.push_back({Pending::Type::Open, 0, Function::Sin, n});
            m_bases.push_back(m_operands.size());
        }

        void sign() { m_pending.push_back({Pending::Type::Sign, 5, Function::Minus, -1}); }

        bool binary(QChar c)
        {
            const Function function = c == u'+' ? Function::Plus
                : c == u'-'                     ? Function::Minus
                : c == u'*'                     ? Function::Mul
                : c == u'/'                     ? Function::Div
                                                : Function::Pow;
            const quint8 precedence = c == u'+' ? 1 : c == u'-' ? 2 : c == u'*' ? 3 : c == u'/' ? 4 : 6;
            const bool fromTheRight = function == Function::Pow;
            while (!m_pending.empty() && m_pending.back().type != Pending::Type::Open
                   && (m_pending.back().precedence > precedence
                       || (m_pending.back().precedence == precedence && !fromTheRight))) {
                if (!reduce())
                    return false;
            }
            m_pending.push_back({Pending::Type::Binary, precedence, function, -1});
            return true;
        }

        // Ends the list item before a ",".
        bool reduceList()
        {
            while (!m_pending.empty() && m_pending.back().type != Pending::Type::Open) {
                if (!reduce())
                    return false;
            }
            return true;
        }

        bool close()
        {
            if (!reduceList() || m_pending.empty())
                return false;
            const qint32 group = m_pending.back().node;
            m_pending.pop_back();
            adopt(group, m_bases.back());
            m_bases.pop_back();
            m_operands.push_back(group);
            return true;
        }

        std::optional<QList<Token>> finish()
        {
            if (!reduceList() || !m_pending.empty())
                return std::nullopt;
            const qint32 root = node(std::nullopt);
            adopt(root, 0);
            QList<Token> prefix;
            prefix.reserve(qsizetype(m_nodes.size()));
            std::vector<qint32> stack{root};
            while (!stack.empty()) {
                Node &n = m_nodes[size_t(stack.back())];
                stack.pop_back();
                if (n.token)
                    prefix.append(std::move(*n.token));
                for (qint32 child = n.lastChild; child >= 0; child = m_nodes[size_t(child)].previousSibling)
                    stack.push_back(child);
            }
            std::reverse(prefix.begin(), prefix.end());
            return prefix;
        }

    private:
        struct Node
        {
            std::optional<Token> token;
            qint32 lastChild = -1;
            qint32 previousSibling = -1;
        };
        struct Pending
        {
            enum class Type : quint8 { Open, Sign, Binary };
            Type type;
            quint8 precedence;
            Function function;
            qint32 node; // Open: the call or group that its ")" completes
        };

        qint32 node(std::optional<Token> token)
        {
            m_nodes.push_back({std::move(token), -1, -1});
            return qint32(m_nodes.size() - 1);
        }

        // The operands from `base` on become the children of `parent`, in order.
        void adopt(qint32 parent, size_t base)
        {
            for (size_t i = base; i < m_operands.size(); ++i) {
                m_nodes[size_t(m_operands[i])].previousSibling = m_nodes[size_t(parent)].lastChild;
                m_nodes[size_t(parent)].lastChild = m_operands[i];
            }
            m_operands.resize(base);
        }

        bool reduce()
        {
            const Pending op = m_pending.back();
            m_pending.pop_back();
            const size_t needed = op.type == Pending::Type::Sign ? 1 : 2;
            if (m_operands.size() < (m_bases.empty() ? 0 : m_bases.back()) + needed)
                return false;
            Token call;
            call.kind = Token::Kind::Function2;
            call.function = op.function;
            const qint32 parent = node(std::move(call));
            if (op.type == Pending::Type::Sign)
                m_operands.insert(m_operands.end() - 1, node(Token{}));
            adopt(parent, m_operands.size() - 2);
            m_operands.push_back(parent);
            return true;
        }

        std::vector<Node> m_nodes;
        std::vector<qint32> m_operands;
        std::vector<Pending> m_pending;
        // The operands before each open parenthesis, innermost last.
        std::vector<size_t> m_bases;
    };

    QStringView t;
    const QStringList &m_variaveis;
    std::vector<qsizetype> m_match;
    std::vector<Lexeme> m_lexemes;
};

// The compiled list run once with every name as 1, every function of one argument as the sine and every function
// of two as addition: it has to leave exactly one value, and not NaN.
std::optional<QString> checkEval(const QList<Token> &polish)
{
    std::vector<double> stack;
    stack.reserve(size_t(polish.size()));
    for (const Token &token : polish) {
        switch (token.kind) {
        case Token::Kind::Number:
            stack.push_back(token.number);
            break;
        case Token::Kind::Name:
            stack.push_back(1);
            break;
        case Token::Kind::Function1:
            if (stack.empty())
                return QStringLiteral("Check number of arguments in your functions.");
            stack.back() = std::sin(stack.back());
            break;
        case Token::Kind::Function2:
            if (stack.size() < 2)
                return QStringLiteral("Check number of arguments in your functions.");
            stack[stack.size() - 2] += stack.back();
            stack.pop_back();
            break;
        }
    }
    if (stack.size() != 1 || std::isnan(stack.front()))
        return QString();
    return std::nullopt;
}

CompiledObject fault(const QString &detail)
{
    CompiledObject compiled;
    compiled.errorMes = QStringLiteral("Syntax error. ") + detail;
    compiled.errorStatus = 1;
    return compiled;
}

// Half-way values go up, towards +infinity: round(2.5) is 3 and round(-2.5) is -2.
double roundHalfUp(double x)
{
    if (!std::isfinite(x))
        return x;
    double r = std::floor(x);
    if (x - r >= 0.5)
        r += 1;
    return r == 0 ? std::copysign(0.0, x) : r;
}

double apply1(Function function, double a)
{
    switch (function) {
    case Function::Sin:
        return std::sin(a);
    case Function::Cos:
        return std::cos(a);
    case Function::Tan:
        return std::tan(a);
    case Function::Ln:
        return std::log(a);
    case Function::Sqrt:
        return std::sqrt(a);
    case Function::Abs:
        return std::fabs(a);
    case Function::Acos:
        return std::acos(a);
    case Function::Asin:
        return std::asin(a);
    case Function::Atan:
        return std::atan(a);
    case Function::Ceil:
        return std::ceil(a);
    case Function::Floor:
        return std::floor(a);
    case Function::Round:
        return roundHalfUp(a);
    default:
        return NaN;
    }
}

// `a` is the first argument (the top of the stack), `b` the second.
double apply2(Function function, double a, double b)
{
    switch (function) {
    case Function::Plus:
        return a + b;
    case Function::Minus:
        return a - b;
    case Function::Mul:
        return a * b;
    case Function::Div:
        return a / b;
    case Function::Max:
        if (std::isnan(a) || std::isnan(b))
            return NaN;
        if (a == b) // +0 is larger than -0
            return std::signbit(a) ? b : a;
        return a > b ? a : b;
    case Function::Min:
        if (std::isnan(a) || std::isnan(b))
            return NaN;
        if (a == b)
            return std::signbit(a) ? a : b;
        return a < b ? a : b;
    case Function::Pow:
        // Unlike C's pow: a NaN exponent is NaN even for base 1, and 1 or -1 to an infinite power is NaN.
        if (std::isnan(b))
            return NaN;
        if (b == 0)
            return 1;
        if (b == 2) // the common square, exact and far cheaper than pow
            return a * a;
        if ((a == 1 || a == -1) && std::isinf(b))
            return NaN;
        return std::pow(a, b);
    default:
        return NaN;
    }
}

} // namespace

MathParser::MathParser(const QStringList &variaveis)
{
    m_variaveis.reserve(variaveis.size());
    for (const QString &name : variaveis)
        m_variaveis.append(name.toLower());
}

CompiledObject MathParser::doCompile(const QString &formula) const
{
    QString text = formula.toLower();
    text.remove(u' ');
    if (text.isEmpty())
        return {};

    Compile compile(text, m_variaveis);
    if (auto detail = compile.checkLegal())
        return fault(*detail);
    if (auto detail = compile.checkPars())
        return fault(*detail);
    if (auto detail = compile.checkToks())
        return fault(*detail);
    if (auto detail = compile.checkCarets())
        return fault(*detail);
    std::optional<QList<Token>> polish = compile.makeStack();
    if (!polish)
        return fault(QString());
    if (auto detail = checkEval(*polish))
        return fault(*detail);
    CompiledObject compiled;
    compiled.PolishArray = std::move(*polish);
    return compiled;
}

double MathParser::doEval(const QList<Token> &polish, const QList<double> &valores) const
{
    if (valores.size() != m_variaveis.size() || polish.isEmpty())
        return NaN;
    // Each entry pushes at most one value, so the stack never outgrows the list.
    double local[64];
    std::vector<double> heap;
    double *stack = local;
    if (polish.size() > qsizetype(std::size(local))) {
        heap.resize(size_t(polish.size()));
        stack = heap.data();
    }
    qsizetype top = 0;
    for (const Token &token : polish) {
        switch (token.kind) {
        case Token::Kind::Number:
            stack[top++] = token.number;
            break;
        case Token::Kind::Name: {
            if (token.slot == Token::Constant) {
                stack[top++] = token.number;
                break;
            }
            // A list compiled by another parser names its variables by this parser's positions.
            qsizetype slot = token.slot;
            if (slot < 0 || slot >= m_variaveis.size() || m_variaveis.at(slot).constData() != token.name.constData())
                slot = m_variaveis.indexOf(token.name);
            stack[top++] = slot >= 0 ? valores.at(slot) : NaN;
            break;
        }
        case Token::Kind::Function1: {
            const double a = top > 0 ? stack[--top] : NaN;
            stack[top++] = apply1(token.function, a);
            break;
        }
        case Token::Kind::Function2: {
            const double a = top > 0 ? stack[--top] : NaN;
            const double b = top > 0 ? stack[--top] : NaN;
            stack[top++] = apply2(token.function, a, b);
            break;
        }
        default:
            return NaN;
        }
    }
    return top > 0 ? stack[0] : NaN;
}

} // namespace comum::mathparser
