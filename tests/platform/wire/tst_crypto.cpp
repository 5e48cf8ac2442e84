#include "platform/wire/Base64.h"
#include "platform/wire/Des.h"
#include "platform/wire/Digest.h"
#include "platform/wire/GatewayKey.h"

#include <QtTest/QtTest>

#include <nettle/des.h>

using platform::Base64;
using platform::Des;
using platform::Digest;
using platform::GatewayKey;

namespace {

Des::Key keyFromHex(const char *hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    Des::Key key{};
    Q_ASSERT(bytes.size() == qsizetype(key.size()));
    std::copy(bytes.cbegin(), bytes.cend(), key.begin());
    return key;
}

// Enciphers whole blocks without padding, straight through nettle, to build data whose padding is wrong.
QByteArray rawEcb(const Des::Key &key, QByteArray plain)
{
    des_ctx ctx;
    des_set_key(&ctx, key.data());
    auto *bytes = reinterpret_cast<uint8_t *>(plain.data());
    des_encrypt(&ctx, size_t(plain.size()), bytes, bytes);
    return plain;
}

const char *const DevelopmentKeyHex = "6b6f7276616e6131"; // "korvana1", the local gateway's key

} // namespace

class TestCrypto : public QObject
{
    Q_OBJECT

private slots:
    void desKnownAnswers_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        // The classic worked example; only the first block is compared, the second one is the padding.
        QTest::newRow("worked example") << QByteArray("133457799BBCDFF1") << QByteArray("0123456789ABCDEF")
                                        << QByteArray("85E813540F0AB405");
        // Parity bits are ignored: every key byte's low bit flipped gives the same cipher.
        QTest::newRow("parity ignored") << QByteArray("123556789ABDDEF0") << QByteArray("0123456789ABCDEF")
                                        << QByteArray("85E813540F0AB405");
        // A weak key is still a key the server may use.
        QTest::newRow("weak key") << QByteArray("0101010101010101") << QByteArray("0123456789ABCDEF")
                                  << QByteArray("617B3A0CE8F07100");
    }
    void desKnownAnswers()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        const Des des(keyFromHex(key.constData()));
        const QByteArray out = des.encrypt(QByteArray::fromHex(plain));
        QCOMPARE(out.size(), 16);
        QCOMPARE(out.left(8).toHex(), QByteArray::fromHex(cipher).toHex());
        const auto back = des.decrypt(out);
        QVERIFY(back.ok());
        QCOMPARE(back.value().toHex(), plain.toLower());
    }

    void desUnderTheDevelopmentKey()
    {
        // From an independent implementation: 8 plain bytes are followed by a whole block of padding.
        const Des des(keyFromHex(DevelopmentKeyHex));
        QCOMPARE(des.encrypt("12345678").toHex(), QByteArray("d11deec651e1652c6cb1f4e1d1ebc96c"));
    }

    void desPaddingLengths_data()
    {
        QTest::addColumn<int>("length");
        for (int length : {0, 1, 7, 8, 9, 15, 16, 1000})
            QTest::addRow("%d", length) << length;
    }
    void desPaddingLengths()
    {
        QFETCH(int, length);
        const Des des(keyFromHex(DevelopmentKeyHex));
        QByteArray plain(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i)
            plain[i] = char(i * 7);
        const QByteArray cipher = des.encrypt(plain);
        QCOMPARE(cipher.size(), (length / 8 + 1) * 8);
        const auto back = des.decrypt(cipher);
        QVERIFY2(back.ok(), qPrintable(back.errorMessage()));
        QCOMPARE(back.value(), plain);
    }

    void desRefusesBadInput_data()
    {
        const Des::Key key = keyFromHex(DevelopmentKeyHex);
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("7 bytes") << QByteArray(7, 'x');
        QTest::newRow("12 bytes") << QByteArray(12, 'x');
        QTest::newRow("pad byte 0") << rawEcb(key, QByteArray::fromHex("4142434441424300"));
        QTest::newRow("pad byte 9") << rawEcb(key, QByteArray::fromHex("0909090909090909"));
        QTest::newRow("pad byte 0x10") << rawEcb(key, QByteArray::fromHex("1010101010101010"));
        QTest::newRow("mixed pad bytes") << rawEcb(key, QByteArray::fromHex("4142434441030203"));
        QTest::newRow("mixed at the far end") << rawEcb(key, QByteArray::fromHex("0708080808080808"));
        QTest::newRow("bad pad in the last of two blocks")
            << rawEcb(key, QByteArray::fromHex("08080808080808084142434441424300"));
    }
    void desRefusesBadInput()
    {
        QFETCH(QByteArray, cipher);
        const auto plain = Des(keyFromHex(DevelopmentKeyHex)).decrypt(cipher);
        QVERIFY(!plain.ok());
        QVERIFY(!plain.errorMessage().isEmpty());
    }

    void base64Strict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("empty") << "" << true << QByteArray();
        QTest::newRow("one byte") << "Zg==" << true << QByteArray("66");
        QTest::newRow("two bytes") << "Zm8=" << true << QByteArray("666f");
        QTest::newRow("three bytes") << "Zm9v" << true << QByteArray("666f6f");
        QTest::newRow("all sextets") << "+/89" << true << QByteArray("fbff3d");
        QTest::newRow("key bytes") << "AAECAwQFBgc=" << true << QByteArray("0001020304050607");
        QTest::newRow("no padding") << "Zg" << false << QByteArray();
        QTest::newRow("short padding") << "Zg=" << false << QByteArray();
        QTest::newRow("three pads") << "Z===" << false << QByteArray();
        QTest::newRow("only pads") << "====" << false << QByteArray();
        QTest::newRow("pad inside") << "Zm=v" << false << QByteArray();
        QTest::newRow("pad in an early group") << "Zg==Zm9v" << false << QByteArray();
        QTest::newRow("stray bits, one pad") << "Zm9=" << false << QByteArray();
        QTest::newRow("stray bits, two pads") << "Zh==" << false << QByteArray();
        QTest::newRow("line break") << "Zm9v\nZm9v" << false << QByteArray();
        QTest::newRow("blank") << "Zm9 " << false << QByteArray();
        QTest::newRow("url alphabet") << "Zm-_" << false << QByteArray();
        QTest::newRow("non-ASCII") << QString::fromUtf8("Zm9ç") << false << QByteArray();
        QTest::newRow("NUL") << QString(QChar(0)).repeated(4) << false << QByteArray();
    }
    void base64Strict()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QByteArray, hex);
        const auto decoded = Base64::decodeStrict(text);
        QCOMPARE(decoded.ok(), valid);
        if (valid) {
            QCOMPARE(decoded.value().toHex(), hex);
            QCOMPARE(QString::fromLatin1(Base64::encode(decoded.value())), text);
        }
    }

    void gatewayKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("hex"); // empty: refused
        QTest::newRow("development key") << "a29ydmFuYTE=" << QByteArray(DevelopmentKeyHex);
        QTest::newRow("bytes 0 to 7") << "AAECAwQFBgc=" << QByteArray("0001020304050607");
        QTest::newRow("9 bytes") << "AAECAwQFBgcI" << QByteArray();
        QTest::newRow("7 bytes") << "AAECAwQFBg==" << QByteArray();
        QTest::newRow("16 bytes") << "AAECAwQFBgcICQoLDA0ODw==" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("character outside base64") << "AAECAwQF*gc=" << QByteArray();
        QTest::newRow("leading blank") << " a29ydmFuYTE=" << QByteArray();
        QTest::newRow("padding dropped") << "a29ydmFuYTE" << QByteArray();
    }
    void gatewayKey()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, hex);
        const auto key = GatewayKey::fromText(text);
        QCOMPARE(key.ok(), !hex.isEmpty());
        if (key) {
            const Des::Key &bytes = key.value().bytes();
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())).toHex(), hex);
        } else if (!text.isEmpty()) {
            QVERIFY(!key.errorMessage().contains(text.trimmed().left(8)));
        }
    }

    void gatewayKeyFromEnvironment()
    {
        const QByteArray saved = qgetenv("KORVANA_GATEWAY_KEY");
        auto restore = qScopeGuard([&] {
            if (saved.isNull())
                qunsetenv("KORVANA_GATEWAY_KEY");
            else
                qputenv("KORVANA_GATEWAY_KEY", saved);
        });

        qputenv("KORVANA_GATEWAY_KEY", "AAECAwQFBgc=");
        const auto key = GatewayKey::fromSettings();
        QVERIFY(key.ok());
        QCOMPARE(key.value().bytes()[7], quint8(7));

        qputenv("KORVANA_GATEWAY_KEY", "c2VjcmV0LWtleQ==");
        const auto refused = GatewayKey::fromSettings();
        QVERIFY(!refused.ok());
        QVERIFY(!refused.errorMessage().contains("c2VjcmV0"));
        QVERIFY(!refused.errorMessage().contains("secret"));
    }

    void md5Hex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << ""
                               << "d41d8cd98f00b204e9800998ecf8427e";
        QTest::newRow("password") << "segredo"
                                  << "40847951488f9395f242f30ed27cdc47";
        QTest::newRow("fox") << "The quick brown fox jumps over the lazy dog"
                             << "9e107d9d372bb6826bd81d3542a419d6";
        QTest::newRow("accents") << QString::fromUtf8("ação") << "ce762a2c8073e0b6ad5d9bc99283af67";
        QTest::newRow("outside the BMP") << QString::fromUtf8("Olá, 世界 😀") << "b4efadd39ca41f63f96054119e975d18";
    }
    void md5Hex()
    {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(Digest::md5Hex(text), digest);
    }
};

QTEST_GUILESS_MAIN(TestCrypto)
#include "tst_crypto.moc"
