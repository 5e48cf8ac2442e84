#include "controls/NumberInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/Fonts.h"
#include "support/Typing.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>

using controls::NumberInput;
using platform::Value;

namespace {

enum class Modo { Decimal, Inteiro, InteiroSemFormato, Monetario };

void configura(NumberInput &field, Modo modo, int precisao = 2)
{
    field.setPrecisao(precisao);
    field.setValorInteiro(modo == Modo::Inteiro || modo == Modo::InteiroSemFormato);
    field.setUsarFormatacao(modo != Modo::InteiroSemFormato);
    field.setValorMonetario(modo == Modo::Monetario);
}

// A field and a neighbour to take the focus from it, shown.
struct Tela
{
    QWidget window;
    NumberInput *field = new NumberInput(&window);
    QWidget *other = new QLineEdit(&window);
    Tela()
    {
        field->setGeometry(0, 0, 200, 30);
        other->setGeometry(0, 40, 200, 30);
    }
    bool show()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field->setFocus();
        return field->hasFocus();
    }
    void blur() { other->setFocus(); }
};

} // namespace

class TestNumberInput : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<korvana::KorvanaMobile> m_app;

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }
    void init()
    {
        m_app = std::make_unique<korvana::KorvanaMobile>();
        m_app->idioma = "pt_BR";
    }
    void cleanup() { m_app.reset(); }

    void typing_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("precisao");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("afterBlur");

        auto row = [](const char *name, const char *idioma, Modo modo, int precisao, const char *keys,
                      const char *shown, double value, const char *afterBlur) {
            QTest::newRow(name) << idioma << int(modo) << precisao << keys << shown << value << afterBlur;
        };
        row("decimal 1234", "pt_BR", Modo::Decimal, 2, "1234", "1.234", 1234, "1.234");
        row("decimal 1234,5", "pt_BR", Modo::Decimal, 2, "1234,5", "1.234,5", 1234.5, "1.234,5");
        row("decimal rounded on blur", "pt_BR", Modo::Decimal, 2, "1,999", "1,999", 1.999, "2");
        row("second comma never stays", "pt_BR", Modo::Decimal, 2, "1,5,7", "1,57", 1.57, "1,57");
        row("the dot key gives the comma", "pt_BR", Modo::Decimal, 2, "12.5", "12,5", 12.5, "12,5");
        row("a separator first", "pt_BR", Modo::Decimal, 2, ",5", "0,5", 0.5, "0,5");
        row("a typed trailing zero stays", "pt_BR", Modo::Decimal, 2, "0,0", "0,0", 0, "0");
        row("0,05", "pt_BR", Modo::Decimal, 2, "0,05", "0,05", 0.05, "0,05");
        row("monetary 1", "pt_BR", Modo::Monetario, 2, "1", "0,01", 0.01, "0,01");
        row("monetary 123", "pt_BR", Modo::Monetario, 2, "123", "1,23", 1.23, "1,23");
        row("monetary 123456", "pt_BR", Modo::Monetario, 2, "123456", "1.234,56", 1234.56, "1.234,56");
        row("monetary refuses separators", "pt_BR", Modo::Monetario, 2, "1,2.3", "1,23", 1.23, "1,23");
        row("monetary whole numbers", "pt_BR", Modo::Monetario, 0, "12345", "12.345", 12345, "12.345");
        row("decimal with no decimals", "pt_BR", Modo::Decimal, 0, "12,345", "12.345", 12345, "12.345");
        row("integer", "pt_BR", Modo::Inteiro, 2, "1234", "1.234", 1234, "1.234");
        row("integer without formatting", "pt_BR", Modo::InteiroSemFormato, 2, "1234", "1234", 1234, "1234");
        row("en_US decimal", "en_US", Modo::Decimal, 2, "1234.5", "1,234.5", 1234.5, "1,234.5");
        row("en_US comma key gives the dot", "en_US", Modo::Decimal, 2, "1,5", "1.5", 1.5, "1.5");
        row("en_US monetary 123456", "en_US", Modo::Monetario, 2, "123456", "1,234.56", 1234.56, "1,234.56");
        row("en_US integer", "en_US", Modo::Inteiro, 0, "1234", "1,234", 1234, "1,234");
    }

    void typing()
    {
        QFETCH(QString, idioma);
        QFETCH(int, modo);
        QFETCH(int, precisao);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QFETCH(QString, afterBlur);
        m_app->idioma = idioma;
        Tela tela;
        configura(*tela.field, Modo(modo), precisao);
        QVERIFY(tela.show());
        QSignalSpy changed(tela.field, &controls::TextInput::change);
        testutil::typeText(tela.field->textDisplay(), keys);
        QCOMPARE(tela.field->text(), shown);
        QCOMPARE(tela.field->getNumberValue(), value);
        QCOMPARE(tela.field->cursorPosition(), int(shown.size()));
        QVERIFY(changed.size() >= 1);
        tela.blur();
        QCOMPARE(tela.field->text(), afterBlur);
    }

    void losingTheFocusRoundsTheValue()
    {
        Tela tela;
        QVERIFY(tela.show());
        testutil::typeText(tela.field->textDisplay(), "1,999");
        QCOMPARE(tela.field->getStringValue(), QString("1.999"));
        tela.blur();
        QCOMPARE(tela.field->getNumberValue(), 2.0);
        QCOMPARE(tela.field->getStringValue(), QString("2"));

        // Rounded to zero, a field empty when zero shows nothing.
        tela.field->setVazioQuandoZero(true);
        tela.field->setFocus();
        tela.field->textDisplay()->selectAll();
        testutil::typeText(tela.field->textDisplay(), "0,004");
        tela.blur();
        QCOMPARE(tela.field->getNumberValue(), 0.0);
        QCOMPARE(tela.field->text(), QString());
    }

    void deletingEverything_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("vazio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("decimal") << int(Modo::Decimal) << false << "0";
        QTest::newRow("integer") << int(Modo::Inteiro) << false << "0";
        QTest::newRow("monetary") << int(Modo::Monetario) << false << "0,00";
        QTest::newRow("empty when zero") << int(Modo::Monetario) << true << "";
    }

    void deletingEverything()
    {
        QFETCH(int, modo);
        QFETCH(bool, vazio);
        QFETCH(QString, shown);
        NumberInput field;
        configura(field, Modo(modo));
        field.setVazioQuandoZero(vazio);
        field.setValue(12);
        field.textDisplay()->selectAll();
        QTest::keyClick(field.textDisplay(), Qt::Key_Delete);
        QCOMPARE(field.text(), shown);
        QCOMPARE(field.getNumberValue(), 0.0);
        QCOMPARE(field.getStringValue(), QString("0"));
    }

    void anEditInTheMiddleLeavesTheCaretAtTheEnd()
    {
        NumberInput field;
        testutil::typeText(field.textDisplay(), "1,57");
        field.setCursorPosition(1);
        testutil::typeText(field.textDisplay(), "8");
        QCOMPARE(field.text(), QString("18,57"));
        QCOMPARE(field.cursorPosition(), 5);
        // The separator typed again after the 1: everything from the second separator on goes.
        field.setValue(1.57);
        field.setCursorPosition(1);
        testutil::typeText(field.textDisplay(), ",");
        QCOMPARE(field.text(), QString("1,"));
        QCOMPARE(field.getNumberValue(), 1.0);
    }

    void aMinusSignIsTypedOnlyWhereAllowed()
    {
        NumberInput plain;
        testutil::typeText(plain.textDisplay(), "-5");
        QCOMPARE(plain.text(), QString("5"));
        NumberInput signed_;
        signed_.setRestrict("0-9,.\\-");
        testutil::typeText(signed_.textDisplay(), "-");
        QCOMPARE(signed_.text(), QString("-0"));
        testutil::typeText(signed_.textDisplay(), "1234");
        QCOMPARE(signed_.text(), QString("-1.234"));
        QCOMPARE(signed_.getStringValue(), QString("-1234"));
    }

    void setValueAndTheGetters_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("vazio");
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("string");
        QTest::addColumn<qint64>("integer");
        QTest::newRow("12.5 decimal") << int(Modo::Decimal) << false << Value(12.5) << "12,5"
                                      << "12.5" << qint64(12);
        QTest::newRow("12.5 monetary") << int(Modo::Monetario) << false << Value(12.5) << "12,50"
                                       << "12.5" << qint64(12);
        QTest::newRow("text with a dot") << int(Modo::Decimal) << false << Value("1234.567") << "1.234,57"
                                         << "1234.57" << qint64(1234);
        QTest::newRow("negative") << int(Modo::Decimal) << false << Value(-3.7) << "-3,7"
                                  << "-3.7" << qint64(-3);
        QTest::newRow("integer rounds") << int(Modo::Inteiro) << false << Value(2.5) << "3"
                                        << "3" << qint64(3);
        QTest::newRow("empty text") << int(Modo::Decimal) << false << Value("") << "0"
                                    << "0" << qint64(0);
        QTest::newRow("null, empty when zero") << int(Modo::Decimal) << true << Value::null() << ""
                                               << "0" << qint64(0);
        QTest::newRow("not a number") << int(Modo::Decimal) << false << Value("1,5") << ""
                                      << "" << qint64(0);
        QTest::newRow("infinite") << int(Modo::Decimal) << false << Value(INFINITY) << ""
                                  << "" << qint64(0);
        QTest::newRow("NaN") << int(Modo::Monetario) << false << Value(NAN) << ""
                             << "" << qint64(0);
    }

    void setValueAndTheGetters()
    {
        QFETCH(int, modo);
        QFETCH(bool, vazio);
        QFETCH(Value, value);
        QFETCH(QString, shown);
        QFETCH(QString, string);
        QFETCH(qint64, integer);
        NumberInput field;
        configura(field, Modo(modo));
        field.setVazioQuandoZero(vazio);
        QSignalSpy changed(&field, &controls::TextInput::change);
        field.setValue(value);
        QCOMPARE(field.text(), shown);
        QCOMPARE(field.getStringValue(), string);
        QCOMPARE(field.getValue(), string);
        QCOMPARE(field.getValueInt(), integer);
        QCOMPARE(changed.size(), 1);
        field.setValue(value, false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(field.text(), shown);
    }

    void aNeverEditedFieldReadsZero()
    {
        Tela tela;
        tela.field->setVazioQuandoZero(false);
        QCOMPARE(tela.field->getStringValue(), QString("0"));
        QCOMPARE(tela.field->getValueInt(), qint64(0));
        QVERIFY(tela.show());
        tela.blur();
        QCOMPARE(tela.field->text(), QString("0"));
        Tela vazio;
        vazio.field->setVazioQuandoZero(true);
        QVERIFY(vazio.show());
        vazio.blur();
        QCOMPARE(vazio.field->text(), QString());
    }

    void filterModeShowsZeroEmptyEvenWhenRefused()
    {
        NumberInput readOnly;
        readOnly.setEditable(false);
        readOnly.mostrarFiltro();
        QVERIFY(!readOnly.filterMode());
        QVERIFY(readOnly.vazioQuandoZero());

        NumberInput field;
        field.mostrarFiltro();
        QVERIFY(field.filterMode());
        field.pblAtribuirItemFiltro(Value::record({{"valor", "1;2"}}));
        testutil::typeText(field.textDisplay(), "3");
        QVERIFY(field.oItemFiltro().isNull());
        field.limpaCampos();
        QCOMPARE(field.text(), QString());
        QCOMPARE(field.getNumberValue(), 0.0);
    }

    void otherListenersReadTheUpdatedValue()
    {
        NumberInput field;
        field.setValorMonetario(true);
        double seen = -1;
        connect(&field, &controls::TextInput::change, this, [&] { seen = field.getNumberValue(); });
        testutil::typeText(field.textDisplay(), "42");
        QCOMPARE(seen, 0.42);
    }

    void theAliasesAndTheFixedSettings()
    {
        NumberInput field;
        field.setCasasDecimais(3);
        field.setBrancoSeZerado(true);
        QCOMPARE(field.precisao(), 3);
        QVERIFY(field.vazioQuandoZero());
        QVERIFY(field.valorDecimal());
        NumberInput inteiro;
        inteiro.setValorInteiro(true);
        inteiro.show();
        QCOMPARE(inteiro.precisao(), 0);
        QCOMPARE(inteiro.restrict(), QString("0-9"));
        QVERIFY(inteiro.textDisplay()->alignment() & Qt::AlignRight);
        QCOMPARE(field.restrict(), QString());
        field.show();
        QCOMPARE(field.restrict(), QString("0-9,."));
    }
};

QTEST_MAIN(TestNumberInput)
#include "tst_numberinput.moc"
