#include "platform/wire/Deflate.h"
#include "platform/wire/Envelope.h"
#include "platform/wire/GatewayKey.h"
#include "platform/wire/Settings.h"
#include "support/ValueTestUtils.h"
#include "support/VectorFile.h"

#include <QtTest/QtTest>

using platform::Deflate;
using platform::Des;
using platform::Envelope;
using platform::GatewayKey;
using platform::Value;

namespace {

constexpr qint64 DefaultCap = 64 * 1024 * 1024;

GatewayKey developmentKey()
{
    return GatewayKey::fromText(u"a29ydmFuYTE=").value();
}

Envelope developmentEnvelope(qint64 cap = DefaultCap)
{
    return Envelope(developmentKey(), cap);
}

// Wraps bytes in the cipher layer only, to reach the inner layers with data of the test's choosing.
QByteArray encipher(const QByteArray &packed)
{
    return Des(developmentKey().bytes()).encrypt(packed);
}

} // namespace

class TestEnvelope : public QObject
{
    Q_OBJECT

private slots:
    void vectors_data()
    {
        QTest::addColumn<QByteArray>("sealed");
        QTest::addColumn<QByteArray>("text");
        const auto vetores = testutil::vectorRows(QStringLiteral("envelope.tsv"));
        QVERIFY2(vetores, qPrintable(vetores.errorMessage()));
        int rows = 0;
        for (const QList<QByteArray> &fields : vetores.value()) {
            QCOMPARE(fields.size(), 4);
            QCOMPARE(fields[0], QByteArray("a29ydmFuYTE="));
            QTest::addRow("line %d, level %s", rows + 2, fields[1].constData())
                << QByteArray::fromHex(fields[2]) << fields[3];
            ++rows;
        }
        QVERIFY(rows >= 10);
    }
    void vectors()
    {
        QFETCH(QByteArray, sealed);
        QFETCH(QByteArray, text);
        const Envelope envelope = developmentEnvelope();

        const auto unsealed = envelope.unsealText(sealed);
        QVERIFY2(unsealed.ok(), qPrintable(unsealed.errorMessage()));
        QCOMPARE(unsealed.value(), text);
        const auto value = envelope.unseal(sealed);
        QVERIFY2(value.ok(), qPrintable(value.errorMessage()));
        QCOMPARE(value.value().toJson(), text);

        // Our own sealing may compress differently but must carry the same text.
        const QByteArray ours = envelope.sealText(text);
        QCOMPARE(ours.size() % 8, 0);
        QCOMPARE(envelope.unsealText(ours).value(), text);
        QCOMPARE(envelope.unsealText(envelope.seal(value.value())).value(), text);
    }

    void sealsNonAsciiAsUtf8()
    {
        const Envelope envelope = developmentEnvelope();
        const Value request = Value::record({{"msg", QString::fromUtf8("Sessão 世界 😀")}, {"n", 1}});
        const auto text = envelope.unsealText(envelope.seal(request));
        QVERIFY(text.ok());
        QCOMPARE(text.value(), QByteArray("{\"msg\":\"Sessão 世界 😀\",\"n\":1}"));
    }

    void inflate_data()
    {
        QTest::addColumn<QByteArray>("packed");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("plain");
        const QByteArray stored = QByteArray::fromHex("010500faff") + "hello";
        QTest::newRow("stored block") << stored << DefaultCap << true << QByteArray("hello");
        QTest::newRow("exactly at the cap") << stored << qint64(5) << true << QByteArray("hello");
        QTest::newRow("past the cap") << stored << qint64(4) << false << QByteArray();
        QTest::newRow("empty stream") << QByteArray::fromHex("0300") << qint64(0) << true << QByteArray();
        QTest::newRow("zlib-wrapped") << QByteArray::fromHex("789ccb48cdc9c90700062c0215") << DefaultCap << false
                                      << QByteArray();
        QTest::newRow("truncated stored block") << stored.chopped(1) << DefaultCap << false << QByteArray();
        QTest::newRow("truncated compressed block")
            << QByteArray::fromHex("ab564a54b252aa18054403a55a") << DefaultCap << false << QByteArray();
        QTest::newRow("no input") << QByteArray() << DefaultCap << false << QByteArray();
        QTest::newRow("bytes after the end") << stored + "!" << DefaultCap << false << QByteArray();
        QTest::newRow("reserved block type") << QByteArray::fromHex("07000000") << DefaultCap << false << QByteArray();
    }
    void inflate()
    {
        QFETCH(QByteArray, packed);
        QFETCH(qint64, cap);
        QFETCH(bool, valid);
        QFETCH(QByteArray, plain);
        const auto out = Deflate::inflateRaw(packed, cap);
        QCOMPARE(out.ok(), valid);
        if (valid)
            QCOMPARE(out.value(), plain);
        else
            QVERIFY(!out.errorMessage().isEmpty());
    }

    void inflateGrowsAndStopsAtTheCap_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("cap");
        QTest::newRow("well under the cap") << qint64(3'000'000) << DefaultCap;
        QTest::newRow("at the cap") << qint64(3'000'000) << qint64(3'000'000);
        QTest::newRow("one byte over") << qint64(3'000'001) << qint64(3'000'000);
    }
    void inflateGrowsAndStopsAtTheCap()
    {
        // Highly compressible data: a few kilobytes that expand far past any first guess of the output size.
        QFETCH(qint64, size);
        QFETCH(qint64, cap);
        QByteArray plain(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            plain[i] = "{\"a\":[1,2,3]}"[i % 13];
        const QByteArray packed = Deflate::deflateRaw(plain, 9);
        QVERIFY(packed.size() < size / 100);
        const auto out = Deflate::inflateRaw(packed, cap);
        QCOMPARE(out.ok(), size <= cap);
        if (out)
            QVERIFY(out.value() == plain);
        else
            QVERIFY(out.errorMessage().contains(QString::number(cap)));
    }

    void unsealFailures_data()
    {
        QTest::addColumn<QByteArray>("sealed");
        QTest::addColumn<QString>("reason"); // a word that the error must name
        QTest::newRow("empty") << QByteArray() << "empty";
        QTest::newRow("not whole blocks") << QByteArray::fromHex("78f956e147dd6baf00") << "block";
        QTest::newRow("wrong key") << Envelope(GatewayKey::fromText(u"AAECAwQFBgc=").value(), DefaultCap).sealText("{}")
                                   << "padding";
        QTest::newRow("damaged deflate") << encipher(QByteArray(20, '\xff')) << "damaged";
        QTest::newRow("zlib-wrapped") << encipher(QByteArray::fromHex("789cabae0500017500f9")) << "compressed";
        QTest::newRow("truncated deflate") << encipher(Deflate::deflateRaw("{\"a\":1}").chopped(2)) << "compressed";
        QTest::newRow("past the cap") << developmentEnvelope().sealText(QByteArray(2000, ' ') + "{}") << "1000";
        QTest::newRow("not UTF-8") << encipher(Deflate::deflateRaw("\"caf\xe9\"")) << "UTF-8";
        QTest::newRow("overlong UTF-8") << encipher(Deflate::deflateRaw("\"\xc0\xaf\"")) << "UTF-8";
        QTest::newRow("not JSON") << encipher(Deflate::deflateRaw("{\"a\":")) << "JSON";
    }
    void unsealFailures()
    {
        QFETCH(QByteArray, sealed);
        QFETCH(QString, reason);
        const Envelope envelope = developmentEnvelope(1000);
        const auto value = envelope.unseal(sealed);
        QVERIFY(!value.ok());
        QVERIFY2(value.errorMessage().contains(reason), qPrintable(value.errorMessage()));
        const auto text = envelope.unsealText(sealed);
        if (reason == "JSON")
            QVERIFY(text.ok()); // the text layer does not parse
        else
            QVERIFY2(!text.ok() && text.errorMessage().contains(reason), qPrintable(text.errorMessage()));
    }

    void fromSettings()
    {
        const QByteArray savedKey = qgetenv("KORVANA_GATEWAY_KEY");
        const QByteArray savedCap = qgetenv("KORVANA_INFLATE_CAP");
        auto restore = qScopeGuard([&] {
            qputenv("KORVANA_GATEWAY_KEY", savedKey);
            qputenv("KORVANA_INFLATE_CAP", savedCap);
        });

        qputenv("KORVANA_GATEWAY_KEY", "AAECAwQFBgc=");
        qputenv("KORVANA_INFLATE_CAP", "4096");
        const auto envelope = Envelope::fromSettings();
        QVERIFY(envelope.ok());
        QCOMPARE(envelope.value().inflateCap(), qint64(4096));
        const QByteArray sealed = envelope.value().sealText("{}");
        QVERIFY(!developmentEnvelope().unsealText(sealed).ok());
        QCOMPARE(Envelope(GatewayKey::fromText(u"AAECAwQFBgc=").value(), 10).unsealText(sealed).value(),
                 QByteArray("{}"));

        qputenv("KORVANA_GATEWAY_KEY", "AAECAwQFBgcI");
        QVERIFY(!Envelope::fromSettings().ok());
    }
};

QTEST_GUILESS_MAIN(TestEnvelope)
#include "tst_envelope.moc"
