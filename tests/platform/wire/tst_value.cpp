#include "platform/wire/Value.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using platform::Value;
using testutil::json;

class TestValue : public QObject
{
    Q_OBJECT

private slots:
    void recordsAndListsAreShared()
    {
        Value a = Value::record();
        Value b = a;
        b.set("x", 1);
        QCOMPARE(a["x"], Value(1));
        QVERIFY(a.isSame(b));
        QVERIFY(!a.isSame(Value::record()));

        Value list = Value::list({1, "two"});
        Value alias = list;
        alias.append(Value::null());
        QCOMPARE(list.size(), 3);
        QVERIFY(list[2].isNull());
        QVERIFY(list[3].isAbsent());
    }

    void memberOrderAndReplacement()
    {
        Value r = json(R"({"b":1,"a":2,"c":3})");
        r.set("a", 20);
        r.set("d", 4);
        QCOMPARE(r.keys(), QStringList({"b", "a", "c", "d"}));
        QVERIFY(r.remove("b"));
        QVERIFY(!r.has("b"));
        QCOMPARE(r.toJson(), QByteArray(R"({"a":20,"c":3,"d":4})"));
    }

    void largeRecordLookups()
    {
        // Past the size where the record builds its index, lookups, replacement and removal still agree.
        Value r = Value::record();
        for (int i = 0; i < 200; ++i)
            r.set(QString::number(i), i);
        r.set("17", "seventeen");
        QCOMPARE(r.memberCount(), 200);
        QCOMPARE(r["17"], Value("seventeen"));
        QVERIFY(r.remove("100"));
        QVERIFY(!r.has("100"));
        QCOMPARE(r["199"], Value(199));
        r.set("new", true);
        QCOMPARE(r["new"], Value(true));
    }

    void deepCopySharesNothing()
    {
        Value inner = json(R"({"k":[1,2]})");
        Value outer = Value::record({{"a", inner}, {"b", inner}});
        Value copy = outer.deepCopy();
        copy["a"]["k"].append(3);
        QCOMPARE(inner["k"].size(), 2);
        // The shape of the graph is kept: both members still name one object in the copy.
        QVERIFY(copy["a"].isSame(copy["b"]));
        QVERIFY(!copy["a"].isSame(inner));
    }

    void truthiness_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<bool>("truthy");
        QTest::newRow("absent") << Value() << false;
        QTest::newRow("null") << Value::null() << false;
        QTest::newRow("false") << Value(false) << false;
        QTest::newRow("0") << Value(0) << false;
        QTest::newRow("0.0") << Value(0.0) << false;
        QTest::newRow("NaN") << Value(std::numeric_limits<double>::quiet_NaN()) << false;
        QTest::newRow("empty text") << Value("") << false;
        QTest::newRow("text 0") << Value("0") << true;
        QTest::newRow("text false") << Value("false") << true;
        QTest::newRow("-1") << Value(-1) << true;
        QTest::newRow("empty record") << Value::record() << true;
        QTest::newRow("empty list") << Value::list() << true;
    }
    void truthiness()
    {
        QFETCH(Value, value);
        QFETCH(bool, truthy);
        QCOMPARE(value.truthy(), truthy);
    }

    void looseEquality_data()
    {
        QTest::addColumn<Value>("a");
        QTest::addColumn<Value>("b");
        QTest::addColumn<bool>("equal");
        const Value nan(std::numeric_limits<double>::quiet_NaN());
        QTest::newRow("5 and '5'") << Value(5) << Value("5") << true;
        QTest::newRow("0 and '0'") << Value(0) << Value("0") << true;
        QTest::newRow("0 and ''") << Value(0) << Value("") << true;
        QTest::newRow("0 and blanks") << Value(0) << Value("  ") << true;
        QTest::newRow("'0' and ''") << Value("0") << Value("") << false;
        QTest::newRow("'05' and '5'") << Value("05") << Value("5") << false;
        QTest::newRow("'05' and 5") << Value("05") << Value(5) << true;
        QTest::newRow("true and '1'") << Value(true) << Value("1") << true;
        QTest::newRow("true and 1") << Value(true) << Value(1) << true;
        QTest::newRow("false and '0'") << Value(false) << Value("0") << true;
        QTest::newRow("false and 0") << Value(false) << Value(0) << true;
        QTest::newRow("false and ''") << Value(false) << Value("") << true;
        QTest::newRow("true and 'true'") << Value(true) << Value("true") << false;
        QTest::newRow("null and absent") << Value::null() << Value() << true;
        QTest::newRow("null and 0") << Value::null() << Value(0) << false;
        QTest::newRow("absent and ''") << Value() << Value("") << false;
        QTest::newRow("NaN and NaN") << nan << nan << false;
        QTest::newRow("NaN and 'NaN'") << nan << Value("NaN") << false;
        QTest::newRow("int and same double") << Value(7) << Value(7.0) << true;
        QTest::newRow("1.5 and '1.5'") << Value(1.5) << Value("1.5") << true;
        QTest::newRow("'abc' and 'abc'") << Value("abc") << Value("abc") << true;
        QTest::newRow("text not a number") << Value("abc") << Value(0) << false;
        QTest::newRow("list [5] and 5") << Value::list({5}) << Value(5) << true;
        QTest::newRow("two records") << Value::record() << Value::record() << false;
    }
    void looseEquality()
    {
        QFETCH(Value, a);
        QFETCH(Value, b);
        QFETCH(bool, equal);
        QCOMPARE(a.looseEquals(b), equal);
        QCOMPARE(b.looseEquals(a), equal);
    }

    void strictEquality()
    {
        QVERIFY(Value(5).strictEquals(Value(5.0)));
        QVERIFY(!Value(5).strictEquals(Value("5")));
        QVERIFY(!Value::null().strictEquals(Value()));
        Value r = Value::record();
        QVERIFY(r.strictEquals(r));
        QVERIFY(!r.strictEquals(Value::record()));
    }

    void numberAndTextReading_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("int") << Value(42) << 42.0 << "42";
        QTest::newRow("double") << Value(0.1) << 0.1 << "0.1";
        QTest::newRow("integral double") << Value(3.0) << 3.0 << "3";
        QTest::newRow("big double") << Value(1e21) << 1e21 << "1e+21";
        QTest::newRow("small double") << Value(1e-7) << 1e-7 << "1e-7";
        QTest::newRow("negative") << Value(-2.5) << -2.5 << "-2.5";
        QTest::newRow("text padded") << Value(" 12 ") << 12.0 << " 12 ";
        QTest::newRow("text hex") << Value("0x1A") << 26.0 << "0x1A";
        QTest::newRow("text exponent") << Value("1e3") << 1000.0 << "1e3";
        QTest::newRow("text fraction") << Value(".5") << 0.5 << ".5";
        QTest::newRow("bool") << Value(true) << 1.0 << "true";
        QTest::newRow("null") << Value::null() << 0.0 << "";
    }
    void numberAndTextReading()
    {
        QFETCH(Value, value);
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(value.toNumber(), number);
        QCOMPARE(value.toText(), text);
    }

    void notANumber()
    {
        QVERIFY(std::isnan(Value("12abc").toNumber()));
        QVERIFY(std::isnan(Value().toNumber()));
        QVERIFY(std::isnan(Value("1e").toNumber()));
        QCOMPARE(Value("12abc").toInt(), 0);
        QCOMPARE(Value("-7.9").toInt(), -7);
    }

    void jsonKeepsIntegersAbsentAndOrder()
    {
        const QByteArray text = R"({"horacliente":1798277561127,"codusuario":null,"x":1.5,"big":12345678901234567890})";
        Value v = json(text.constData());
        QVERIFY(v["horacliente"].isInt());
        QCOMPARE(v["horacliente"].intValue(), Q_INT64_C(1798277561127));
        QVERIFY(v["codusuario"].isNull());
        QVERIFY(v["missing"].isAbsent());
        QVERIFY(v["big"].isDouble());
        v.set("gone", Value());
        QCOMPARE(v.toJson(),
                 QByteArray(R"({"horacliente":1798277561127,"codusuario":null,"x":1.5,"big":12345678901234567000})"));
    }

    void jsonText()
    {
        // (No raw string here: moc misreads backslashes inside raw strings.)
        Value v = json("[\"Solicitações\",\"a\\\"b\\\\c\\n\\t\\u00e7\\ud83d\\ude00\",\"\\/\"]");
        QCOMPARE(v[0].toText(), QString::fromUtf8("Solicitações"));
        QCOMPARE(v[1].toText(), QString::fromUtf8("a\"b\\c\n\tç😀"));
        QCOMPARE(v[2].toText(), QString("/"));
        QCOMPARE(v.toJson(), QByteArray("[\"Solicitações\",\"a\\\"b\\\\c\\n\\tç😀\",\"/\"]"));
        // Control characters and lone surrogates are written as escapes, and read back the same.
        Value odd = Value::list({QString(QChar(0x01)), QString(QChar(0xD800))});
        QCOMPARE(odd.toJson(), QByteArray("[\"\\u0001\",\"\\ud800\"]"));
        QCOMPARE(json(odd.toJson().constData())[1].toText(), QString(QChar(0xD800)));
    }

    void jsonDuplicateKeysTakeTheLastValue()
    {
        QCOMPARE(json(R"({"a":1,"b":2,"a":3})").toJson(), QByteArray(R"({"a":3,"b":2})"));
    }

    void jsonErrors_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("truncated object") << QByteArray(R"({"a":1)");
        QTest::newRow("trailing comma") << QByteArray("[1,]");
        QTest::newRow("single quotes") << QByteArray("{'a':1}");
        QTest::newRow("bad literal") << QByteArray("tru");
        QTest::newRow("leading zero") << QByteArray("01");
        QTest::newRow("raw newline in text") << QByteArray("\"a\nb\"");
        QTest::newRow("bad escape") << QByteArray("\"\\x\"");
        QTest::newRow("short unicode escape") << QByteArray("\"\\u12\"");
        QTest::newRow("invalid utf-8") << QByteArray("\"\xC3\x28\"");
        QTest::newRow("overlong utf-8") << QByteArray("\"\xC0\xAF\"");
        QTest::newRow("two values") << QByteArray("1 2");
        QTest::newRow("too deep") << QByteArray(600, '[') + QByteArray(600, ']');
        QTest::newRow("unterminated text") << QByteArray("\"abc");
    }
    void jsonErrors()
    {
        QFETCH(QByteArray, text);
        auto parsed = Value::fromJson(text);
        QVERIFY(!parsed.ok());
        QVERIFY(!parsed.errorMessage().isEmpty());
    }

    void jsonWritesCyclesAsNull()
    {
        Value r = Value::record();
        r.set("self", r);
        const QByteArray text = r.toJson();
        QVERIFY(text.startsWith(R"({"self":{"self":)"));
        QVERIFY(text.contains("null"));
        r.remove("self"); // break the cycle so the record is freed
    }

    void variantBoundary()
    {
        Value v = json(R"({"n":1,"l":["a",true],"z":null})");
        const QVariant var = v.toVariant();
        QCOMPARE(var.toMap().value("n").toLongLong(), 1);
        QCOMPARE(var.toMap().value("l").toList().at(1).toBool(), true);
        Value back = Value::fromVariant(var);
        QCOMPARE(back["l"][0], Value("a"));
        QVERIFY(back["z"].isNull());
        QVERIFY(Value::fromVariant(QVariant()).isAbsent());
        // A Value carried inside a QVariant (as item models do) comes back as the same handle.
        QVERIFY(Value::fromVariant(QVariant::fromValue(v)).isSame(v));
    }
};

QTEST_GUILESS_MAIN(TestValue)
#include "tst_value.moc"
