#include "platform/wire/Amf3Writer.h"
#include "platform/wire/Base64.h"
#include "platform/wire/Deflate.h"
#include "platform/wire/ChatEnvelope.h"
#include "support/ValueTestUtils.h"
#include "support/VectorFile.h"

#include <QtTest/QtTest>

using platform::ChatEnvelope;
using platform::Value;
using testutil::json;

namespace {

constexpr qint64 Cap = ChatEnvelope::DefaultInflateCap;

QByteArray envelopeText(const QByteArray &objeto, const QByteArray &compress2 = "true")
{
    return "<root><objeto>" + objeto + "</objeto><compress2>" + compress2 + "</compress2></root>";
}

// The one object of a received text, through the same three steps as the transport.
platform::Result<Value> receive(const QByteArray &xml, qint64 cap = Cap)
{
    const auto decoded = ChatEnvelope::xmlToObject(xml);
    if (!decoded)
        return decoded;
    const std::vector<Value> envelopes = ChatEnvelope::envelopesOf(decoded.value());
    if (envelopes.size() != 1)
        return platform::Result<Value>::failure(QStringLiteral("%1 envelopes").arg(envelopes.size()));
    return ChatEnvelope::getObjeto(envelopes.front(), cap);
}

// The AMF3 bytes inside an envelope text, taken apart by hand rather than by the code under test.
QByteArray amfInside(const QByteArray &xml)
{
    const QByteArray open = "<root><objeto>";
    const QByteArray close = "</objeto><compress2>true</compress2></root>";
    if (!xml.startsWith(open) || !xml.endsWith(close))
        return "not an envelope";
    const QByteArray base64 = xml.mid(open.size(), xml.size() - open.size() - close.size());
    const auto packed = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!packed || packed.decoded.toBase64() != base64)
        return "not base64";
    return platform::Deflate::inflateRaw(packed.decoded, Cap).valueOr("not deflate");
}

} // namespace

class TestChatEnvelope : public QObject
{
    Q_OBJECT

private slots:
    // An independent encoder's envelopes: they decode to their objects, their AMF3 is ours byte for byte, and ours
    // carries the same AMF3 (the compressed bytes may differ with the zlib build).
    void vectors_data()
    {
        QTest::addColumn<Value>("object");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QByteArray>("amf");
        const auto rows = testutil::vectorRows(QStringLiteral("chat-envelope.tsv"));
        QVERIFY2(rows, qPrintable(rows.errorMessage()));
        for (const QList<QByteArray> &fields : rows.value()) {
            QCOMPARE(fields.size(), 3);
            if (fields[0] == "object_json")
                continue; // the column names
            const Value object = json(fields[0].constData());
            QTest::newRow(qPrintable(object.keys().value(0))) << object << fields[1] << QByteArray::fromHex(fields[2]);
        }
    }
    void vectors()
    {
        QFETCH(Value, object);
        QFETCH(QByteArray, wire);
        QFETCH(QByteArray, amf);
        const auto received = receive(wire);
        QVERIFY2(received.ok(), qPrintable(received.errorMessage()));
        QCOMPARE(received.value().toJson(), object.toJson());
        QCOMPARE(amfInside(wire).toHex(), amf.toHex());

        QCOMPARE(platform::encodeAmf3(object).value().toHex(), amf.toHex());
        const auto ours = ChatEnvelope::objectToXml(object);
        QVERIFY2(ours.ok(), qPrintable(ours.errorMessage()));
        QCOMPARE(amfInside(ours.value()).toHex(), amf.toHex());
        QCOMPARE(receive(ours.value()).value().toJson(), object.toJson());
    }

    // Envelopes built by hand: AMF3 from the format's rules (strings and traits met again as references), DEFLATE as
    // a stored block (01, length and its complement little-endian, the bytes), base64 from the alphabet.
    void handBuiltEnvelopes_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<Value>("object");
        const Value keepAlive = json(R"({"sinalizarConectado":true})");
        QTest::newRow("stored block") << envelopeText("ARgA5/8KCwElc2luYWxpemFyQ29uZWN0YWRvAwE=") << keepAlive;
        QTest::newRow("not compressed") << envelopeText("CgsBJXNpbmFsaXphckNvbmVjdGFkbwMB", "false") << keepAlive;
        QTest::newRow("no compress2: not compressed") << QByteArray("<root><objeto>CgsBJXNpbmFsaXphckNvbmVjdGFkbwMB"
                                                                    "</objeto></root>")
                                                      << keepAlive;
        QTest::newRow("compress2 1 is true")
            << envelopeText("ARgA5/8KCwElc2luYWxpemFyQ29uZWN0YWRvAwE=", "1") << keepAlive;
        QTest::newRow("children in the other order, blanks between") << QByteArray(
            "<root>\n <compress2>true</compress2>\n <objeto>\n  ARgA5/8KCwElc2luYWxpemFyQ29uZWN0YWRvAwE=\n"
            " </objeto>\n</root>") << keepAlive;
        QTest::newRow("string and traits references")
            << envelopeText("AToAxf8KCwEhZW52aWFyVG9PcGVyYWRvcgMRbWVuc2FnZW0KAQl0aXBvBgICBg1PaSA8Yj4LZ3J1cG8EAAEB")
            << json(R"({"enviarToOperador":true,"mensagem":{"tipo":"mensagem","mensagem":"Oi <b>","grupo":0}})");
        QTest::newRow("bytes after the AMF3 value are not read")
            << envelopeText(platform::Base64::encode(QByteArray::fromHex("0a0b012573696e616c697a6172436f6e6563746164"
                                                                         "6f0301ffff")),
                            "false")
            << keepAlive;
    }
    void handBuiltEnvelopes()
    {
        QFETCH(QByteArray, xml);
        QFETCH(Value, object);
        const auto received = receive(xml);
        QVERIFY2(received.ok(), qPrintable(received.errorMessage()));
        QCOMPARE(received.value().toJson(), object.toJson());
    }

    // What we send: exactly the two-element document, standard padded base64 without line breaks, and inside it
    // the AMF3 bytes worked out by hand.
    void sendsTheEnvelope()
    {
        const auto xml = ChatEnvelope::objectToXml(
            json(R"({"enviarToOperador":true,"mensagem":{"tipo":"mensagem","mensagem":"Oi <b>","grupo":0}})"));
        QVERIFY(xml.ok());
        QVERIFY(!xml.value().contains('\n'));
        QCOMPARE(amfInside(xml.value()).toHex(),
                 QByteArray("0a0b0121656e76696172546f4f70657261646f7203116d656e736167656d0a01097469706f060202060d4f"
                            "69203c623e0b677275706f04000101"));
    }

    void refusesToSendWhatCannotTravel_data()
    {
        QTest::addColumn<Value>("object");
        QTest::newRow("not a record") << json("[1]");
        Value loop = Value::record();
        loop.set("self", Value::list({loop}));
        QTest::newRow("a record holding itself") << loop;
    }
    void refusesToSendWhatCannotTravel()
    {
        QFETCH(Value, object);
        QVERIFY(!ChatEnvelope::objectToXml(object).ok());
        if (object.isRecord())
            object.remove("self"); // break the loop so that the record is freed
    }

    // A decoded text holds its envelopes as a list of roots, as a root's "item" children, or as the root itself.
    void findsTheEnvelopes_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("envelopes");
        QTest::newRow("one root") << QByteArray("<root><objeto>A</objeto></root>") << QStringList{"A"};
        QTest::newRow("glued roots") << QByteArray("<root><objeto>A</objeto></root><root><objeto>B</objeto></root>")
                                     << QStringList{"A", "B"};
        QTest::newRow("items of one root")
            << QByteArray("<root><item><objeto>A</objeto></item><item><objeto>B</objeto></item></root>")
            << QStringList{"A", "B"};
        QTest::newRow("one item") << QByteArray("<root><item><objeto>A</objeto></item></root>") << QStringList{"A"};
        QTest::newRow("glued roots with items")
            << QByteArray("<root><item><objeto>A</objeto></item><item><objeto>B</objeto></item></root>"
                          "<root><objeto>C</objeto></root><root/>")
            << QStringList{"A", "B", "C"};
        QTest::newRow("no root: the tree") << QByteArray("<objeto>A</objeto>") << QStringList{"A"};
        QTest::newRow("empty root") << QByteArray("<root/>") << QStringList{};
        QTest::newRow("digits stay text") << QByteArray("<root><objeto>0012</objeto></root>") << QStringList{"0012"};
    }
    void findsTheEnvelopes()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, envelopes);
        const auto decoded = ChatEnvelope::xmlToObject(xml);
        QVERIFY2(decoded.ok(), qPrintable(decoded.errorMessage()));
        QStringList found;
        for (const Value &envelope : ChatEnvelope::envelopesOf(decoded.value())) {
            QVERIFY(envelope.get("objeto").isText());
            found << envelope.get("objeto").textValue();
        }
        QCOMPARE(found, envelopes);
    }

    // Damaged or hostile envelopes end in a failure, each at the layer that breaks; nothing grows past the caps.
    void refusesBrokenEnvelopes_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no objeto") << QByteArray("<root><compress2>true</compress2></root>") << "objeto";
        QTest::newRow("objeto with children") << envelopeText("<a>1</a>") << "objeto";
        QTest::newRow("all-digit base64 that is no AMF3") << envelopeText("0000", "false") << "AMF3";
        QTest::newRow("base64 of a bad length") << envelopeText("ARgA5/8") << "multiple of 4";
        QTest::newRow("base64 with a stray character") << envelopeText("ARgA5/8*") << "outside base64";
        QTest::newRow("base64 with a line break inside") << envelopeText("ARg\n5/8K") << "outside base64";
        QTest::newRow("base64 padded inside") << envelopeText("AR==ARgA") << "padding";
        QTest::newRow("stored block with a bad length complement")
            << envelopeText("ARgANBIKCwElc2luYWxpemFyQ29uZWN0YWRvAwE=") << "damaged";
        QTest::newRow("deflate cut short") << envelopeText("ARgA5/8KCwElc2luYWxp") << "ends early";
        QTest::newRow("bytes after the deflate stream")
            << envelopeText("ARgA5/8KCwElc2luYWxpemFyQ29uZWN0YWRvAwEAAAA=") << "after its end";
        QTest::newRow("deflate without its last block")
            << envelopeText("ABgA5/8KCwElc2luYWxpemFyQ29uZWN0YWRvAwE=") << "ends early";
        QTest::newRow("AMF3 cut short") << envelopeText(
            "ATcAyP8KCwEhZW52aWFyVG9PcGVyYWRvcgMRbWVuc2FnZW0KAQl0aXBvBgICBg1PaSA8Yj4LZ3J1cG8E")
                                        << "unexpected end";
        QTest::newRow("AMF3 string of 256 MiB announced") << envelopeText("AQoA9f8KCwEDYQb/////") << "past the end";
        QTest::newRow("AMF3 nested 300 deep") << envelopeText(platform::Base64::encode(
            platform::Deflate::deflateRaw(QByteArray::fromHex("090301").repeated(300) + QByteArray::fromHex("01"))))
                                              << "too deep";
        QTest::newRow("AMF3 that is not a record") << envelopeText("AQQA+/8GBWFi") << "must be a record";
        QTest::newRow("inflates past the cap")
            << envelopeText(platform::Base64::encode(platform::Deflate::deflateRaw(QByteArray(Cap + 1, 'x'))))
            << "larger than";
    }
    void refusesBrokenEnvelopes()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, reason);
        const auto received = receive(xml);
        QVERIFY(!received.ok());
        QVERIFY2(received.errorMessage().contains(reason), qPrintable(received.errorMessage()));
    }
};

QTEST_GUILESS_MAIN(TestChatEnvelope)
#include "tst_chatenvelope.moc"
