#include "comum/ExpressaoFiltro.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

using comum::CheckList;
using platform::Value;
using testutil::json;

class TestExpressaoFiltro : public QObject
{
    Q_OBJECT

private slots:
    void avaliacao_data()
    {
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<Value>("valor"); // absent: the record lacks the field
        QTest::addColumn<bool>("passa");
        QTest::newRow("empty passes") << "" << Value(3) << true;
        QTest::newRow("letter alone passes") << "O" << Value(3) << true;
        QTest::newRow("any-of, the number 2") << "O;1;2" << Value(2) << true;
        QTest::newRow("any-of, the text 2") << "O;1;2" << Value("2") << true;
        QTest::newRow("any-of, 3 fails") << "O;1;2" << Value(3) << false;
        QTest::newRow("any-of, missing value fails") << "O;1;2" << Value() << false;
        QTest::newRow("any-of, a flag as 1") << "O;1" << Value(true) << true;
        QTest::newRow("texts compare whole") << "O;02" << Value("2") << false;
        QTest::newRow("all-of, one value") << "E;1" << Value(1) << true;
        QTest::newRow("all-of, two values fail one") << "E;1;2" << Value(1) << false;
        QTest::newRow("none-of, listed fails") << "D;1" << Value(1) << false;
        QTest::newRow("none-of, other passes") << "D;1" << Value(2) << true;
        QTest::newRow("unknown letter fails") << "X;1" << Value(1) << false;
        QTest::newRow("-1 fails code 0") << "O;-1" << Value(0) << false;
        QTest::newRow("-1 fails code 7") << "O;-1" << Value(7) << false;
        QTest::newRow("empty listed value, 0") << "O;" << Value(0) << true;
        QTest::newRow("empty listed value, empty text") << "O;" << Value("") << true;
        QTest::newRow("empty listed value, 5") << "O;" << Value(5) << false;
    }
    void avaliacao()
    {
        QFETCH(QString, expressao);
        QFETCH(Value, valor);
        QFETCH(bool, passa);
        Value registro = Value::record();
        if (!valor.isAbsent())
            registro.set("codigo", valor);
        QCOMPARE(CheckList::getFiltroResultado(registro, "codigo", expressao), passa);
    }

    void expansao_data()
    {
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("esperada");
        const QString codigos = R"([{"cod":1},{"cod":2},{"cod":3}])";
        QTest::newRow("empty lists all") << "" << codigos << "O;1;2;3";
        QTest::newRow("none-of leaves the rest") << "D;2" << codigos << "O;1;3";
        QTest::newRow("none-of of all") << "D;1;2;3" << codigos << "O;-1";
        QTest::newRow("any-of unchanged") << "O;2" << codigos << "O;2";
        QTest::newRow("all-of unchanged") << "E;1;2" << codigos << "E;1;2";
        QTest::newRow("repeated values stay") << "" << R"([{"cod":1},{"cod":1}])" << "O;1;1";
        QTest::newRow("text codes against numbers") << "D;2" << R"([{"cod":"1"},{"cod":"2"}])" << "O;1";
        QTest::newRow("empty, no rows") << "" << "[]" << "O;-1";
        QTest::newRow("none-of, no rows") << "D;4" << "[]" << "O;-1";
        QTest::newRow("empty, no list") << "" << "null" << "O;-1";
    }
    void expansao()
    {
        QFETCH(QString, expressao);
        QFETCH(QString, origem);
        QFETCH(QString, esperada);
        QCOMPARE(comum::ExpressaoFiltro::expandir(expressao, json(origem.toUtf8().constData()), "cod"), esperada);
    }
};

QTEST_GUILESS_MAIN(TestExpressaoFiltro)
#include "tst_expressaofiltro.moc"
