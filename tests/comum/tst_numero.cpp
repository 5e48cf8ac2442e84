/*
 * Checks how Numero turns typed text into numbers and formats them as amounts and percentages. The
 * language code held by the application object decides which characters separate thousands and
 * decimals, so most tests set idioma and then call Numero's static methods. init() creates a new
 * application before each test and each data row, and cleanup() destroys it, so no language
 * carries over. The rows concentrate on rounding, signs, grouping and input that is empty or no
 * number.
 */
#include "comum/Numero.h"
#include "korvana/KorvanaMobile.h"

#include <QtTest/QtTest>

#include <cmath>

using comum::Numero;

class TestNumero : public QObject
{
    Q_OBJECT

private:
    // Numero's methods do not receive this object as an argument. Its language and its mere
    // existence still change their results.
    std::unique_ptr<korvana::KorvanaMobile> m_app;

private slots:
    void init() { m_app = std::make_unique<korvana::KorvanaMobile>(); }
    void cleanup() { m_app.reset(); }

    void separators_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("milhar");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("en_US") << "en_US"
                               << ","
                               << ".";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "."
                               << ",";
        QTest::newRow("es_MX") << "es_MX"
                               << "."
                               << ",";
        // An empty language gives the Portuguese separators.
        QTest::newRow("none yet") << ""
                                  << "."
                                  << ",";
        // The code is compared with its exact case. Neither "en_us" nor "EN_US" selects the
        // English separators, although language::lg() takes codes in any case.
        QTest::newRow("en_us differs in case") << "en_us"
                                               << "."
                                               << ",";
        QTest::newRow("EN_US differs in case") << "EN_US"
                                               << "."
                                               << ",";
    }
    void separators()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, milhar);
        QFETCH(QString, decimal);
        m_app->idioma = idioma;
        QCOMPARE(Numero::separadorMilhar(), milhar);
        QCOMPARE(Numero::separadorDecimal(), decimal);
    }

    void withoutApplicationTheSeparatorsArePortuguese()
    {
        // The object is destroyed early on purpose. cleanup() then resets an empty pointer, which
        // does nothing.
        m_app.reset();
        QCOMPARE(Numero::separadorDecimal(), QString(","));
        // The defaults are two decimals and grouping, so 1234.5 becomes 1.234,50.
        QCOMPARE(Numero::getValorFormatado("1234.5"), QString("1.234,50"));
    }

    void percentage_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("precisao");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("12.5") << "pt_BR"
                              << "12.5" << 2 << "12,50%";
        QTest::newRow("0.5") << "pt_BR"
                             << "0.5" << 2 << "0,50%";
        QTest::newRow("100, precision 0") << "pt_BR"
                                          << "100" << 0 << "100%";
        // The input may use a comma or a point as its decimal mark, while the output follows the
        // language.
        QTest::newRow("comma as the decimal point") << "pt_BR"
                                                    << "12,5" << 2 << "12,50%";
        // A percent sign already typed is dropped before parsing, so the result does not end in
        // two of them.
        QTest::newRow("ending in %") << "pt_BR"
                                     << "12.5%" << 2 << "12,50%";
        QTest::newRow("33.333") << "pt_BR"
                                << "33.333" << 2 << "33,33%";
        // 99.999 at two decimals is 9999.9 hundredths, which rounds to 10000, so the carry adds a
        // digit before the comma.
        QTest::newRow("99.999 rounds up to 100") << "pt_BR"
                                                 << "99.999" << 2 << "100,00%";
        QTest::newRow("24.999") << "pt_BR"
                                << "24.999" << 2 << "25,00%";
        QTest::newRow("74.5") << "pt_BR"
                              << "74.5" << 2 << "74,50%";
        // The double nearest to 1.005 lies slightly below it, so rounding the plain binary value
        // would give 1,00. The half has to be judged as it was written.
        QTest::newRow("a half goes up") << "pt_BR"
                                        << "1.005" << 2 << "1,01%";
        QTest::newRow("0.125 to 0.13") << "pt_BR"
                                       << "0.125" << 2 << "0,13%";
        // A percentage has no thousands separator even at five digits: 12345.6 gives 12345,6%.
        QTest::newRow("no grouping") << "pt_BR"
                                     << "12345.6" << 1 << "12345,6%";
        QTest::newRow("en 12.5") << "en_US"
                                 << "12.5" << 2 << "12.50%";
        // Text that is no number leaves the bare percent sign, the same result as an empty text.
        QTest::newRow("no number") << "pt_BR"
                                   << "muito" << 2 << "%";
        QTest::newRow("empty") << "pt_BR"
                               << "" << 2 << "%";
    }
    void percentage()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, texto);
        QFETCH(int, precisao);
        QFETCH(QString, resultado);
        m_app->idioma = idioma;
        QCOMPARE(Numero::getPercentualFormatado(texto, precisao), resultado);
    }

    void amount_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("precisao");
        QTest::addColumn<QString>("simbolo");
        // When true, a zero value gives an empty text. When false, it is written out, as in 0,00.
        QTest::addColumn<bool>("vazioSeZero");
        QTest::addColumn<bool>("agrupar");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("empty") << "pt_BR"
                               << "" << 2 << "" << true << true << "";
        // A null string gives the same result as an empty one.
        QTest::newRow("null") << "pt_BR" << QString() << 2 << "" << true << true << "";
        QTest::newRow("empty, zero shown") << "pt_BR"
                                           << "" << 2 << "" << false << true << "0,00";
        QTest::newRow("zero text") << "pt_BR"
                                   << "0,000" << 2 << "" << true << true << "";
        QTest::newRow("zero, precision 0") << "pt_BR"
                                           << "0" << 0 << "" << true << true << "";
        QTest::newRow("minus zero") << "pt_BR"
                                    << "-0" << 2 << "" << false << true << "0,00";
        // -0.001 rounds to zero at two decimals, and the minus sign must go with it, or the text
        // would read -0,00.
        QTest::newRow("rounds to minus zero") << "pt_BR"
                                              << "-0.001" << 2 << "" << false << true << "0,00";
        QTest::newRow("1234.5") << "pt_BR"
                                << "1234.5" << 2 << "" << true << true << "1.234,50";
        QTest::newRow("1234.5 en") << "en_US"
                                   << "1234.5" << 2 << "" << true << true << "1,234.50";
        QTest::newRow("1234,5 typed with a comma") << "pt_BR"
                                                   << "1234,5" << 2 << "" << true << true << "1.234,50";
        QTest::newRow("ungrouped") << "pt_BR"
                                   << "1234.5" << 2 << "" << true << false << "1234,50";
        QTest::newRow("0.5") << "pt_BR"
                             << "0.5" << 2 << "" << true << true << "0,50";
        QTest::newRow("-0.5") << "pt_BR"
                              << "-0.5" << 2 << "" << true << true << "-0,50";
        // The sign is not counted as a digit when grouping: seven digits give -1.234.567, with 891
        // thousandths rounded to 89 hundredths.
        QTest::newRow("millions") << "pt_BR"
                                  << "-1234567.891" << 2 << "" << true << true << "-1.234.567,89";
        // Rounding turns three whole digits into four, so grouping has to look at the rounded
        // value: 999.999 becomes 1.000,00.
        QTest::newRow("three digits, no separator") << "pt_BR"
                                                    << "999.999" << 2 << "" << true << true << "1.000,00";
        // The symbol goes between the sign and the digits, with no blank.
        QTest::newRow("symbol after the sign") << "pt_BR"
                                               << "-12.3" << 2 << "R$" << true << true << "-R$12,30";
        // A half is rounded up, so 1234.5 without decimals gives 1,235.
        QTest::newRow("precision 0") << "en_US"
                                     << "1234.5" << 0 << "" << true << true << "1,235";
        // The result is empty although zero is to be shown, so text that is no number is not
        // treated as zero.
        QTest::newRow("no number") << "pt_BR"
                                   << "abc" << 2 << "" << false << true << "";
    }
    void amount()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, texto);
        QFETCH(int, precisao);
        QFETCH(QString, simbolo);
        QFETCH(bool, vazioSeZero);
        QFETCH(bool, agrupar);
        QFETCH(QString, resultado);
        m_app->idioma = idioma;
        QCOMPARE(Numero::getValorFormatado(texto, precisao, simbolo, vazioSeZero, agrupar), resultado);
    }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("precisao");
        QTest::addColumn<double>("numero");
        // The grouping mark of the language is removed before parsing. The point is grouping in
        // Portuguese and the decimal mark in English, and both rows give 1234.56.
        QTest::newRow("pt grouped") << "pt_BR"
                                    << "1.234,56" << 2 << 1234.56;
        QTest::newRow("en grouped") << "en_US"
                                    << "1,234.56" << 2 << 1234.56;
        QTest::newRow("rounded") << "pt_BR"
                                 << "2,345" << 2 << 2.35;
        QTest::newRow("precision 0") << "pt_BR"
                                     << "2,5" << 0 << 3.0;
        // Halves go towards positive infinity and not away from zero, so -2.5 becomes -2 while 2.5
        // becomes 3.
        QTest::newRow("negative half goes up") << "pt_BR"
                                               << "-2,5" << 0 << -2.0;
        QTest::newRow("empty") << "pt_BR"
                               << "" << 2 << 0.0;
        QTest::newRow("zero") << "pt_BR"
                              << "0" << 2 << 0.0;
    }
    void typedNumbers()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, texto);
        QFETCH(int, precisao);
        QFETCH(double, numero);
        m_app->idioma = idioma;
        // QCOMPARE allows doubles a tiny relative difference, but an expected 0.0 has to be met
        // exactly.
        QCOMPARE(Numero::getNumberFromString(texto, precisao), numero);
    }

    void helpers()
    {
        m_app->idioma = "pt_BR";
        // Text that is no number gives NaN, while an empty text gives 0. NaN is unequal even to
        // itself, so it is tested with isnan().
        QVERIFY(std::isnan(Numero::getNumberFromString("nada")));
        // The thousands separators go and the decimal comma stays, so the result is still a number
        // in the language's own form.
        QCOMPARE(Numero::RetiraPontos("1.234.567,8"), QString("1234567,8"));
        QCOMPARE(Numero::getStringNSF("1234,5"), QString("1.234,50"));
        // This conversion does not group, whereas getStringNSF() above does.
        QCOMPARE(Numero::getStringFromNumber(1234.5), QString("1234,50"));
        QCOMPARE(Numero::getStringFromNumber(std::nan("")), QString(""));
        QCOMPARE(Numero::round(1.005), 1.01);
        // -1.005 is -100.5 hundredths, and the half goes up to -100, which gives -1.0 and not
        // -1.01.
        QCOMPARE(Numero::round(-1.005), -1.0);
        // 1e20 is beyond the range of a 64-bit integer, so rounding must not pass through one. The
        // value has to come back unchanged.
        QCOMPARE(Numero::round(1e20, 2), 1e20);
        // The language changes on the same object, so the separators must be read on each call:
        // the comma is now the grouping mark that is removed.
        m_app->idioma = "en_US";
        QCOMPARE(Numero::RetiraPontos("1,234.5"), QString("1234.5"));
        QCOMPARE(Numero::getStringNSF("1,234.5"), QString("1,234.50"));
    }
};

QTEST_MAIN(TestNumero)
#include "tst_numero.moc"
