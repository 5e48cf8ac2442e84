#include "comum/ArrayUtil.h"
#include "support/ValueTestUtils.h"

#include <QComboBox>
#include <QtTest/QtTest>

#include <cmath>

using comum::ArrayUtil;
using platform::Value;
using testutil::json;
using namespace Qt::StringLiterals;

namespace {

// "" as the searches answer a miss: a text, not null or absent.
bool isEmptyText(const Value &v)
{
    return v.isText() && v.textValue().isEmpty();
}

} // namespace

class TestArrayUtil : public QObject
{
    Q_OBJECT

private slots:
    // The searches by value, by field and the combo selection all compare with the records' loose equality.
    void looseEquality_data()
    {
        QTest::addColumn<Value>("a");
        QTest::addColumn<Value>("b");
        QTest::addColumn<bool>("iguais");
        const Value registro = Value::record();
        QTest::newRow("5 and \"5\"") << Value(5) << Value("5") << true;
        QTest::newRow("0 and \"0\"") << Value(0) << Value("0") << true;
        QTest::newRow("0 and \"\"") << Value(0) << Value("") << true;
        QTest::newRow("0 and a blank text") << Value(0) << Value("  ") << true;
        QTest::newRow("\"05\" and \"5\"") << Value("05") << Value("5") << false;
        QTest::newRow("\"05\" and 5") << Value("05") << Value(5) << true;
        QTest::newRow("\"0\" and \"\"") << Value("0") << Value("") << false;
        QTest::newRow("true and \"1\"") << Value(true) << Value("1") << true;
        QTest::newRow("false and \"0\"") << Value(false) << Value("0") << true;
        QTest::newRow("true and \"true\"") << Value(true) << Value("true") << false;
        QTest::newRow("null and absent") << Value::null() << Value() << true;
        QTest::newRow("null and 0") << Value::null() << Value(0) << false;
        QTest::newRow("absent and \"\"") << Value() << Value("") << false;
        QTest::newRow("absent and false") << Value() << Value(false) << false;
        QTest::newRow("NaN and NaN") << Value(std::nan("")) << Value(std::nan("")) << false;
        QTest::newRow("NaN and a text") << Value(std::nan("")) << Value("abc") << false;
        QTest::newRow("integer and the same double") << Value(3) << Value(3.0) << true;
        QTest::newRow("texts by case") << Value("a") << Value("A") << false;
        QTest::newRow("the same record") << registro << registro << true;
        QTest::newRow("two empty records") << Value::record() << Value::record() << false;
    }
    void looseEquality()
    {
        QFETCH(Value, a);
        QFETCH(Value, b);
        QFETCH(bool, iguais);
        // Both ways round, so that the comparison is symmetric.
        QCOMPARE(ArrayUtil::searchIndexArraySimple(Value::list({"x", a}), b), iguais ? 1 : -1);
        QCOMPARE(ArrayUtil::searchIndexArraySimple(Value::list({"x", b}), a), iguais ? 1 : -1);

        const Value linhas = Value::list({Value::record({{"v", "x"}}), Value::record({{"v", a}})});
        QCOMPARE(ArrayUtil::searchIndexArray(linhas, u"v"_s, b), iguais ? 1 : -1);
        const Value achado = ArrayUtil::searchArray(linhas, u"v"_s, QString(), b);
        QVERIFY(iguais ? achado.isSame(linhas.at(1)) : isEmptyText(achado));
    }

    void searchArray()
    {
        const Value colaboradores = json(R"([{"codusuario":"7","apelido":"Ana"},
            {"codusuario":8,"apelido":"Bia"},{"codusuario":"8","apelido":"Bia 2"},{"codusuario":"9"}])");
        // Texts found with a number and numbers with a text; the first match wins.
        QCOMPARE(ArrayUtil::searchArray(colaboradores, u"codusuario"_s, u"apelido"_s, 7), Value("Ana"));
        QCOMPARE(ArrayUtil::searchArray(colaboradores, u"codusuario"_s, u"apelido"_s, "8"), Value("Bia"));
        // No answer field: the record itself, not a copy.
        QVERIFY(ArrayUtil::searchArray(colaboradores, u"codusuario"_s, QString(), 9).isSame(colaboradores.at(3)));
        // The answer field missing from the record found: absent, not "".
        QVERIFY(ArrayUtil::searchArray(colaboradores, u"codusuario"_s, u"apelido"_s, 9).isAbsent());

        QVERIFY(isEmptyText(ArrayUtil::searchArray(colaboradores, u"codusuario"_s, u"apelido"_s, 10)));
        QVERIFY(isEmptyText(ArrayUtil::searchArray(colaboradores, u"codusuario"_s, QString(), 10)));
        QVERIFY(isEmptyText(ArrayUtil::searchArray(Value::list(), u"codusuario"_s, QString(), 7)));
        QVERIFY(isEmptyText(ArrayUtil::searchArray(Value(), u"codusuario"_s, QString(), 7)));
        QCOMPARE(ArrayUtil::searchIndexArray(colaboradores, u"codusuario"_s, 10), -1);
        QCOMPARE(ArrayUtil::searchIndexArray(Value(), u"codusuario"_s, 7), -1);
    }

    void zeroMatchesZeroTextAndEmptyText()
    {
        for (const char *linhas : {R"([{"c":1},{"c":0}])", R"([{"c":1},{"c":"0"}])", R"([{"c":1},{"c":""}])"})
            QCOMPARE(ArrayUtil::searchIndexArray(json(linhas), u"c"_s, 0), 1);
    }

    void nullElementsAreSkippedByFieldSearches()
    {
        // A record that lacks the field matches a null value; the null element before it is not looked at.
        const Value linhas = Value::list({Value::null(), Value(), Value::record({{"x", 1}})});
        QCOMPARE(ArrayUtil::searchIndexArray(linhas, u"c"_s, Value::null()), 2);
        QCOMPARE(ArrayUtil::searchIndexArraySimple(linhas, Value::null()), 0);
    }

    void containmentIsStrict()
    {
        const Value codigos = Value::list({"5", 7});
        QVERIFY(!ArrayUtil::inArray(5, codigos));
        QVERIFY(ArrayUtil::inArray("5", codigos));
        QVERIFY(ArrayUtil::inArray(7.0, codigos));
        QVERIFY(!ArrayUtil::inArray("7", codigos));
        QVERIFY(!ArrayUtil::arrayContainsValue(Value::list({Value::record()}), Value::record()));
        QVERIFY(!ArrayUtil::inArray(5, Value()));
    }

    void coalesce_data()
    {
        QTest::addColumn<Value>("array");
        QTest::addColumn<Value>("valor");
        QTest::addColumn<Value>("esperado");
        QTest::addColumn<int>("indice");
        QTest::newRow("null, absent and 7")
            << Value::list({Value::null(), Value(), 7}) << Value::null() << Value(7) << 2;
        QTest::newRow("0 is not absent") << Value::list({Value::null(), 0}) << Value::null() << Value(0) << 1;
        QTest::newRow("pieces ; and A") << Value::list({";", "A"}) << Value(";") << Value("A") << 1;
        QTest::newRow("all null") << Value::list({Value::null(), Value::null()}) << Value::null() << Value::null()
                                  << -1;
        QTest::newRow("loosely equal skipped") << Value::list({"1", true, 1.0, 2}) << Value(1) << Value(2) << 3;
        QTest::newRow("empty") << Value::list() << Value::null() << Value::null() << -1;
    }
    void coalesce()
    {
        QFETCH(Value, array);
        QFETCH(Value, valor);
        QFETCH(Value, esperado);
        QFETCH(int, indice);
        QCOMPARE(ArrayUtil::coalesce(array, valor), esperado);
        QCOMPARE(ArrayUtil::coalesceIndex(array, valor), indice);
        if (valor.isNull()) {
            QCOMPARE(ArrayUtil::coalesce(array), esperado);
            QCOMPARE(ArrayUtil::coalesceIndex(array), indice);
        }
    }

    void getStringData()
    {
        const Value opcoes = json(R"([{"label":"Um","data":"1"},{"label":"Dois","data":2}])");
        QCOMPARE(ArrayUtil::getStringData(opcoes, 1), Value("Um"));
        QCOMPARE(ArrayUtil::getStringData(opcoes, "2"), Value("Dois"));
        QVERIFY(isEmptyText(ArrayUtil::getStringData(opcoes, 3)));
    }

    void setIndexDataCb()
    {
        QComboBox combo;
        const Value itens = json(R"([{"data":"1","codunidade":10},{"data":2,"codunidade":"20"},{"data":2}])");
        for (const Value &item : itens.items())
            combo.addItem(item["data"].toText(), QVariant::fromValue(item));
        combo.addItem(u"no record"_s);

        QCOMPARE(ArrayUtil::setIndexDataCb(&combo, 2), 1);
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(ArrayUtil::setIndexDataCb(&combo, 1), 0);
        QCOMPARE(ArrayUtil::setIndexDataCb(&combo, 20, u"codunidade"_s), 1);
        QCOMPARE(ArrayUtil::setIndexDataCb(&combo, "10", u"codunidade"_s), 0);

        // A miss clears a selection made before.
        QCOMPARE(ArrayUtil::setIndexDataCb(&combo, 3), -1);
        QCOMPARE(combo.currentIndex(), -1);

        QComboBox vazio;
        QCOMPARE(ArrayUtil::setIndexDataCb(&vazio, 1), -1);
        QCOMPARE(ArrayUtil::setIndexDataCb(nullptr, 1), -1);
    }

    void copiesShareTheirElements()
    {
        const Value registro = Value::record({{"a", 1}});
        const Value array = Value::list({registro, 2});
        Value copia = ArrayUtil::copyArray(array);
        QVERIFY(!copia.isSame(array));
        QVERIFY(ArrayUtil::arraysAreEqual(copia, array));
        QVERIFY(copia.at(0).isSame(registro));
        copia.append(3);
        QCOMPARE(array.size(), 2);
    }

    void createUniqueCopy()
    {
        const Value registro = Value::record();
        const Value array
            = Value::list({1, "1", 1.0, registro, Value::record(), registro, Value::null(), Value::null()});
        const Value unicos = ArrayUtil::createUniqueCopy(array);
        QCOMPARE(unicos.size(), 5);
        QCOMPARE(unicos.at(0), Value(1));
        QCOMPARE(unicos.at(1), Value("1"));
        QVERIFY(unicos.at(2).isSame(registro));
        QVERIFY(!unicos.at(3).isSame(registro));
        QVERIFY(unicos.at(4).isNull());
        QCOMPARE(array.size(), 8);
    }

    void removeValueFromArray()
    {
        Value array = Value::list({1, "1", 1, 1.0, 2});
        const Value mesmo = array;
        ArrayUtil::removeValueFromArray(array, 1);
        QCOMPARE(mesmo.toJson(), QByteArray(R"(["1",2])"));

        ArrayUtil::removeAllFromArray(array);
        QVERIFY(mesmo.isList());
        QCOMPARE(mesmo.size(), 0);
    }

    void arraysAreEqual()
    {
        const Value registro = Value::record();
        QVERIFY(ArrayUtil::arraysAreEqual(Value::list({1, "a", registro}), Value::list({1.0, "a", registro})));
        QVERIFY(!ArrayUtil::arraysAreEqual(Value::list({1}), Value::list({"1"})));
        QVERIFY(!ArrayUtil::arraysAreEqual(Value::list({1}), Value::list({1, 1})));
        QVERIFY(!ArrayUtil::arraysAreEqual(Value::list({Value::record()}), Value::list({Value::record()})));
        QVERIFY(ArrayUtil::arraysAreEqual(Value::list(), Value::list()));
    }

    void toArrayCollectionIsANewList()
    {
        Value array = Value::list({1, Value::record({{"a", 1}})});
        const Value colecao = ArrayUtil::toArrayCollection(array);
        QVERIFY(!colecao.isSame(array));
        QVERIFY(colecao.at(1).isSame(array.at(1)));
        array.append(3);
        array.removeAt(0);
        QCOMPARE(colecao.size(), 2);
        QCOMPARE(colecao.at(0), Value(1));

        Value vazia = Value::list();
        const Value deVazia = ArrayUtil::toArrayCollection(vazia);
        vazia.append(1);
        QVERIFY(deVazia.isList());
        QCOMPARE(deVazia.size(), 0);

        QVERIFY(ArrayUtil::toArrayCollection(Value()).isList());
        QCOMPARE(ArrayUtil::toArrayCollection(Value::null()).size(), 0);
    }

    void toArray()
    {
        const Value linhas = Value::list({1, 2});
        const Value lista = ArrayUtil::toArray(linhas);
        QVERIFY(!lista.isSame(linhas));
        QCOMPARE(lista.toJson(), QByteArray("[1,2]"));
        QCOMPARE(ArrayUtil::toArray(json(R"({"b":1,"a":"x","c":null})")).toJson(), QByteArray(R"([1,"x",null])"));
        const Value vazio = ArrayUtil::toArray(Value());
        QVERIFY(vazio.isList());
        QCOMPARE(vazio.size(), 0);
    }
};

QTEST_MAIN(TestArrayUtil)
#include "tst_arrayutil.moc"
