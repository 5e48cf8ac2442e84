#include "platform/wire/XmlObjectCodec.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

using platform::Value;
using platform::XmlObjectCodec;
using testutil::json;

namespace {

// Nested elements <a><a>...x...</a></a>, `depth` deep.
QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + "x" + QByteArray("</a>").repeated(depth);
}

} // namespace

class TestXmlObjectCodec : public QObject
{
    Q_OBJECT

private slots:
    // Texts worked out by hand from the rules: members in order, list members as repeated children, flags and
    // numbers as text, empty values as empty elements, the three markup characters and CR escaped.
    void encodes_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("the chat envelope")
            << json(R"({"objeto":"QUJD","compress2":true})") << "root"
            << QByteArray("<root><objeto>QUJD</objeto><compress2>true</compress2></root>");
        QTest::newRow("list member as repeated children")
            << json(R"({"item":[{"n":1},{"n":2.5}],"k":false})") << "root"
            << QByteArray("<root><item><n>1</n></item><item><n>2.5</n></item><k>false</k></root>");
        QTest::newRow("null, empty text and empty record")
            << json(R"({"a":null,"b":"","c":{},"d":[]})") << "r" << QByteArray("<r><a/><b/><c/></r>");
        QTest::newRow("escaped text") << Value::record({{"t", "a<b&c>d\r\n\"'"}}) << "r"
                                      << QByteArray("<r><t>a&lt;b&amp;c&gt;d&#13;\n\"'</t></r>");
        QTest::newRow("UTF-8") << Value::record({{"m", QStringLiteral("ação 😀")}}) << "r"
                               << QByteArray("<r><m>a\xc3\xa7\xc3\xa3o \xf0\x9f\x98\x80</m></r>");
        QTest::newRow("a scalar at the top") << Value(-12) << "n" << QByteArray("<n>-12</n>");
        QTest::newRow("a list at the top: glued elements")
            << json(R"([{"a":1},{"a":"x"}])") << "root" << QByteArray("<root><a>1</a></root><root><a>x</a></root>");
        QTest::newRow("names with -._: and digits")
            << json(R"({"a-b.c_d:e9":1})") << "r" << QByteArray("<r><a-b.c_d:e9>1</a-b.c_d:e9></r>");
    }
    void encodes()
    {
        QFETCH(Value, value);
        QFETCH(QString, root);
        QFETCH(QByteArray, xml);
        const auto out = XmlObjectCodec::encode(value, root);
        QVERIFY2(out.ok(), qPrintable(out.errorMessage()));
        QCOMPARE(out.value(), xml);
    }

    void refusesWhatXmlCannotCarry_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("root");
        QTest::newRow("byte array") << Value::record({{"b", Value::bytes("x")}}) << "r";
        QTest::newRow("date") << Value::record({{"d", Value::date(0)}}) << "r";
        QTest::newRow("list in a list") << json(R"({"l":[[1]]})") << "r";
        QTest::newRow("member name starting with a digit") << json(R"({"0":1})") << "r";
        QTest::newRow("member name with a blank") << json(R"({"a b":1})") << "r";
        QTest::newRow("empty member name") << json(R"({"":1})") << "r";
        QTest::newRow("bad root name") << json("{}") << "<r>";
        QTest::newRow("control character") << Value::record({{"t", QStringLiteral("a\x01")}}) << "r";
        QTest::newRow("lone high surrogate") << Value::record({{"t", QStringLiteral("a") + QChar(0xD83D)}}) << "r";
        QTest::newRow("lone low surrogate") << Value::record({{"t", QChar(0xDE00) + QStringLiteral("a")}}) << "r";
        QTest::newRow("surrogates in the wrong order")
            << Value::record({{"t", QString(QChar(0xDE00)) + QChar(0xD83D)}}) << "r";
        Value deep = Value::record();
        for (int i = 0; i < XmlObjectCodec::MaxDepth + 1; ++i)
            deep = Value::record({{"a", deep}});
        QTest::newRow("nesting too deep") << deep << "r";
        Value loop = Value::record();
        loop.set("self", loop);
        QTest::newRow("a record holding itself") << loop << "r";
    }
    void refusesWhatXmlCannotCarry()
    {
        QFETCH(Value, value);
        QFETCH(QString, root);
        const auto out = XmlObjectCodec::encode(value, root);
        QVERIFY(!out.ok());
        QVERIFY(out.errorMessage().startsWith(QLatin1StringView("cannot write XML")));
        if (value.has("self"))
            value.remove("self"); // break the loop so that the record is freed
    }

    // The tree: one member per top-level name, children by name, repeated names as lists in document order, and
    // simple values typed by their text.
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<Value>("tree");
        QTest::newRow("envelope") << QByteArray("<root><objeto>QUJD</objeto><compress2>true</compress2></root>")
                                  << json(R"({"root":{"objeto":"QUJD","compress2":true}})");
        QTest::newRow("glued top-level elements") << QByteArray("<root><a>1</a></root><root><a>x</a></root><other/>")
                                                  << json(R"({"root":[{"a":1},{"a":"x"}],"other":""})");
        QTest::newRow("repeated children, interleaved")
            << QByteArray("<r><i>1</i><j>2</j><i>3</i><i>4</i></r>") << json(R"({"r":{"i":[1,3,4],"j":2}})");
        QTest::newRow("item children") << QByteArray("<root><item><o>a</o></item><item><o>b</o></item></root>")
                                       << json(R"({"root":{"item":[{"o":"a"},{"o":"b"}]}})");
        QTest::newRow("typed simple values")
            << QByteArray("<r><a>12</a><b>-3.5</b><c>007</c><d>+5</d><e>1e3</e><f>12a</f><g>.5</g><h>0x10</h>"
                          "<i>True</i><j>false</j><k> 5</k><l></l><m/><n>99999999999999999999</n></r>")
            << json(R"({"r":{"a":12,"b":-3.5,"c":7,"d":5,"e":1000,"f":"12a","g":".5","h":"0x10","i":"True",
                        "j":false,"k":" 5","l":"","m":"","n":1e20}})");
        QTest::newRow("references") << QByteArray("<t>&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#x1F600;</t>")
                                    << Value::record({{"t", QStringLiteral("<>&\"'AB😀")}});
        QTest::newRow("character data kept as it stands")
            << QByteArray("<t><![CDATA[<b>&amp;]]>!</t>") << Value::record({{"t", "<b>&amp;!"}});
        QTest::newRow("declaration, comments, instructions, attributes and blanks read past")
            << QByteArray("<?xml version=\"1.0\"?>\n<!-- c -->\n<r x=\"1\" y = '>'>\n  <a>1</a><!-- <b>2</b> -->\n"
                          "  <?pi x?>\n</r >\n")
            << json(R"({"r":{"a":1}})");
        QTest::newRow("text beside child elements is not kept")
            << QByteArray("<r>x<a>1</a>y</r>") << json(R"({"r":{"a":1}})");
        QTest::newRow("line ends become line feeds")
            << QByteArray("<t>x\r\ny\rz&#13;</t>") << Value::record({{"t", "x\ny\nz\r"}});
        QTest::newRow("UTF-8 names and text")
            << QByteArray("<ação>é</ação>") << Value::record({{QStringLiteral("ação"), QStringLiteral("é")}});
        QTest::newRow("nothing") << QByteArray(" \n") << json("{}");
        QTest::newRow("nesting at the limit") << nested(XmlObjectCodec::MaxDepth) << [] {
            Value v("x");
            for (int i = 0; i < XmlObjectCodec::MaxDepth; ++i)
                v = Value::record({{"a", v}});
            return v;
        }();
    }
    void decodes()
    {
        QFETCH(QByteArray, xml);
        QFETCH(Value, tree);
        const auto out = XmlObjectCodec::decode(xml);
        QVERIFY2(out.ok(), qPrintable(out.errorMessage()));
        QCOMPARE(out.value().toJson(), tree.toJson());
    }

    void numbersKeepTheirKind()
    {
        const Value r
            = XmlObjectCodec::decode("<r><i>12</i><d>2.5</d><t>12</t></r>", {QStringLiteral("t")}).value().get("r");
        QVERIFY(r.get("i").isInt());
        QVERIFY(r.get("d").isDouble());
        QVERIFY(r.get("t").isText());
    }

    // Elements named as text elements keep their text whatever it looks like.
    void textElementsStayText()
    {
        const auto out = XmlObjectCodec::decode("<r><objeto>0012</objeto><n>0012</n><objeto>true</objeto></r>",
                                                {QStringLiteral("objeto")});
        QVERIFY(out.ok());
        QCOMPARE(out.value().toJson(), QByteArray(R"({"r":{"objeto":["0012","true"],"n":12}})"));
    }

    void refusesBrokenXml_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("unclosed element") << QByteArray("<r><a>1</a>");
        QTest::newRow("unfinished tag") << QByteArray("<r><a");
        QTest::newRow("unfinished comment") << QByteArray("<r><!-- x</r>");
        QTest::newRow("unfinished character data") << QByteArray("<r><![CDATA[x</r>");
        QTest::newRow("mismatched end tag") << QByteArray("<r><a>1</b></r>");
        QTest::newRow("end tag outside any element") << QByteArray("</r>");
        QTest::newRow("text outside any element") << QByteArray("<r/>junk");
        QTest::newRow("character data outside any element") << QByteArray("<![CDATA[x]]><r/>");
        QTest::newRow("start tag without a name") << QByteArray("<>x</>");
        QTest::newRow("attribute without a value") << QByteArray("<r a></r>");
        QTest::newRow("attribute without quotes") << QByteArray("<r a=1></r>");
        QTest::newRow("attribute value with '<'") << QByteArray("<r a=\"<\"></r>");
        QTest::newRow("attributes not apart") << QByteArray("<r a='1'b='2'></r>");
        QTest::newRow("malformed end tag") << QByteArray("<r></r x>");
        QTest::newRow("document type declaration") << QByteArray("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>");
        QTest::newRow("unknown reference") << QByteArray("<r>&e;</r>");
        QTest::newRow("bare ampersand") << QByteArray("<r>a & b</r>");
        QTest::newRow("reference to NUL") << QByteArray("<r>&#0;</r>");
        QTest::newRow("reference to a surrogate") << QByteArray("<r>&#xD800;</r>");
        QTest::newRow("reference past the last code point") << QByteArray("<r>&#x110000;</r>");
        QTest::newRow("reference that is not a number") << QByteArray("<r>&#12a;</r>");
        QTest::newRow("nesting past the limit") << nested(XmlObjectCodec::MaxDepth + 1);
        QTest::newRow("deep nesting, unclosed") << QByteArray("<a>").repeated(200000);
    }
    void refusesBrokenXml()
    {
        QFETCH(QByteArray, xml);
        const auto out = XmlObjectCodec::decode(xml);
        QVERIFY(!out.ok());
        QVERIFY2(out.errorMessage().startsWith(QLatin1StringView("invalid XML at byte")),
                 qPrintable(out.errorMessage()));
    }

    // The writer goes exactly as deep as the reader: the deepest tree it writes reads back, one level more is
    // refused, alone or as an item of a list at the top.
    void writesNoDeeperThanItReads_data()
    {
        QTest::addColumn<bool>("listAtTop");
        QTest::newRow("record") << false;
        QTest::newRow("list") << true;
    }
    void writesNoDeeperThanItReads()
    {
        QFETCH(bool, listAtTop);
        // `levels` elements one inside the other, the innermost holding "x".
        const auto nestedValue = [](int levels) {
            Value v("x");
            for (int i = 1; i < levels; ++i)
                v = Value::record({{"a", v}});
            return v;
        };
        const auto encode = [&](int levels) {
            const Value v = nestedValue(levels);
            return XmlObjectCodec::encode(listAtTop ? Value::list({v}) : v, u"r");
        };
        const auto deepest = encode(XmlObjectCodec::MaxDepth);
        QVERIFY2(deepest.ok(), qPrintable(deepest.errorMessage()));
        QCOMPARE(deepest.value(), "<r>" + nested(XmlObjectCodec::MaxDepth - 1) + "</r>");
        const auto back = XmlObjectCodec::decode(deepest.value());
        QVERIFY2(back.ok(), qPrintable(back.errorMessage()));
        QCOMPARE(back.value().get("r").toJson(), nestedValue(XmlObjectCodec::MaxDepth).toJson());
        QVERIFY(!encode(XmlObjectCodec::MaxDepth + 1).ok());
    }

    // What is written reads back as the same tree (texts that look like numbers or flags aside).
    void readsBackWhatItWrites()
    {
        const Value value = json(R"({"conectar":true,"operador":{"nome":"Ana <Souza> & Cia","codgrupo":3,
            "ramal":""},"lista":[{"x":1},{"x":2}],"cliente":"é"})");
        const auto xml = XmlObjectCodec::encode(value, u"root");
        QVERIFY(xml.ok());
        const auto back = XmlObjectCodec::decode(xml.value());
        QVERIFY2(back.ok(), qPrintable(back.errorMessage()));
        QCOMPARE(back.value().get("root").toJson(), value.toJson());
    }
};

QTEST_GUILESS_MAIN(TestXmlObjectCodec)
#include "tst_xmlobjectcodec.moc"
