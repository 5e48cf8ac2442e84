#include "platform/wire/ChatEnvelope.h"
#include "platform/wire/ChatStreamFramer.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

using platform::ChatEnvelope;
using platform::ChatFrame;
using platform::ChatStreamFramer;
using platform::Value;
using Chunks = QList<QByteArray>;

namespace {

// The envelope of the object {"n": n}.
QByteArray envelope(int n)
{
    return ChatEnvelope::objectToXml(Value::record({{"n", n}})).value();
}

// A complete envelope whose base64 is broken.
const QByteArray BadBase64 = "<root><objeto>AR==AAAA</objeto><compress2>true</compress2></root>";

QString describe(const ChatFrame &frame)
{
    switch (frame.kind) {
    case ChatFrame::Kind::None:
        break;
    case ChatFrame::Kind::Handshake:
        return QStringLiteral("handshake");
    case ChatFrame::Kind::Object:
        return QStringLiteral("object ") + frame.object.get("n").toText();
    case ChatFrame::Kind::Dropped:
        return QStringLiteral("dropped");
    case ChatFrame::Kind::Overflow:
        return QStringLiteral("overflow");
    }
    return QString();
}

QStringList drain(ChatStreamFramer &framer)
{
    QStringList frames;
    while (const ChatFrame frame = framer.next())
        frames << describe(frame);
    return frames;
}

// What each chunk gives, one line per chunk.
QStringList feed(ChatStreamFramer &framer, const Chunks &chunks)
{
    QStringList lines;
    for (const QByteArray &chunk : chunks) {
        framer.feed(chunk);
        lines << drain(framer).join(QLatin1StringView(", "));
    }
    return lines;
}

// All the frames of a text fed in pieces of the given sizes (the last size repeats).
QStringList framesOf(const QByteArray &text, const QList<int> &sizes,
                     qsizetype cap = ChatStreamFramer::DefaultPendingCap)
{
    ChatStreamFramer framer(cap);
    QStringList frames;
    for (qsizetype at = 0, i = 0; at < text.size(); ++i) {
        const qsizetype n = sizes.value(i, sizes.last());
        framer.feed(QByteArrayView(text).sliced(at, std::min(n, text.size() - at)));
        frames << drain(framer);
        at += n;
    }
    return frames;
}

QByteArray itemsOf(const QList<QByteArray> &envelopes)
{
    QByteArray out = "<root>";
    for (QByteArray e : envelopes)
        out += e.replace("<root>", "<item>").replace("</root>", "</item>");
    return out + "</root>";
}

} // namespace

class TestChatFraming : public QObject
{
    Q_OBJECT

private slots:
    void frames_data()
    {
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<QStringList>("lines");
        const QByteArray e1 = envelope(1);
        const QByteArray e2 = envelope(2);
        QTest::newRow("two envelopes in one chunk") << Chunks{e1 + e2} << QStringList{"object 1, object 2"};
        QTest::newRow("one envelope over three chunks")
            << Chunks{e1.left(10), e1.mid(10, 20), e1.mid(30)} << QStringList{"", "", "object 1"};
        QTest::newRow("an envelope and half the next")
            << Chunks{e1 + e2.left(25), e2.mid(25)} << QStringList{"object 1", "object 2"};
        QTest::newRow("bad base64, then a good envelope") << Chunks{BadBase64 + e2} << QStringList{"dropped, object 2"};
        QTest::newRow("damaged deflate, then a good envelope")
            << Chunks{"<root><objeto>ARgANBIKCwElc2luYWxpemFyQ29uZWN0YWRvAwE=</objeto><compress2>true</compress2>"
                      "</root>"
                      + e2}
            << QStringList{"dropped, object 2"};
        QTest::newRow("mismatched tags, then a good envelope")
            << Chunks{"<root><objeto>x</objet></root>" + e2} << QStringList{"dropped, object 2"};
        QTest::newRow("a tag cut short by the next envelope")
            << Chunks{"<root><objeto" + e2} << QStringList{"dropped, object 2"};
        QTest::newRow("a broken item among good ones")
            << Chunks{itemsOf({e1, BadBase64, e2})} << QStringList{"object 1, dropped, object 2"};
        QTest::newRow("handshake") << Chunks{"iniciado"} << QStringList{"handshake"};
        QTest::newRow("handshake over two chunks") << Chunks{"ini", "ciado"} << QStringList{"", "handshake"};
        QTest::newRow("handshake byte by byte")
            << Chunks{"i", "n", "i", "c", "i", "a", "d", "o"} << QStringList{"", "", "", "", "", "", "", "handshake"};
        QTest::newRow("handshake glued to an envelope")
            << Chunks{"iniciado" + e1} << QStringList{"handshake, object 1"};
        QTest::newRow("handshake split, the rest glued to half an envelope")
            << Chunks{"inicia", "do" + e1.left(20), e1.mid(20)} << QStringList{"", "handshake", "object 1"};
        QTest::newRow("not the handshake") << Chunks{"inic", "io" + e1} << QStringList{"", "dropped, object 1"};
        QTest::newRow("stray text between envelopes, over two chunks")
            << Chunks{e1 + "gar", "bage iniciado" + e2} << QStringList{"object 1, dropped", "object 2"};
        QTest::newRow("blanks, comments and a declaration between envelopes")
            << Chunks{"<?xml version=\"1.0\"?>\r\n" + e1 + "\n <!-- x -->\n" + e2 + "\n"}
            << QStringList{"object 1, object 2"};
        QTest::newRow("an empty root gives nothing")
            << Chunks{"<root/>", "<root></root>" + e1} << QStringList{"", "object 1"};
        QTest::newRow("an end tag outside any envelope") << Chunks{"</root>" + e1} << QStringList{"dropped, object 1"};
        QTest::newRow("a document type declaration")
            << Chunks{"<!DOCTYPE root>" + e1} << QStringList{"dropped, object 1"};
    }
    void frames()
    {
        QFETCH(Chunks, chunks);
        QFETCH(QStringList, lines);
        ChatStreamFramer framer;
        QCOMPARE(feed(framer, chunks), lines);
        QCOMPARE(framer.pendingSize(), 0);
    }

    // However a stream is cut, it gives the same frames in the same order (a cut inside a quoted attribute value
    // that holds a ">" included).
    void sameFramesWhateverTheChunks()
    {
        const QByteArray quoted = "<root id='a>b'>" + envelope(4).mid(6);
        const QByteArray stream = "iniciado" + envelope(1) + " junk " + BadBase64 + itemsOf({envelope(2), envelope(3)})
            + "<root/><!-- c -->" + quoted + "</x>" + envelope(5);
        const QStringList expected{"handshake", "object 1", "dropped", "dropped", "object 2",
                                   "object 3",  "object 4", "dropped", "object 5"};
        QCOMPARE(framesOf(stream, {int(stream.size())}), expected);
        QCOMPARE(framesOf(stream, {1}), expected);
        QCOMPARE(framesOf(stream, {3, 7, 1, 64}), expected);
        for (int at = 1; at < stream.size(); ++at)
            QCOMPARE(framesOf(stream, {at, int(stream.size())}), expected);
    }

    // The unfinished envelope may grow to the cap and no further; then everything is dropped until a reset.
    void overflowAtTheCap()
    {
        ChatStreamFramer framer;
        framer.feed(envelope(1) + "<root><objeto>");
        QCOMPARE(drain(framer), QStringList{"object 1"});
        const qsizetype opened = framer.pendingSize();
        const QByteArray block(64 * 1024, 'A');
        qsizetype pending = opened;
        while (pending + block.size() <= ChatStreamFramer::DefaultPendingCap) {
            framer.feed(block);
            pending += block.size();
            QCOMPARE(drain(framer), QStringList{});
            QCOMPARE(framer.pendingSize(), pending);
        }
        framer.feed(block);
        QCOMPARE(drain(framer), QStringList{"overflow"});
        QVERIFY(framer.overflowed());
        QCOMPARE(framer.pendingSize(), 0);

        framer.feed("</objeto></root>" + envelope(2));
        QCOMPARE(drain(framer), QStringList{});
        QCOMPARE(framer.pendingSize(), 0);
        framer.reset();
        framer.feed(envelope(3));
        QCOMPARE(drain(framer), QStringList{"object 3"});
    }

    // An envelope as long as the cap passes and one byte more does not, in one chunk or byte by byte; what came
    // before it in the chunk is still handed over.
    void capIsTheSameWhateverTheChunks()
    {
        const QByteArray e2
            = ChatEnvelope::objectToXml(Value::record({{"n", 2}, {"texto", QString(100, u'x')}})).value();
        QVERIFY(e2.size() > envelope(1).size());
        const QByteArray stream = envelope(1) + e2;
        for (const int chunk : {int(stream.size()), 1, 5}) {
            QCOMPARE(framesOf(stream, {chunk}, e2.size()), (QStringList{"object 1", "object 2"}));
            QCOMPARE(framesOf(stream, {chunk}, e2.size() - 1), (QStringList{"object 1", "overflow"}));
        }
    }

    // An envelope that inflates past the framer's cap is dropped alone.
    void inflateCapDropsTheEnvelopeAlone()
    {
        const QByteArray large
            = ChatEnvelope::objectToXml(Value::record({{"n", 1}, {"texto", QString(4096, u'x')}})).value();
        ChatStreamFramer roomy;
        roomy.feed(large + envelope(2));
        QCOMPARE(drain(roomy), (QStringList{"object 1", "object 2"}));
        ChatStreamFramer capped(ChatStreamFramer::DefaultPendingCap, 1024);
        capped.feed(large + envelope(2));
        QCOMPARE(drain(capped), (QStringList{"dropped", "object 2"}));
    }

    void resetDropsWhatIsPending()
    {
        ChatStreamFramer framer;
        framer.feed(envelope(1).left(30));
        QCOMPARE(framer.pendingSize(), 30);
        framer.reset();
        QCOMPARE(framer.pendingSize(), 0);
        framer.feed(envelope(2));
        QCOMPARE(drain(framer), QStringList{"object 2"});
    }

    // Decoding is lazy: a caller that stops after one object leaves the rest undecoded until it asks again.
    void decodesOneEnvelopePerCall()
    {
        ChatStreamFramer framer;
        framer.feed(envelope(1) + envelope(2) + itemsOf({envelope(3), envelope(4)}));
        QCOMPARE(describe(framer.next()), QStringLiteral("object 1"));
        framer.feed(envelope(5));
        QCOMPARE(drain(framer), (QStringList{"object 2", "object 3", "object 4", "object 5"}));
    }

    // A large envelope that trickles in: each byte is scanned once (a scan from the start on every chunk would take
    // hours here), and the object comes out whole.
    void largeEnvelopeInSmallChunks()
    {
        QString text;
        quint32 seed = 7;
        while (text.size() < 600 * 1024) {
            seed = seed * 1103515245u + 12345u;
            text += QChar(u'a' + (seed >> 16) % 26);
        }
        const QByteArray xml = ChatEnvelope::objectToXml(Value::record({{"n", 1}, {"texto", text}})).value();
        QVERIFY(xml.size() > 400 * 1024);
        ChatStreamFramer framer;
        for (qsizetype at = 0; at < xml.size(); at += 3) {
            framer.feed(QByteArrayView(xml).sliced(at, std::min<qsizetype>(3, xml.size() - at)));
            if (at + 3 < xml.size())
                QVERIFY(!framer.next());
        }
        const ChatFrame frame = framer.next();
        QCOMPARE(describe(frame), QStringLiteral("object 1"));
        QCOMPARE(frame.object.get("texto").textValue(), text);
    }
};

QTEST_GUILESS_MAIN(TestChatFraming)
#include "tst_chatframing.moc"
