#include "comum/Eval.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <numbers>

using comum::Eval;
using platform::Value;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The record of the examples: a is 2.5, b is 4, n is -5, z is the empty text and t is the text 1,5.
Value exemplo()
{
    return Value::record({{"a", 2.5}, {"b", 4}, {"n", -5}, {"z", ""}, {"t", "1,5"}});
}

bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

class TestEval : public QObject
{
    Q_OBJECT

private slots:
    // The text compiled ("-" when a value cannot go in) and the result.
    void examples_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("resultado");

        QTest::newRow("=#a#*#b#") << "=#a#*#b#"
                                  << "2.5*4" << 10.0;
        QTest::newRow("=(#a#+#b#)/2") << "=(#a#+#b#)/2"
                                      << "(2.5+4)/2" << 3.25;
        QTest::newRow("=#a#^2") << "=#a#^2"
                                << "2.5^2" << 6.25;
        QTest::newRow("=#a#*pi") << "=#a#*pi"
                                 << "2.5*pi" << 7.853981633974483;
        QTest::newRow("=#b#-#n#") << "=#b#-#n#"
                                  << "4--5" << 9.0;
        QTest::newRow("=#b#^#n#") << "=#b#^#n#"
                                  << "4^-5" << 0.0009765625;
        QTest::newRow("no member q") << "=#a#*#q#"
                                     << "2.5*0" << 0.0;
        QTest::newRow("case counts: no member A") << "=#A#*2"
                                                  << "0*2" << 0.0;
        QTest::newRow("=#a#/#z#") << "=#a#/#z#"
                                  << "2.5/0" << Inf;
        QTest::newRow("=#t#*2: a decimal comma") << "=#t#*2"
                                                 << "-" << NaN;
        QTest::newRow("=#a#*") << "=#a#*"
                               << "2.5*" << NaN;
        QTest::newRow("negative value after an operator") << "=#a#*#n#"
                                                          << "2.5*-5" << -12.5;
        QTest::newRow("negative value after a sign after ^") << "=#b#^-#n#"
                                                             << "4^--5" << NaN;
        QTest::newRow("a field named twice") << "=#a#+#a#*#a#"
                                             << "2.5+2.5*2.5" << 8.75;
        QTest::newRow("every occurrence in the name's piece") << "=#a*a#"
                                                              << "2.5*2.5" << 6.25;
        QTest::newRow("blanks around the marks") << "=#a# * #b#"
                                                 << "2.5 * 4" << 10.0;
        QTest::newRow("only =") << "="
                                << "" << NaN;
        QTest::newRow("without the leading =") << "#a#*#b#"
                                               << "2.5*4" << 10.0;
        // The text before the first "#" is formula text.
        QTest::newRow("a number first") << "=2*#a#"
                                        << "2*2.5" << 5.0;
        QTest::newRow("a function first") << "=round(#a#)"
                                          << "round(2.5)" << 3.0;
        QTest::newRow("a constant first") << "=pi*#b#^2"
                                          << "pi*4^2" << std::numbers::pi * 16;
        QTest::newRow("a bare name first is no field") << "=a*#b#"
                                                       << "a*4" << NaN;
        QTest::newRow("a name ends at =") << "=#a=#"
                                          << "2.5=" << NaN;
    }
    void examples()
    {
        QFETCH(QString, formula);
        QFETCH(QString, texto);
        QFETCH(double, resultado);
        const std::optional<QString> compilado = Eval::textoFormula(formula, exemplo());
        QCOMPARE(compilado.value_or("-"), texto);
        const double valor = Eval::avaliarFormula(formula, exemplo());
        QVERIFY2(same(valor, resultado), qPrintable(QString::number(valor, 'g', 17)));
    }

    // What a field's value becomes in =#v#*1.
    void values_data()
    {
        QTest::addColumn<Value>("valor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("resultado");

        QTest::newRow("0.1") << Value(0.1) << "0.1" << 0.1;
        QTest::newRow("integer") << Value(12) << "12" << 12.0;
        QTest::newRow("1e20") << Value(1e20) << "100000000000000000000" << 1e20;
        QTest::newRow("1e21") << Value(1e21) << "-" << NaN;
        QTest::newRow("1e-6") << Value(1e-6) << "0.000001" << 1e-6;
        QTest::newRow("1e-7") << Value(1e-7) << "-" << NaN;
        QTest::newRow("NaN") << Value(NaN) << "-" << NaN;
        QTest::newRow("infinity") << Value(Inf) << "-" << NaN;
        QTest::newRow("null") << Value::null() << "0" << 0.0;
        QTest::newRow("absent") << Value() << "0" << 0.0;
        QTest::newRow("empty text") << Value("") << "0" << 0.0;
        QTest::newRow("decimal text") << Value("-2.5") << "-2.5" << -2.5;
        QTest::newRow("text with blanks around") << Value(" 12 ") << "12" << 12.0;
        QTest::newRow("blank text") << Value(" ") << "-" << NaN;
        QTest::newRow("tab around a number") << Value("\t12") << "-" << NaN;
        QTest::newRow("line break after a number") << Value("12\n") << "-" << NaN;
        QTest::newRow("text with a minus inside") << Value("10-1") << "-" << NaN;
        QTest::newRow("thousands separator") << Value("1.234,5") << "-" << NaN;
        QTest::newRow("exponent text") << Value("1e3") << "-" << NaN;
        QTest::newRow("text NaN") << Value("NaN") << "-" << NaN;
        QTest::newRow("boolean") << Value(true) << "-" << NaN;
        QTest::newRow("record") << Value::record({{"x", 1}}) << "-" << NaN;
        QTest::newRow("list") << Value::list({5}) << "-" << NaN;
        // A text that is a formula of its own never becomes part of the formula.
        QTest::newRow("text pi") << Value("pi") << "-" << NaN;
        QTest::newRow("text 2*0") << Value("2*0") << "-" << NaN;
        QTest::newRow("text closing the formula") << Value("1)+(100") << "-" << NaN;
    }
    void values()
    {
        QFETCH(Value, valor);
        QFETCH(QString, texto);
        QFETCH(double, resultado);
        const Value registro = Value::record({{"v", valor}});
        QCOMPARE(Eval::textoFormula("=#v#*1", registro).value_or("-"), texto == "-" ? texto : texto + "*1");
        const double valorFormula = Eval::avaliarFormula("=#v#*1", registro);
        QVERIFY2(same(valorFormula, resultado), qPrintable(QString::number(valorFormula, 'g', 17)));
    }

    // The fields a formula reads, by the same reading as the evaluation.
    void campos_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("campos");

        QTest::newRow("two fields") << "=#a#*#b#" << QStringList{"a", "b"};
        QTest::newRow("in parentheses") << "=(#preco#+#frete#)/2" << QStringList{"preco", "frete"};
        QTest::newRow("a number first") << "=2*#a#" << QStringList{"a"};
        QTest::newRow("a bare name first") << "=a*#b#" << QStringList{"b"};
        QTest::newRow("a power after the mark") << "=#a#^2" << QStringList{"a"};
        QTest::newRow("named twice") << "=#a#+#b#*#a#" << QStringList{"a", "b"};
        QTest::newRow("digits, case, underscore") << "=#Valor_1#*#2x#" << QStringList{"Valor_1", "2x"};
        QTest::newRow("a blank after the mark") << "=# a#" << QStringList{};
        QTest::newRow("ends at =") << "=#a=b#" << QStringList{"a"};
        QTest::newRow("no marks") << "=2*3" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void campos()
    {
        QFETCH(QString, formula);
        QFETCH(QStringList, campos);
        QCOMPARE(Eval::camposFormula(formula), campos);

        // The evaluation reads those fields and no others: a record holding only them gives the same value as one
        // that also holds every other name of the formula.
        Value somente = Value::record();
        Value todos = Value::record({{"a", 100}, {"b", 200}, {"x", 300}});
        for (qsizetype i = 0; i < campos.size(); ++i) {
            somente.set(campos[i], i + 2);
            todos.set(campos[i], i + 2);
        }
        QVERIFY(same(Eval::avaliarFormula(formula, somente), Eval::avaliarFormula(formula, todos)));
    }

    void longFormulaEndsFast()
    {
        const Value registro = Value::record({{"a", 1}});
        const int n = 50000;
        QCOMPARE(Eval::avaliarFormula(QString("#a#+").repeated(n) + "0", registro), double(n));
        QVERIFY(std::isnan(Eval::avaliarFormula("=" + QString(n, u'(') + "#a#" + QString(n - 1, u')'), registro)));
        QCOMPARE(Eval::camposFormula(QString("#a#+").repeated(n)), QStringList{"a"});

        // A name repeated along one piece, each time standing for a long text: the text never grows past the
        // formula's measure.
        const Value longo = Value::record({{"a", QString(100000, u'1')}});
        QVERIFY(std::isnan(Eval::avaliarFormula("=#a" + QString("+a").repeated(n), longo)));
        QCOMPARE(Eval::textoFormula("=#a" + QString("+a").repeated(n), longo), std::nullopt);
        // A value of a thousand digits in a short formula still goes in.
        const Value mil = Value::record({{"a", QString(1000, u'1')}});
        QCOMPARE(Eval::textoFormula("=#a#*0", mil), QString(1000, u'1') + "*0");
    }
};

QTEST_GUILESS_MAIN(TestEval)
#include "tst_eval.moc"
