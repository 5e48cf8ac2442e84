#include "platform/wire/RemotingPacket.h"
#include "support/ValueTestUtils.h"
#include "support/VectorFile.h"

#include <QtTest/QtTest>

using platform::RemotingMessage;
using platform::RemotingPacket;
using platform::Value;
using testutil::json;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The packets of remoting.tsv, the request first, then the reply.
QList<QByteArray> vectorPackets()
{
    const auto rows = testutil::vectorRows(QStringLiteral("remoting.tsv"));
    if (!rows)
        qFatal("cannot open remoting.tsv");
    QList<QByteArray> packets;
    for (const QList<QByteArray> &f : rows.value()) {
        if (f.size() != 3)
            qFatal("bad remoting.tsv line");
        packets << QByteArray::fromHex(f[1]);
    }
    if (packets.size() != 2)
        qFatal("remoting.tsv should hold a request and a reply");
    return packets;
}

RemotingMessage gatewayCall(const QByteArray &request)
{
    const Value argument = Value::record({{"request", Value::bytes(request)}});
    return RemotingMessage{"handler.getResposta", "/1", Value::list({argument})};
}

} // namespace

class TestRemotingPacket : public QObject
{
    Q_OBJECT

private slots:
    void writesTheGatewayCall()
    {
        const QByteArray expected = hex("0003 0000 0001 0013") + "handler.getResposta" + hex("0002") + "/1"
            + hex("00000016 0a00000001 11 0a0b01 0f") + "request" + hex("0c050102 01");
        auto packet = RemotingPacket::writeCalls({gatewayCall(hex("0102"))});
        QVERIFY2(packet.ok(), qPrintable(packet.errorMessage()));
        QCOMPARE(packet.value().toHex(' '), expected.toHex(' '));
    }

    // The independent implementation's request parses to its call, and our writer rebuilds it byte for byte.
    void readsTheRequestVector()
    {
        const QByteArray bytes = vectorPackets().at(0);
        auto packet = RemotingPacket::read(bytes);
        QVERIFY2(packet.ok(), qPrintable(packet.errorMessage()));
        QCOMPARE(packet.value().version, 3);
        QCOMPARE(packet.value().messages.size(), size_t(1));
        const RemotingMessage &call = packet.value().messages[0];
        QCOMPARE(call.target, QStringLiteral("handler.getResposta"));
        QCOMPARE(call.response, QStringLiteral("/1"));
        QVERIFY(call.body.isList());
        QCOMPARE(call.body.size(), 1);
        const Value request = call.body.at(0).get("request");
        QVERIFY(request.isBytes());
        QCOMPARE(request.bytesValue().size(), 224);
        QCOMPARE(request.bytesValue(), bytes.right(225).left(224)); // the ByteArray ends one byte before the packet

        QCOMPARE(RemotingPacket::writeCalls({gatewayCall(request.bytesValue())}).value().toHex(' '), bytes.toHex(' '));
    }

    void readsTheReplyVector()
    {
        const QByteArray bytes = vectorPackets().at(1);
        auto packet = RemotingPacket::read(bytes);
        QVERIFY2(packet.ok(), qPrintable(packet.errorMessage()));
        QCOMPARE(packet.value().messages.size(), size_t(1));
        const RemotingMessage &reply = packet.value().messages[0];
        QCOMPARE(reply.target, QStringLiteral("/1/onResult"));
        QCOMPARE(reply.response, QStringLiteral("null"));
        QCOMPARE(RemotingPacket::replyKind(reply), RemotingPacket::ReplyKind::Result);
        QVERIFY(reply.body.isBytes());
        QCOMPARE(reply.body.bytesValue(), bytes.right(72));

        // What the local gateway writes for the same result is the same packet.
        const RemotingMessage again = RemotingPacket::result("/1", reply.body);
        QCOMPARE(RemotingPacket::writeReplies({again}).value().toHex(' '), bytes.toHex(' '));
    }

    void faultReplies()
    {
        const Value fault = json(R"({"faultCode":"Server.Error","faultString":"falhou","faultDetail":""})");
        const QByteArray bytes = RemotingPacket::writeReplies({RemotingPacket::fault("/1", fault)}).value();
        QVERIFY(bytes.contains(hex("0b2f312f6f6e537461747573 00046e756c6c"))); // "/1/onStatus", "null"
        auto packet = RemotingPacket::read(bytes);
        QVERIFY(packet.ok());
        const RemotingMessage &reply = packet.value().messages[0];
        QCOMPARE(RemotingPacket::replyKind(reply), RemotingPacket::ReplyKind::Fault);
        QCOMPARE(reply.body["faultCode"], Value("Server.Error"));
        QCOMPARE(reply.body["faultString"], Value("falhou"));
        QCOMPARE(RemotingPacket::replyKind(RemotingMessage{"handler.getResposta", "/1", {}}),
                 RemotingPacket::ReplyKind::NotAReply);
    }

    // Headers are read past, whatever they hold; version 0 and unknown lengths are accepted.
    void skipsHeadersAndUnknownLengths()
    {
        const QByteArray packet
            = hex("0000 0002" // version 0, two headers
                  "0004 61757468 01 00000003 ffffff" // "auth": 3 bytes, stepped over
                  "0003 78797a 00 ffffffff 0300016102000178000009" // "xyz": {a: "x"}, unknown length
                  "0002" // two messages
                  "0004 2f322f78 0004 6e756c6c ffffffff 0101" // "/2/x" "null", unknown length: true
                  "0004 2f332f79 0000 00000002 0100"); // "/3/y" "", false
        auto read = RemotingPacket::read(packet);
        QVERIFY2(read.ok(), qPrintable(read.errorMessage()));
        QCOMPARE(read.value().version, 0);
        QCOMPARE(read.value().messages.size(), size_t(2));
        QCOMPARE(read.value().messages[0].target, QStringLiteral("/2/x"));
        QCOMPARE(read.value().messages[0].body, Value(true));
        QCOMPARE(read.value().messages[1].response, QString());
        QCOMPARE(read.value().messages[1].body, Value(false));
    }

    void refusesWhatItCannotWrite()
    {
        QVERIFY(!RemotingPacket::writeCalls({RemotingMessage{"a.b", "/1", Value::record()}}).ok());
        QVERIFY(!RemotingPacket::writeCalls({RemotingMessage{QString(70000, 'a'), "/1", Value::list()}}).ok());
        QVERIFY(!RemotingPacket::writeReplies({RemotingPacket::result("/1", json(R"({"":1})"))}).ok());
    }

    void hostile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        for (const QByteArray &packet : vectorPackets()) {
            for (qsizetype n = 0; n < packet.size(); ++n)
                QTest::addRow("%s cut at %d", packet.size() > 200 ? "request" : "reply", int(n))
                    << packet.left(n) << QString();
        }
        QTest::newRow("version 1") << hex("000100000000") << "unknown version 1";
        QTest::newRow("header past the end") << hex("00030001 0001 61 00 00001000 05") << "header";
        QTest::newRow("body past the end") << hex("00030000 0001 0001 61 0001 62 00001000 05") << "runs past the end";
        QTest::newRow("fewer messages than counted")
            << hex("00030000 ffff 0001 61 0001 62 00000001 05") << "unexpected end of data";
        QTest::newRow("broken body") << hex("00030000 0001 0001 61 0001 62 00000003 070000") << "object reference 0";
    }
    void hostile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        auto packet = RemotingPacket::read(bytes);
        QVERIFY(!packet.ok());
        QVERIFY2(packet.errorMessage().contains(reason), qPrintable(packet.errorMessage()));
    }
};

QTEST_GUILESS_MAIN(TestRemotingPacket)
#include "tst_remotingpacket.moc"
