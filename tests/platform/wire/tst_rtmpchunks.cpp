#include "platform/wire/RtmpChunkReader.h"
#include "platform/wire/RtmpChunkWriter.h"
#include "platform/wire/RtmpCommand.h"
#include "platform/wire/RtmpHandshake.h"
#include "platform/wire/RtmpSession.h"
#include "support/ValueTestUtils.h"

#include <QtEndian>
#include <QtTest/QtTest>

using platform::RtmpMessage;
using platform::Value;
using testutil::json;
namespace rtmp = platform::rtmp;

Q_DECLARE_METATYPE(platform::RtmpMessage)
Q_DECLARE_METATYPE(std::vector<platform::RtmpMessage>)

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

RtmpMessage message(quint32 csid, quint8 type, quint32 streamId, quint32 timestamp, const QByteArray &payload)
{
    RtmpMessage m;
    m.chunkStreamId = csid;
    m.type = type;
    m.streamId = streamId;
    m.timestamp = timestamp;
    m.payload = payload;
    return m;
}

QByteArray filler(int size, char seed = 'a')
{
    QByteArray out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        out[i] = char(seed + i % 23);
    return out;
}

// Reads `bytes` in pieces of `piece` bytes (the whole at once for 0).
std::vector<RtmpMessage> readAll(const QByteArray &bytes, int piece, QString *error = nullptr,
                                 platform::RtmpChunkReader::Limits limits = {})
{
    platform::RtmpChunkReader reader(limits);
    std::vector<RtmpMessage> out;
    const auto deliver = [&out](RtmpMessage &&m) {
        out.push_back(std::move(m));
        return true;
    };
    const qsizetype step = piece > 0 ? piece : qMax<qsizetype>(1, bytes.size());
    for (qsizetype pos = 0; pos < bytes.size(); pos += step) {
        if (!reader.feed(QByteArrayView(bytes).sliced(pos, qMin(step, bytes.size() - pos)), deliver))
            break;
    }
    if (error)
        *error = reader.error();
    return out;
}

void compareMessages(const std::vector<RtmpMessage> &actual, const std::vector<RtmpMessage> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].chunkStreamId, expected[i].chunkStreamId);
        QCOMPARE(actual[i].type, expected[i].type);
        QCOMPARE(actual[i].streamId, expected[i].streamId);
        QCOMPARE(actual[i].timestamp, expected[i].timestamp);
        QCOMPARE(actual[i].payload.toHex(), expected[i].payload.toHex());
    }
}

// The messages of a session's output, read back.
std::vector<RtmpMessage> outputOf(platform::RtmpSession &session)
{
    QString error;
    auto messages = readAll(session.takeOutput(), 0, &error);
    return messages;
}

} // namespace

class TestRtmpChunks : public QObject
{
    Q_OBJECT

private slots:
    // Chunk streams worked out by hand from the format: basic header forms, the four message header types, the
    // little-endian stream id, extended timestamps, messages cut at the chunk size. The writer must produce these
    // bytes and the reader must read them back, whole or a byte at a time.
    void vectors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::vector<RtmpMessage>>("messages");

        QTest::newRow("type 0 header, one-byte chunk stream id")
            << hex("03 000000 000003 14 00000000 616263") << std::vector{message(3, 20, 0, 0, "abc")};
        QTest::newRow("stream id is little-endian")
            << hex("04 00000a 000001 14 01020000 78") << std::vector{message(4, 20, 0x201, 10, "x")};
        QTest::newRow("two-byte chunk stream ids, 64 and 319")
            << hex("00 00 000000 000001 14 00000000 61  00 ff 000000 000001 14 00000000 62")
            << std::vector{message(64, 20, 0, 0, "a"), message(319, 20, 0, 0, "b")};
        QTest::newRow("three-byte chunk stream ids, 320 and 65599")
            << hex("01 0001 000000 000001 14 00000000 61  01 ffff 000000 000001 14 00000000 62")
            << std::vector{message(320, 20, 0, 0, "a"), message(65599, 20, 0, 0, "b")};
        QTest::newRow("type 1 for a new length, type 2 for a new step, type 3 for the same step")
            << hex("03 000064 000001 14 00000000 61  43 000014 000002 12 6263  83 00001e 6465  c3 6667")
            << std::vector{message(3, 20, 0, 100, "a"), message(3, 18, 0, 120, "bc"), message(3, 18, 0, 150, "de"),
                           message(3, 18, 0, 180, "fg")};
        QTest::newRow("a message over the chunk size goes on in type 3 chunks") << hex("03 000000 000104 14 00000000")
                + filler(260).left(128) + hex("c3") + filler(260).mid(128, 128) + hex("c3")
                + filler(260).mid(256) << std::vector{message(3, 20, 0, 0, filler(260))};
        QTest::newRow("extended timestamp, repeated on every chunk of its message")
            << hex("03 ffffff 000081 14 00000000 01000000") + filler(128) + hex("c3 01000000") + filler(129).mid(128)
            << std::vector{message(3, 20, 0, 0x1000000, filler(129))};
        QTest::newRow("a timestamp of all ones in 24 bits is already extended")
            << hex("03 ffffff 000001 14 00000000 00ffffff 61") << std::vector{message(3, 20, 0, 0xffffff, "a")};
        QTest::newRow("extended timestamp delta")
            << hex("03 000000 000001 14 00000000 61  83 ffffff 01000000 62")
            << std::vector{message(3, 20, 0, 0, "a"), message(3, 20, 0, 0x1000000, "b")};
        QTest::newRow("a timestamp that goes back needs the full header")
            << hex("03 000064 000001 14 00000000 61  03 000032 000001 14 00000000 62")
            << std::vector{message(3, 20, 0, 100, "a"), message(3, 20, 0, 50, "b")};
        QTest::newRow("a message of no bytes")
            << hex("03 000000 000000 14 00000000") << std::vector{message(3, 20, 0, 0, "")};
    }
    void vectors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::vector<RtmpMessage>, messages);

        platform::RtmpChunkWriter writer;
        QByteArray written;
        for (const RtmpMessage &m : messages)
            writer.write(m, written);
        QCOMPARE(written.toHex(' '), bytes.toHex(' '));

        for (int piece : {0, 1, 7}) {
            QString error;
            compareMessages(readAll(bytes, piece, &error), messages);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }

    // Messages of several chunk streams arrive chunk by chunk in turns and come out whole, each with its header.
    void interleavedStreams()
    {
        const std::vector messages{message(4, 20, 0, 0, filler(300, 'a')), message(5, 9, 1, 40, filler(200, 'A')),
                                   message(6, 20, 0, 0, "short")};
        platform::RtmpChunkWriter writer;
        QByteArray bytes;
        writer.writeInterleaved(messages, bytes);
        // The first chunk of each, then the second of the two longer ones, then the last of the first.
        QCOMPARE(bytes.left(12).toHex(' '), hex("04 000000 00012c 14 00000000").toHex(' '));
        QCOMPARE(bytes.mid(12 + 128, 12).toHex(' '), hex("05 000028 0000c8 09 01000000").toHex(' '));
        QCOMPARE(bytes.mid(2 * (12 + 128), 12).toHex(' '), hex("06 000000 000005 14 00000000").toHex(' '));
        QCOMPARE(quint8(bytes[2 * (12 + 128) + 12 + 5]), quint8(0xc4));

        const std::vector<RtmpMessage> read = readAll(bytes, 5);
        QCOMPARE(read.size(), size_t(3));
        compareMessages({read[0], read[1], read[2]}, {messages[2], messages[1], messages[0]});
    }

    // A chunk size message governs the very next chunk, even within one piece of input; an abort drops the
    // message under way on its chunk stream.
    void chunkSizeAndAbort()
    {
        platform::RtmpChunkWriter writer;
        QByteArray bytes = hex("02 000000 000004 01 00000000 00000064"); // 100
        writer.setChunkSize(100);
        writer.write(message(3, 20, 0, 0, filler(250)), bytes);
        QCOMPARE(bytes.size(), 16 + 12 + 250 + 2);
        bytes += hex("04 000000 0000c8 14 00000000") + filler(100); // half a message on chunk stream 4
        bytes += hex("02 000000 000004 02 00000000 00000004"); // abort it
        bytes += hex("04 000000 000002 14 00000000 6f6b"); // so a new one may begin there

        QString error;
        const auto read = readAll(bytes, 0, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(read.size(), size_t(4));
        QCOMPARE(read[1].payload, filler(250));
        QCOMPARE(read[2].type, quint8(rtmp::AbortMessage));
        QCOMPARE(read[3].payload, QByteArray("ok"));
    }

    // What breaks the chunk stream fails the reader with a reason, and nothing reads on; nothing is allocated past
    // the limits.
    void hostileChunks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("chunk size 0") << hex("02 000000 000004 01 00000000 00000000") << "chunk size 0 is out of range";
        QTest::newRow("chunk size 2^31") << hex("02 000000 000004 01 00000000 80000000")
                                         << "chunk size 2147483648 is out of range";
        QTest::newRow("short chunk size message") << hex("02 000000 000002 01 00000000 0001") << "chunk size message";
        QTest::newRow("message over the length limit") << hex("03 000000 100001 14 00000000") << "over the limit";
        QTest::newRow("largest length the format allows") << hex("03 000000 ffffff 14 00000000") << "over the limit";
        QTest::newRow("messages in progress past the buffer limit")
            << hex("04 000000 0c0000 14 00000000") + filler(128) + hex("05 000000 0c0000 14 00000000") << "in progress";
        QTest::newRow("type 1 on a chunk stream that never began") << hex("47 000000 000001 14 61") << "never had";
        QTest::newRow("type 3 on a chunk stream that never began") << hex("c9 61") << "never had";
        QTest::newRow("a new message before the last one ended") << hex("03 000000 000100 14 00000000") + filler(128)
                + hex("03 000000 000001 14 00000000 61") << "before the last one ended";
    }
    void hostileChunks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        platform::RtmpChunkReader reader({1u << 20, 1u << 20});
        const auto deliver = [](RtmpMessage &&) {
            return true;
        };
        QVERIFY(!reader.feed(bytes, deliver));
        QVERIFY2(reader.error().contains(reason), qPrintable(reader.error()));
        QVERIFY(!reader.feed(hex("03 000000 000001 14 00000000 61"), deliver));
    }

    // The plain handshake from both ends: version 3, 1536-byte packets of time, zeros and filler, each echoed.
    void handshake()
    {
        platform::RtmpHandshake client(platform::RtmpHandshake::Role::Client, 0x01020304);
        platform::RtmpHandshake server(platform::RtmpHandshake::Role::Server, 7);
        const QByteArray c0c1 = client.start();
        QCOMPARE(c0c1.size(), 1 + 1536);
        QCOMPARE(c0c1.left(9).toHex(' '), hex("03 01020304 00000000").toHex(' '));
        QVERIFY(server.start().isEmpty());

        QByteArray s0s1s2;
        QCOMPARE(server.feed(QByteArrayView(c0c1).first(100), s0s1s2), qsizetype(100));
        QVERIFY(s0s1s2.isEmpty());
        QCOMPARE(server.feed(QByteArrayView(c0c1).sliced(100), s0s1s2), qsizetype(1437));
        QCOMPARE(s0s1s2.size(), 1 + 2 * 1536);
        QCOMPARE(s0s1s2.left(9).toHex(' '), hex("03 00000007 00000000").toHex(' '));
        QCOMPARE(s0s1s2.mid(1537), c0c1.mid(1)); // S2 echoes C1

        // The server's three parts and the first chunk after them, in one piece: the client takes only its own.
        QByteArray c2;
        const QByteArray chunk = hex("02 000000 000004 01 00000000 00001000");
        QCOMPARE(client.feed(s0s1s2 + chunk, c2), qsizetype(s0s1s2.size()));
        QVERIFY(client.done());
        QCOMPARE(c2, s0s1s2.mid(1, 1536)); // C2 echoes S1
        QByteArray none;
        QCOMPARE(server.feed(c2 + chunk, none), qsizetype(1536));
        QVERIFY(server.done());
        QVERIFY(none.isEmpty());

        platform::RtmpHandshake other(platform::RtmpHandshake::Role::Client);
        QCOMPARE(other.feed(hex("06") + QByteArray(1536, 0), none), qsizetype(-1));
        QVERIFY2(other.error().contains("version 6"), qPrintable(other.error()));
    }

    // Command messages in AMF0, byte for byte: the name, the transaction id, the command object, the arguments;
    // and the AMF3 form, which starts with a zero byte.
    void commands_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("transaction");
        QTest::addColumn<Value>("object");
        QTest::addColumn<Value>("arguments");

        QTest::newRow("connect with its object and extra arguments")
            << hex("0200 07 636f6e6e656374 00 3ff0000000000000 03 0003 617070 0200 0463686174 0000 09"
                   "02 0004 61636d65 05 06 0a00000000")
            << "connect" << 1.0 << json(R"({"app":"chat"})") << json(R"(["acme",null,"undefined",[]])");
        QTest::newRow("a call answered with a record")
            << hex("0200 07 5f726573756c74 00 4008000000000000 05 03 0004 7469706f 0200 086d656e736167656d 0000 09")
            << "_result" << 3.0 << Value::null() << json(R"([{"tipo":"mensagem"}])");
        QTest::newRow("a server call of no arguments")
            << hex("0200 12 73696e616c697a6172436f6e65637461646f 00 0000000000000000 05") << "sinalizarConectado" << 0.0
            << Value::null() << Value::list();
    }
    void commands()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(double, transaction);
        QFETCH(Value, object);
        QFETCH(Value, arguments);
        std::vector<Value> args = arguments.items();
        for (Value &a : args) {
            if (a.isText() && a.textValue() == QLatin1StringView("undefined"))
                a = Value();
        }
        const platform::RtmpCommand command{name, transaction, object, args};
        QCOMPARE(command.encode().value().toHex(' '), bytes.toHex(' '));

        for (const bool amf3 : {false, true}) {
            auto decoded = platform::RtmpCommand::decode(amf3 ? QByteArray(1, 0) + bytes : bytes, amf3);
            QVERIFY2(decoded.ok(), qPrintable(decoded.errorMessage()));
            QCOMPARE(decoded.value().name, name);
            QCOMPARE(decoded.value().transactionId, transaction);
            QCOMPARE(decoded.value().commandObject.toJson(), object.toJson());
            QCOMPARE(decoded.value().arguments.size(), args.size());
            for (size_t i = 0; i < args.size(); ++i)
                QCOMPARE(decoded.value().arguments[i].toJson(), args[i].toJson());
        }
    }

    // The session answers what the protocol asks: an acknowledgement at every window of bytes received, a ping
    // with its own timestamp, a peer bandwidth limit with our window size.
    void sessionControl()
    {
        platform::RtmpSession session;
        std::vector<QString> commands;
        session.onCommand = [&commands](platform::RtmpCommand &&c, const RtmpMessage &) {
            commands.push_back(c.name);
            return true;
        };
        platform::RtmpChunkWriter peer;
        QByteArray in;
        peer.write(platform::RtmpSession::controlMessage(rtmp::WindowAckSize, hex("00000100")), in); // 256
        peer.write(platform::RtmpSession::controlMessage(rtmp::UserControl, hex("0006 0000beef")), in);
        peer.write(platform::RtmpSession::controlMessage(rtmp::SetPeerBandwidth, hex("00001000 02")), in);
        for (int i = 0; i < 10; ++i) {
            const platform::RtmpCommand call{
                QStringLiteral("c%1").arg(i), 0, Value::null(), {Value(QString::fromLatin1(filler(90)))}};
            peer.write(message(3, rtmp::Amf0Command, 0, 0, call.encode().value()), in);
        }
        peer.write(message(5, rtmp::Audio, 1, 0, "ignored"), in);
        QVERIFY(session.receive(in.left(700)));
        QVERIFY(session.receive(in.mid(700)));
        QCOMPARE(commands.size(), size_t(10));

        const auto out = outputOf(session);
        QVERIFY(out.size() >= 3);
        QCOMPARE(out[0].type, quint8(rtmp::UserControl));
        QCOMPARE(out[0].payload.toHex(' '), hex("0007 0000beef").toHex(' '));
        QCOMPARE(out[1].type, quint8(rtmp::WindowAckSize));
        QCOMPARE(out[1].payload.toHex(' '), hex("00001000").toHex(' '));
        std::vector<quint32> acks;
        for (const RtmpMessage &m : out) {
            if (m.type == rtmp::Acknowledgement)
                acks.push_back(qFromBigEndian<quint32>(m.payload.constData()));
        }
        std::vector<quint32> expected;
        for (quint32 at = 256; at <= quint32(in.size()); at += 256)
            expected.push_back(at);
        QCOMPARE(acks, expected);
    }

    // Messages the session cannot take end it with a reason.
    void hostileMessages_data()
    {
        QTest::addColumn<RtmpMessage>("bad");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown type") << message(3, 7, 0, 0, "x") << "type 7";
        QTest::newRow("damaged AMF0") << message(3, rtmp::Amf0Command, 0, 0, hex("0200 05 6162")) << "runs past";
        QTest::newRow("name not a text") << message(3, rtmp::Amf0Command, 0, 0, hex("05 05")) << "not a text";
        QTest::newRow("transaction id not a number")
            << message(3, rtmp::Amf0Command, 0, 0, hex("0200 0161 05")) << "not a number";
        QTest::newRow("AMF3 form without its zero byte")
            << message(3, rtmp::Amf3Command, 0, 0, hex("0200 0161")) << "zero byte";
        QTest::newRow("short window size") << message(2, rtmp::WindowAckSize, 0, 0, hex("0001")) << "2 bytes";
        QTest::newRow("short ping") << message(2, rtmp::UserControl, 0, 0, hex("0006 00")) << "ping";
    }
    void hostileMessages()
    {
        QFETCH(RtmpMessage, bad);
        QFETCH(QString, reason);
        platform::RtmpSession session;
        platform::RtmpChunkWriter peer;
        QByteArray in;
        peer.write(bad, in);
        QVERIFY(!session.receive(in));
        QVERIFY2(session.error().contains(reason), qPrintable(session.error()));
    }
};

QTEST_GUILESS_MAIN(TestRtmpChunks)
#include "tst_rtmpchunks.moc"
