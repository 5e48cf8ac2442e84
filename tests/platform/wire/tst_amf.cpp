#include "platform/wire/Amf0Reader.h"
#include "platform/wire/Amf0Writer.h"
#include "platform/wire/Amf3Reader.h"
#include "platform/wire/Amf3Writer.h"
#include "support/ValueTestUtils.h"
#include "support/VectorFile.h"

#include <QtTest/QtTest>

using platform::Value;
using testutil::json;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The vector files write a byte array as the text "bytes:<hex>".
Value withBytes(Value v)
{
    if (v.isText() && v.textValue().startsWith(QLatin1StringView("bytes:")))
        return Value::bytes(QByteArray::fromHex(v.textValue().mid(6).toLatin1()));
    if (v.isRecord()) {
        for (const platform::Member &m : v.members())
            v.set(m.key, withBytes(m.value));
    } else if (v.isList()) {
        for (qsizetype i = 0; i < v.size(); ++i)
            v.setAt(i, withBytes(v.at(i)));
    }
    return v;
}

Value typed(const QString &className, Value record)
{
    record.setClassName(className);
    return record;
}

// Equality of whole trees: records and lists by content and class name, scalars strictly (a whole double equals
// the same integer).
bool sameTree(const Value &a, const Value &b)
{
    if (a.isRecord() && b.isRecord()) {
        if (a.className() != b.className() || a.memberCount() != b.memberCount())
            return false;
        for (size_t i = 0; i < a.members().size(); ++i) {
            const auto &ma = a.members()[i];
            const auto &mb = b.members()[i];
            if (ma.key != mb.key || !sameTree(ma.value, mb.value))
                return false;
        }
        return true;
    }
    if (a.isList() && b.isList()) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!sameTree(a.at(i), b.at(i)))
                return false;
        }
        return true;
    }
    return a.strictEquals(b);
}

#define VERIFY_SAME_TREE(actual, expected)                                                                             \
    QVERIFY2(sameTree(actual, expected),                                                                               \
             qPrintable(QStringLiteral("got %1, expected %2").arg((actual).debugText(), (expected).debugText())))

platform::Result<Value> decode(const QString &format, const QByteArray &bytes)
{
    return format == QLatin1StringView("amf0") ? platform::decodeAmf0(bytes) : platform::decodeAmf3(bytes);
}

platform::Result<QByteArray> encode(const QString &format, const Value &value)
{
    return format == QLatin1StringView("amf0") ? platform::encodeAmf0(value) : platform::encodeAmf3(value);
}

struct VectorRow
{
    QString format;
    QString description;
    Value value;
    QByteArray bytes;
};

std::vector<VectorRow> vectorRows()
{
    const auto lines = testutil::vectorRows(QStringLiteral("amf.tsv"));
    if (!lines)
        qFatal("cannot open amf.tsv");
    std::vector<VectorRow> rows;
    for (const QList<QByteArray> &f : lines.value()) {
        if (f.size() != 4)
            qFatal("bad amf.tsv line: %s", f.join('\t').constData());
        rows.push_back({QString::fromUtf8(f[0]), QString::fromUtf8(f[1]), withBytes(json(f[2].constData())),
                        QByteArray::fromHex(f[3])});
    }
    return rows;
}

QByteArray repeated(const QByteArray &part, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

Value nestedLists(int depth)
{
    Value v = Value::null();
    for (int i = 0; i < depth; ++i)
        v = Value::list({v});
    return v;
}

// An array of `levels` arrays, each holding the previous one twice: a few bytes that stand for 2^levels items.
QByteArray amf3ReferenceBomb(int levels)
{
    QByteArray out = hex("09");
    out += char(((levels + 1) << 1) | 1);
    out += hex("01 09050101 01");
    for (int k = 1; k <= levels; ++k) {
        out += hex("090501");
        out += hex("09") + char(k << 1); // array k-1 sits at object index k
        out += hex("09") + char(k << 1);
    }
    return out;
}

QByteArray amf0ReferenceBomb(int levels)
{
    QByteArray out = hex("0a");
    out += QByteArray::fromHex(QByteArray::number(levels + 1, 16).rightJustified(8, '0'));
    out += hex("0a000000020505");
    for (int k = 1; k <= levels; ++k) {
        const QByteArray ref = hex("07") + QByteArray::fromHex(QByteArray::number(k, 16).rightJustified(4, '0'));
        out += hex("0a00000002") + ref + ref;
    }
    return out;
}

} // namespace

class TestAmf : public QObject
{
    Q_OBJECT

private slots:
    // The independent encoder's vectors decode to their values, and our writer gives the same bytes except where
    // a writer may choose another form (there our bytes must decode to the same value).
    void vectors_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<Value>("value");
        QTest::addColumn<QByteArray>("bytes");
        for (const VectorRow &row : vectorRows())
            QTest::newRow(qPrintable(row.format + ": " + row.description)) << row.format << row.value << row.bytes;
    }
    void vectors()
    {
        QFETCH(QString, format);
        QFETCH(Value, value);
        QFETCH(QByteArray, bytes);
        const QString row = QString::fromUtf8(QTest::currentDataTag());

        auto decoded = decode(format, bytes);
        QVERIFY2(decoded.ok(), qPrintable(decoded.errorMessage()));
        VERIFY_SAME_TREE(decoded.value(), value);

        if (row.contains(QLatin1StringView("object reference"))) {
            // JSON cannot say that both items are one object; the decoded value can, and must write back the same.
            QVERIFY(decoded.value().at(0).isSame(decoded.value().at(1)));
            value = decoded.value();
        }
        auto encoded = encode(format, value);
        QVERIFY2(encoded.ok(), qPrintable(encoded.errorMessage()));
        if (row.contains(QLatin1StringView("ECMA array"))) {
            // A list goes out as a strict array: count, then the number 1 and the text "a".
            QCOMPARE(encoded.value().toHex(' '), hex("0a00000002003ff000000000000002000161").toHex(' '));
        } else {
            QCOMPARE(encoded.value().toHex(' '), bytes.toHex(' '));
        }
    }

    // Integers at the boundaries of each U29 length, worked out from the format's rules; past the 29-bit range
    // they travel as doubles.
    void u29Integers_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0x7f, last of one byte") << qint64(0x7F) << hex("047f");
        QTest::newRow("0x80, first of two") << qint64(0x80) << hex("048100");
        QTest::newRow("0x3fff, last of two") << qint64(0x3FFF) << hex("04ff7f");
        QTest::newRow("0x4000, first of three") << qint64(0x4000) << hex("04818000");
        QTest::newRow("0x1fffff, last of three") << qint64(0x1FFFFF) << hex("04ffff7f");
        QTest::newRow("0x200000, first of four") << qint64(0x200000) << hex("0480c08000");
        QTest::newRow("0xfffffff, largest") << qint64(0xFFFFFFF) << hex("04bfffffff");
        QTest::newRow("0x1fffffff, past the range") << qint64(0x1FFFFFFF) << hex("0541bfffffff000000");
        QTest::newRow("-1, all 29 bits set") << qint64(-1) << hex("04ffffffff");
        QTest::newRow("-2^28, smallest") << -(qint64(1) << 28) << hex("04c0808000");
        QTest::newRow("-2^28-1, past the range") << -(qint64(1) << 28) - 1 << hex("05c1b0000001000000");
    }
    void u29Integers()
    {
        QFETCH(qint64, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::encodeAmf3(Value(value)).value().toHex(' '), bytes.toHex(' '));
        auto decoded = platform::decodeAmf3(bytes);
        QVERIFY(decoded.ok());
        QVERIFY(decoded.value().isInt());
        QCOMPARE(decoded.value().intValue(), value);
    }

    // A length travels shifted left by one, with the low bit set: the U29 boundaries fall at other lengths.
    void u29Lengths_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("63") << 63 << hex("067f");
        QTest::newRow("64") << 64 << hex("068101");
        QTest::newRow("8191") << 8191 << hex("06ff7f");
        QTest::newRow("8192") << 8192 << hex("06818001");
        QTest::newRow("1048575") << 1048575 << hex("06ffff7f");
        QTest::newRow("1048576") << 1048576 << hex("0680c08001");
    }
    void u29Lengths()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, header);
        const QString text(length, QLatin1Char('a'));
        const QByteArray bytes = platform::encodeAmf3(Value(text)).value();
        QCOMPARE(bytes.left(header.size()).toHex(' '), header.toHex(' '));
        QCOMPARE(bytes.size(), header.size() + length);
        QCOMPARE(platform::decodeAmf3(bytes).value().textValue(), text);
    }

    // Forms the vectors leave out, worked out by hand. "canonical" rows are also what our writer produces.
    void forms_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Value>("value");
        QTest::addColumn<bool>("canonical");
        const QString amf3 = QStringLiteral("amf3");
        const QString amf0 = QStringLiteral("amf0");
        const double when = 1798277561127.0;

        QTest::newRow("amf3 undefined") << amf3 << hex("00") << Value() << true;
        QTest::newRow("amf3 date") << amf3 << hex("0801427a2b1b1fb27000") << Value::date(when) << true;
        QTest::newRow("amf3 XML document as text") << amf3 << hex("07093c612f3e") << Value("<a/>") << false;
        QTest::newRow("amf3 XML as text") << amf3 << hex("0b093c612f3e") << Value("<a/>") << false;
        QTest::newRow("amf3 empty array") << amf3 << hex("090101") << Value::list() << true;
        QTest::newRow("amf3 array with a named part")
            << amf3 << hex("0903036b06037601 0405") << json(R"({"0":5,"k":"v"})") << false;
        QTest::newRow("amf3 array with only a named part")
            << amf3 << hex("0901036b040101") << json(R"({"k":1})") << false;
        QTest::newRow("amf3 typed object, sealed then dynamic members")
            << amf3 << hex("0a1b0343036104010362040201") << typed("C", json(R"({"a":1,"b":2})")) << false;
        QTest::newRow("amf3 typed objects sharing traits")
            << amf3 << hex("0905010a130343036104010a010402")
            << Value::list({typed("C", json(R"({"a":1})")), typed("C", json(R"({"a":2})"))}) << true;
        QTest::newRow("amf3 byte array and date references")
            << amf3 << hex("0909010c0501020c02 08010000000000000000 0804")
            << Value::list({Value::bytes(hex("0102")), Value::bytes(hex("0102")), Value::date(0), Value::date(0)})
            << false;
        QTest::newRow("amf3 whole double") << amf3 << hex("05401c000000000000") << Value(7) << false;

        QTest::newRow("amf0 undefined") << amf0 << hex("06") << Value() << true;
        QTest::newRow("amf0 long string") << amf0 << hex("0c00000003616263") << Value("abc") << false;
        QTest::newRow("amf0 XML document as text") << amf0 << hex("0f000000043c612f3e") << Value("<a/>") << false;
        QTest::newRow("amf0 date") << amf0 << hex("0b427a2b1b1fb270000000") << Value::date(when) << true;
        QTest::newRow("amf0 strict array") << amf0 << hex("0a00000002010105") << json("[true,null]") << true;
        QTest::newRow("amf0 ECMA array with names")
            << amf0 << hex("0800000001 00016b02000176 000009") << json(R"({"k":"v"})") << false;
        QTest::newRow("amf0 empty ECMA array") << amf0 << hex("0800000000000009") << Value::list() << false;
        QTest::newRow("amf0 ECMA array whose count is wrong")
            << amf0 << hex("0800000005 0001300101 000009") << json("[true]") << false;
        QTest::newRow("amf0 typed object")
            << amf0 << hex("1000014300016100 3ff0000000000000 000009") << typed("C", json(R"({"a":1})")) << true;
        QTest::newRow("amf0 switch to amf3") << amf0 << hex("110405") << Value(5) << false;
        QTest::newRow("amf0 byte array through amf3") << amf0 << hex("110c050102") << Value::bytes(hex("0102")) << true;
        QTest::newRow("amf0 each switch starts fresh amf3 tables")
            << amf0 << hex("0a00000002 1106036b 1106036b") << json(R"(["k","k"])") << false;
        QTest::newRow("amf0 nested objects, each closed by its own end marker")
            << amf0 << hex("03 0001 61 03 0001 62 05 000009 0001 63 0101 000009")
            << json(R"({"a":{"b":null},"c":true})") << true;
        QTest::newRow("amf0 undefined member")
            << amf0 << hex("03 0001 61 06 000009") << Value::record({{QStringLiteral("a"), Value()}}) << true;
        QTest::newRow("amf0 ECMA array inside an object")
            << amf0 << hex("03 0001 6c 08 00000002 0001 30 0101 0001 31 0100 000009 000009")
            << json(R"({"l":[true,false]})") << false;
    }

    // A text goes out as a string up to 65535 bytes of UTF-8 and as a long string past that.
    void amf0LongStringBoundary()
    {
        for (const int length : {65535, 65536}) {
            const QString text(length, QLatin1Char('a'));
            const QByteArray bytes = platform::encodeAmf0(Value(text)).value();
            const QByteArray header = length == 65535 ? hex("02ffff") : hex("0c00010000");
            QCOMPARE(bytes.left(header.size()).toHex(' '), header.toHex(' '));
            QCOMPARE(bytes.size(), header.size() + length);
            QCOMPARE(platform::decodeAmf0(bytes).value().textValue(), text);
        }
    }
    void forms()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(Value, value);
        QFETCH(bool, canonical);
        auto decoded = decode(format, bytes);
        QVERIFY2(decoded.ok(), qPrintable(decoded.errorMessage()));
        VERIFY_SAME_TREE(decoded.value(), value);
        if (canonical)
            QCOMPARE(encode(format, value).value().toHex(' '), bytes.toHex(' '));
    }

    // Both formats carry numbers as doubles: whole ones come back as integers so that intValue() works.
    void wholeNumbersReadAsIntegers()
    {
        QVERIFY(platform::decodeAmf3(hex("05401c000000000000")).value().isInt());
        QVERIFY(platform::decodeAmf0(hex("00401c000000000000")).value().isInt());
        QCOMPARE(platform::decodeAmf0(hex("00427a2b1b1fb27000")).value().intValue(), qint64(1798277561127));
        QVERIFY(platform::decodeAmf3(hex("053ff8000000000000")).value().isDouble());
        const Value negativeZero = platform::decodeAmf3(hex("058000000000000000")).value();
        QVERIFY(negativeZero.isDouble() && std::signbit(negativeZero.doubleValue()));
    }

    // A handle met again is written as a reference; dates and byte arrays take their own object indexes in AMF3, so
    // a wrong count would point the reference at the wrong object.
    void writerReferencesSharedHandles()
    {
        const Value r = json(R"({"k":"v"})");
        const Value l = Value::list({1});
        QCOMPARE(platform::encodeAmf3(Value::list({l, l})).value().toHex(' '), hex("09050109030104010902").toHex(' '));
        const QByteArray amf3 = platform::encodeAmf3(Value::list({Value::bytes("x"), Value::date(0), r, r})).value();
        QCOMPARE(amf3.toHex(' '), hex("0909010c0378 0801 0000000000000000 0a0b01036b06037601 0a06").toHex(' '));
        const Value back3 = platform::decodeAmf3(amf3).value();
        QVERIFY(back3.at(2).isSame(back3.at(3)));

        const QByteArray amf0 = platform::encodeAmf0(Value::list({r, r})).value();
        QCOMPARE(amf0.toHex(' '), hex("0a00000002 0300016b02000176000009 070001").toHex(' '));
        const Value back0 = platform::decodeAmf0(amf0).value();
        QVERIFY(back0.at(0).isSame(back0.at(1)));
    }

    // What the writer cannot carry makes it fail rather than write something a reader would misread.
    void writerRefusals()
    {
        Value cyclic = Value::record();
        cyclic.set("self", cyclic);
        Value cyclicList = Value::list();
        cyclicList.append(Value::list({cyclicList}));
        for (const Value &v : {cyclic, cyclicList}) {
            QVERIFY(!platform::encodeAmf3(v).ok());
            QVERIFY(!platform::encodeAmf0(v).ok());
        }
        cyclic.clear(); // break the cycles, or they leak
        cyclicList.clear();

        QVERIFY(platform::encodeAmf3(nestedLists(platform::AmfMaxDepth)).ok());
        QVERIFY(!platform::encodeAmf3(nestedLists(platform::AmfMaxDepth + 1)).ok());
        QVERIFY(!platform::encodeAmf0(nestedLists(platform::AmfMaxDepth + 1)).ok());
        QVERIFY(!platform::encodeAmf3(json(R"({"":1})")).ok());
        QVERIFY(!platform::encodeAmf0(json(R"({"":1})")).ok());
        Value longName = Value::record();
        longName.set(QString(70000, QLatin1Char('k')), 1);
        QVERIFY(!platform::encodeAmf0(longName).ok());
        QVERIFY(platform::encodeAmf3(longName).ok());
    }

    // The nesting cap holds exactly: what the writer may write, the reader reads.
    void depthCap()
    {
        for (const QString &format : {QStringLiteral("amf0"), QStringLiteral("amf3")}) {
            const QByteArray deepest = encode(format, nestedLists(platform::AmfMaxDepth)).value();
            QVERIFY(decode(format, deepest).ok());
        }
    }

    // Hostile input ends in a failure with a reason, never in a crash, a hang or a huge allocation.
    void hostile_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QString amf3 = QStringLiteral("amf3");
        const QString amf0 = QStringLiteral("amf0");

        for (const VectorRow &row : vectorRows()) {
            for (qsizetype n = 0; n < row.bytes.size(); ++n)
                QTest::addRow("%s: %s cut at %d", qPrintable(row.format), qPrintable(row.description), int(n))
                    << row.format << row.bytes.left(n) << QString();
        }

        QTest::newRow("amf3 string reference out of range") << amf3 << hex("0600") << "string reference 0";
        QTest::newRow("amf3 object reference out of range") << amf3 << hex("0a02") << "object reference 1";
        QTest::newRow("amf3 array reference out of range") << amf3 << hex("0900") << "object reference 0";
        QTest::newRow("amf3 byte array reference out of range") << amf3 << hex("0c00") << "object reference 0";
        QTest::newRow("amf3 date reference out of range") << amf3 << hex("0800") << "object reference 0";
        QTest::newRow("amf3 traits reference out of range") << amf3 << hex("0a05") << "traits reference 1";
        QTest::newRow("amf3 array holding itself") << amf3 << hex("09030109 00") << "cycle";
        QTest::newRow("amf3 object holding itself") << amf3 << hex("0a0b0103610a0001") << "cycle";
        QTest::newRow("amf3 huge string") << amf3 << hex("06ffffffff") << "runs past the end";
        QTest::newRow("amf3 huge byte array") << amf3 << hex("0cffffffff00") << "runs past the end";
        QTest::newRow("amf3 huge array") << amf3 << hex("09ffffffff0101") << "runs past the end";
        QTest::newRow("amf3 huge sealed count") << amf3 << hex("0afffffff30104") << "run past the end";
        QTest::newRow("amf3 deep arrays") << amf3 << repeated(hex("090301"), 300) + hex("01") << "too deep";
        QTest::newRow("amf3 deep objects") << amf3 << hex("0a0b01") + repeated(hex("03610a01"), 300) << "too deep";
        QTest::newRow("amf3 reference bomb") << amf3 << amf3ReferenceBomb(40) << "expands";
        QTest::newRow("amf3 externalizable object") << amf3 << hex("0a0707466f6f00") << "externalizable";
        QTest::newRow("amf3 vector of int") << amf3 << hex("0d0300000000") << "vectors";
        QTest::newRow("amf3 vector of object") << amf3 << hex("100300010401") << "vectors";
        QTest::newRow("amf3 dictionary") << amf3 << hex("11030004010401") << "dictionaries";
        QTest::newRow("amf3 unknown marker") << amf3 << hex("12") << "unknown type marker 0x12";
        QTest::newRow("amf3 trailing bytes") << amf3 << hex("0101") << "after the value";

        QTest::newRow("amf0 reference out of range") << amf0 << hex("070000") << "object reference 0";
        QTest::newRow("amf0 object holding itself") << amf0 << hex("030001610700 00000009") << "cycle";
        QTest::newRow("amf0 huge strict array") << amf0 << hex("0affffffff05") << "runs past the end";
        QTest::newRow("amf0 huge long string") << amf0 << hex("0cffffffff61") << "runs past the end";
        QTest::newRow("amf0 huge string") << amf0 << hex("02ffff61") << "runs past the end";
        QTest::newRow("amf0 object without its end") << amf0 << hex("03000005") << "member without a name";
        QTest::newRow("amf0 object end alone") << amf0 << hex("09") << "object end";
        QTest::newRow("amf0 deep arrays") << amf0 << repeated(hex("0a00000001"), 300) + hex("05") << "too deep";
        QTest::newRow("amf0 deep, going on in amf3")
            << amf0 << repeated(hex("0a00000001"), 200) + hex("11") + repeated(hex("090301"), 100) + hex("01")
            << "too deep";
        QTest::newRow("amf0 reference bomb") << amf0 << amf0ReferenceBomb(40) << "expands";
        QTest::newRow("amf0 amf3 tables do not carry across switches")
            << amf0 << hex("0a00000002 1106036b 110600") << "string reference 0";
        QTest::newRow("amf0 movie clip") << amf0 << hex("04") << "not supported";
        QTest::newRow("amf0 unsupported marker") << amf0 << hex("0d") << "not supported";
        QTest::newRow("amf0 record set") << amf0 << hex("0e") << "not supported";
        QTest::newRow("amf0 unknown marker") << amf0 << hex("12") << "unknown type marker 0x12";
    }
    void hostile()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        auto decoded = decode(format, bytes);
        QVERIFY2(!decoded.ok(), qPrintable(decoded.value().debugText()));
        QVERIFY(!decoded.errorMessage().isEmpty());
        QVERIFY2(decoded.errorMessage().contains(reason), qPrintable(decoded.errorMessage()));
    }
};

QTEST_GUILESS_MAIN(TestAmf)
#include "tst_amf.moc"
