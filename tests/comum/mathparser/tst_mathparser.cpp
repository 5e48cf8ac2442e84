#include "comum/mathparser/MathParser.h"
#include "platform/wire/Value.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

using comum::mathparser::CompiledObject;
using comum::mathparser::MathParser;
using comum::mathparser::Token;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The token list as "kind value" entries, first to last.
QStringList pairs(const QList<Token> &polish)
{
    QStringList out;
    for (const Token &token : polish)
        out << token.kindText() + u' ' + token.valueText();
    return out;
}

// The entries a rewritten text stands for: its names and numbers read from the left, then reversed.
QStringList pairsOfRewritten(const QString &rewritten)
{
    static const QStringList functions1
        = {"sin", "cos", "tan", "ln", "sqrt", "abs", "acos", "asin", "atan", "ceil", "floor", "round"};
    static const QStringList functions2 = {"max", "min", "plus", "minus", "mul", "div", "pow"};
    QStringList out;
    static const QRegularExpression token(QStringLiteral("[a-z]+|[0-9.]+"));
    for (auto it = token.globalMatch(rewritten); it.hasNext();) {
        const QString word = it.next().captured();
        if (word[0].isDigit() || word[0] == u'.')
            out.prepend("n " + platform::numberToText(word.toDouble()));
        else if (functions1.contains(word))
            out.prepend("f1 " + word);
        else if (functions2.contains(word))
            out.prepend("f2 " + word);
        else
            out.prepend("v " + word);
    }
    return out;
}

// The value of a formula without variables, or none when it does not compile.
std::optional<double> valueOf(const QString &formula)
{
    const MathParser parser;
    const CompiledObject c = parser.doCompile(formula);
    if (c.errorStatus != 0)
        return std::nullopt;
    return parser.doEval(c.PolishArray);
}

bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

} // namespace

class TestMathParser : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples()
    {
        const MathParser parser({"x"});
        CompiledObject c = parser.doCompile("2+3*4");
        QCOMPARE(pairs(c.PolishArray), QStringList({"n 4", "n 3", "f2 mul", "n 2", "f2 plus"}));
        QCOMPARE(parser.doEval(c.PolishArray, {0}), 14.0);

        c = parser.doCompile("-x^2");
        QCOMPARE(pairs(c.PolishArray), QStringList({"n 2", "v x", "f2 pow", "n 0", "f2 minus"}));
        QCOMPARE(parser.doEval(c.PolishArray, {3}), -9.0);

        c = parser.doCompile("round(10/3)");
        QCOMPARE(pairs(c.PolishArray), QStringList({"n 3", "n 10", "f2 div", "f1 round"}));
        QCOMPARE(parser.doEval(c.PolishArray, {0}), 3.0);
        QCOMPARE(c.errorStatus, 0);
        QCOMPARE(c.errorMes, QString());
    }

    // The formula's tokens, grouped as the rewritten text shows them.
    void grouping_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<double>("value"); // with a = 7, b = 3, c = 2, x = 2, y = 3

        QTest::newRow("a-b+c") << "a-b+c"
                               << "plus(minus(a,b),c)" << 6.0;
        QTest::newRow("a+b-c") << "a+b-c"
                               << "plus(a,minus(b,c))" << 8.0;
        QTest::newRow("a-b-c") << "a-b-c"
                               << "minus(minus(a,b),c)" << 2.0;
        QTest::newRow("a/b*c") << "a/b*c"
                               << "mul(div(a,b),c)" << 7.0 / 3 * 2;
        QTest::newRow("a*b/c") << "a*b/c"
                               << "mul(a,div(b,c))" << 7 * (3.0 / 2);
        QTest::newRow("a/b/c") << "a/b/c"
                               << "div(div(a,b),c)" << 7.0 / 3 / 2;
        QTest::newRow("2^3^2") << "2^3^2"
                               << "pow(2,pow(3,2))" << 512.0;
        QTest::newRow("-2^2") << "-2^2"
                              << "minus(0,pow(2,2))" << -4.0;
        QTest::newRow("2^-1") << "2^-1"
                              << "pow(2,minus(0,1))" << 0.5;
        QTest::newRow("-a*b") << "-a*b"
                              << "mul(minus(0,a),b)" << -21.0;
        QTest::newRow("a--b") << "a--b"
                              << "minus(a,minus(0,b))" << 10.0;
        QTest::newRow("(a+b)^2") << "(a+b)^2"
                                 << "pow((plus(a,b)),2)" << 100.0;
        QTest::newRow("--2") << "--2"
                             << "minus(0,minus(0,2))" << 2.0;
        QTest::newRow("x^-y") << "x^-y"
                              << "pow(x,minus(0,y))" << 0.125;
        QTest::newRow("x^-y^c: the sign takes the tower") << "x^-y^c"
                                                          << "pow(x,minus(0,pow(y,c)))" << std::pow(2, -9);
        QTest::newRow("a^b/c: power before division") << "a^b/c"
                                                      << "div(pow(a,b),c)" << 343.0 / 2;
        QTest::newRow("a-b*c-x") << "a-b*c-x"
                                 << "minus(minus(a,mul(b,c)),x)" << -1.0;
        QTest::newRow("function call as an operand") << "sin(x)^2*max(a,b)"
                                                     << "mul(pow(sin(x),2),max(a,b))" << std::pow(std::sin(2), 2) * 7;
        QTest::newRow("operators inside arguments") << "max(a+b,c*x)"
                                                    << "max(plus(a,b),mul(c,x))" << 10.0;
        QTest::newRow("upper case and blanks") << "SIN( PI / 2 ) * 2"
                                               << "mul(sin(div(pi,2)),2)" << 2.0;
        QTest::newRow("a blank inside a number joins it") << "1 2+.5"
                                                          << "plus(12,.5)" << 12.5;
        QTest::newRow("points at either end, leading zeros") << "3.+007"
                                                             << "plus(3.,007)" << 10.0;
        QTest::newRow("constants") << "e*pi"
                                   << "mul(e,pi)" << std::numbers::e * std::numbers::pi;
        QTest::newRow("signs after ( , * / + and a minus after )")
            << "max(-a,-b)-c*-x/-y+-a"
            << "plus(minus(max(minus(0,a),minus(0,b)),mul(c,div(minus(0,x),minus(0,y)))),minus(0,a))"
            << (-3 - 2 * (-2.0 / -3)) + -7;
    }
    void grouping()
    {
        QFETCH(QString, formula);
        QFETCH(QString, rewritten);
        QFETCH(double, value);
        const MathParser parser({"a", "b", "c", "X", "y"});
        const CompiledObject c = parser.doCompile(formula);
        QCOMPARE(c.errorMes, QString());
        QCOMPARE(c.errorStatus, 0);
        QCOMPARE(pairs(c.PolishArray), pairsOfRewritten(rewritten));
        QCOMPARE(parser.doEval(c.PolishArray, {7, 3, 2, 2, 3}), value);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("detail");

        QTest::newRow("tab") << "1\t+2"
                             << "Unknown characters.";
        QTest::newRow("letter outside a to z") << "2*ç"
                                               << "Unknown characters.";
        QTest::newRow("(a") << "(a"
                            << "Mismatched parenthesis.";
        QTest::newRow(")(") << ")("
                            << "Mismatched parenthesis at position number 2";
        QTest::newRow("a)+(b") << "a)+(b"
                               << "Mismatched parenthesis at position number 4";
        QTest::newRow("a---b") << "a---b"
                               << "No need for so many minuses.";
        QTest::newRow("a+") << "a+"
                            << "Entries expected at position 2.";
        QTest::newRow("*a") << "*a"
                            << "Entries expected at position 1.";
        QTest::newRow("()") << "()"
                            << "Entries expected at position 1.";
        QTest::newRow("(a)(b)") << "(a)(b)"
                                << "Entries expected at position 3.";
        QTest::newRow("comma before )") << "max(1,)"
                                        << "Entries expected at position 6.";
        QTest::newRow("2-*3") << "2-*3"
                              << "Entries expected at position 2.";
        QTest::newRow("2(3)") << "2(3)"
                              << "Operator expected at position 1.";
        QTest::newRow("2x") << "2x"
                            << "Operator expected at position 1.";
        QTest::newRow("pi2") << "pi2"
                             << "Operator expected at position 2.";
        QTest::newRow("2.5e3") << "2.5e3"
                               << "Operator expected at position 3.";
        QTest::newRow("sin 2") << "sin 2"
                               << "'(' expected at position 3.";
        QTest::newRow("max without (") << "1+max"
                                       << "'(' expected at position 5.";
        QTest::newRow("plus(1,2)") << "plus(1,2)"
                                   << "Unknown functions at position 4.";
        QTest::newRow("max(1)") << "max(1)"
                                << "Two arguments expected for function at position 0.";
        QTest::newRow("a comma after the call's ) does not count")
            << "max(1)+min(2,3)"
            << "Two arguments expected for function at position 0.";
        QTest::newRow("a b") << "a b"
                             << "Unknown entries at position 0.";
        QTest::newRow("undeclared name") << "x+foo"
                                         << "Unknown entries at position 2.";
        QTest::newRow(",1") << ",1"
                            << "Stray comma at position 0.";
        QTest::newRow("1,") << "1,"
                            << "Stray comma at position 1.";
        QTest::newRow("x^--y") << "x^--y"
                               << "Error at ^ number 1 from the end.";
        QTest::newRow("x^--y^2") << "x^--y^2"
                                 << "Error at ^ number 2 from the end.";
        QTest::newRow("max(min(1,2))") << "max(min(1,2))"
                                       << "Check number of arguments in your functions.";
        QTest::newRow("max(1,2,3)") << "max(1,2,3)"
                                    << "";
        QTest::newRow("sin(1,2)") << "sin(1,2)"
                                  << "";
        QTest::newRow("1,2") << "1,2"
                             << "";
        QTest::newRow("1.2.3") << "1.2.3"
                               << "";
        QTest::newRow("lone point") << "."
                                    << "";
        QTest::newRow("comma in a plain group") << "(1,2)+3"
                                                << "";
        // The dry run takes every one-argument function as the sine, and the sine of infinity is NaN.
        QTest::newRow("function of an overflowing number") << "abs(1" + QString(400, u'0') + ")"
                                                           << "";
        // The steps run in order and the first fault met is the one reported.
        QTest::newRow("characters before parentheses") << "(a\t"
                                                       << "Unknown characters.";
        QTest::newRow("parentheses before tokens") << "(2x"
                                                   << "Mismatched parenthesis.";
    }
    void faults()
    {
        QFETCH(QString, formula);
        QFETCH(QString, detail);
        const CompiledObject c = MathParser({"a", "b", "x", "y"}).doCompile(formula);
        QCOMPARE(c.errorMes, "Syntax error. " + detail);
        QCOMPARE(c.errorStatus, 1);
        QVERIFY(c.PolishArray.isEmpty());
    }

    void blankIsNoFault_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void blankIsNoFault()
    {
        QFETCH(QString, formula);
        const MathParser parser;
        const CompiledObject c = parser.doCompile(formula);
        QCOMPARE(c.errorStatus, 0);
        QCOMPARE(c.errorMes, QString());
        QVERIFY(c.PolishArray.isEmpty());
        QVERIFY(std::isnan(parser.doEval(c.PolishArray)));
    }

    // A fault of one compile leaves nothing behind for the next.
    void compilesAreIndependent()
    {
        const MathParser parser({"x"});
        QCOMPARE(parser.doCompile("x+").errorStatus, 1);
        const CompiledObject c = parser.doCompile("x+1");
        QCOMPARE(c.errorStatus, 0);
        QCOMPARE(c.errorMes, QString());
        QCOMPARE(parser.doEval(c.PolishArray, {1}), 2.0);
    }

    void specialValues_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("value");

        QTest::newRow("round(2.5)") << "round(2.5)" << 3.0;
        QTest::newRow("round(-2.5)") << "round(-2.5)" << -2.0;
        QTest::newRow("round(-2.6)") << "round(-2.6)" << -3.0;
        QTest::newRow("round just below a half") << "round(0.49999999999999994)" << 0.0;
        QTest::newRow("max NaN first") << "max(0/0,1)" << NaN;
        QTest::newRow("max NaN second") << "max(1,0/0)" << NaN;
        QTest::newRow("min NaN first") << "min(0/0,1)" << NaN;
        QTest::newRow("min NaN second") << "min(1,0/0)" << NaN;
        QTest::newRow("max") << "max(-1,2)" << 2.0;
        QTest::newRow("min") << "min(-1,2)" << -1.0;
        QTest::newRow("pow(1, NaN)") << "1^(0/0)" << NaN;
        QTest::newRow("pow(NaN, 0)") << "(0/0)^0" << 1.0;
        QTest::newRow("0^0") << "0^0" << 1.0;
        QTest::newRow("1 to an infinite power") << "1^(1/0)" << NaN;
        QTest::newRow("-1 to an infinite power") << "(-1)^(1/0)" << NaN;
        QTest::newRow("negative base, fractional power") << "(-8)^(1/3)" << NaN;
        QTest::newRow("negative base, integer power") << "(-2)^3" << -8.0;
        QTest::newRow("1/0") << "1/0" << Inf;
        QTest::newRow("-1/0") << "-1/0" << -Inf;
        QTest::newRow("0/0") << "0/0" << NaN;
        QTest::newRow("ln(0)") << "ln(0)" << -Inf;
        QTest::newRow("ln(-1)") << "ln(-1)" << NaN;
        QTest::newRow("sqrt(-1)") << "sqrt(-1)" << NaN;
        QTest::newRow("asin(2)") << "asin(2)" << NaN;
        QTest::newRow("acos(-1)") << "acos(-1)" << std::numbers::pi;
        QTest::newRow("ceil, floor, abs") << "ceil(1.2)+floor(-1.2)*10+abs(-100)" << 82.0;
        QTest::newRow("pi") << "pi" << std::numbers::pi;
        QTest::newRow("e") << "e" << std::numbers::e;
        QTest::newRow("too many digits for a double") << "1" + QString(400, u'0') << Inf;
        QTest::newRow("too small for a double") << "0." + QString(400, u'0') + "1" << 0.0;
    }
    void specialValues()
    {
        QFETCH(QString, formula);
        QFETCH(double, value);
        const std::optional<double> result = valueOf(formula);
        QVERIFY(result);
        QVERIFY2(same(*result, value), qPrintable(QString::number(*result)));
    }

    void valuesByPosition()
    {
        const MathParser parser({"Preco", "qtde"});
        const CompiledObject c = parser.doCompile("preco*QTDE-qtde");
        QCOMPARE(parser.doEval(c.PolishArray, {2.5, 4}), 6.0);
        QVERIFY(std::isnan(parser.doEval(c.PolishArray, {2.5, 4, 1})));
        QVERIFY(std::isnan(parser.doEval(c.PolishArray, {2.5})));
        QVERIFY(std::isnan(parser.doEval(c.PolishArray, {NaN, 4})));
        // A list compiled elsewhere is matched by name to this parser's positions.
        QCOMPARE(MathParser({"qtde", "preco"}).doEval(c.PolishArray, {4, 2.5}), 6.0);
    }

    void constantsWinOverVariables()
    {
        const MathParser parser({"e", "pi"});
        const CompiledObject c = parser.doCompile("e+pi");
        QCOMPARE(parser.doEval(c.PolishArray, {100, 1000}), std::numbers::e + std::numbers::pi);
        // A variable named like a function is read as the function.
        QCOMPARE(MathParser({"sin"}).doCompile("sin+1").errorMes, QString("Syntax error. '(' expected at position 3."));
    }

    void stackRunningShort()
    {
        const MathParser parser;
        Token plus;
        plus.kind = Token::Kind::Function2;
        plus.function = comum::mathparser::Function::Plus;
        QVERIFY(std::isnan(parser.doEval({plus})));
        Token one;
        one.number = 1;
        QCOMPARE(parser.doEval({one, one, plus}), 2.0);
        QVERIFY(std::isnan(parser.doEval({one, plus})));
    }

    // Long and deeply nested formulas compile in one pass, without recursion.
    void longFormulas_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("value");
        const int n = 100000;
        QTest::newRow("deep parentheses") << QString(n, u'(') + "1" + QString(n, u')') << 1.0;
        QTest::newRow("deep signs") << QString("-(").repeated(n) + "1" + QString(n, u')') << 1.0;
        QTest::newRow("long sum") << QString("1+").repeated(n) + "1" << double(n + 1);
        QTest::newRow("power tower") << QString("1^").repeated(n) + "1" << 1.0;
        QTest::newRow("nested calls") << QString("max(1,").repeated(n) + "2" + QString(n, u')') << 2.0;
    }
    void longFormulas()
    {
        QFETCH(QString, formula);
        QFETCH(double, value);
        QCOMPARE(valueOf(formula), value);
        QCOMPARE(valueOf(formula + "+"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestMathParser)
#include "tst_mathparser.moc"
