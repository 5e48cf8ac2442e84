#include "platform/device/LocalStore.h"
#include "platform/wire/Amf0Reader.h"
#include "support/TestFiles.h"
#include "support/ValueTestUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QtTest>

using platform::LocalStore;
using platform::Value;
using testutil::readFile;
using testutil::writeFile;

class TestLocalStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        LocalStore::setDirectory(m_dir->filePath("dados"));
    }

    void cleanup()
    {
        LocalStore::setDirectory({});
        LocalStore::setSpaceProbe({});
        m_dir.reset();
    }

    void fileNameStaysInsideTheDirectory_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "PindoroLogin_2"
                               << "PindoroLogin_2.sol";
        QTest::newRow("kept characters") << "a.b-c_D9"
                                         << "a.b-c_D9.sol";
        QTest::newRow("parent folder") << "../fora"
                                       << "..%2Ffora.sol";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "%2Fetc%2Fpasswd.sol";
        QTest::newRow("backslash") << "a\\b"
                                   << "a%5Cb.sol";
        QTest::newRow("percent") << "50%"
                                 << "50%25.sol";
        QTest::newRow("accents, as UTF-8") << "ação"
                                           << "a%C3%A7%C3%A3o.sol";
        QTest::newRow("blank") << "a b"
                               << "a%20b.sol";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("dot") << "."
                             << "";
        QTest::newRow("dot dot") << ".."
                                 << "";
    }

    void fileNameStaysInsideTheDirectory()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QCOMPARE(LocalStore::fileName(name), fileName);

        auto store = LocalStore::open(name);
        store->set("k", 1);
        if (fileName.isEmpty()) {
            QCOMPARE(store->flush(), LocalStore::Flush::Refused);
            QCOMPARE(store->get("k"), Value(1));
            return;
        }
        QCOMPARE(store->flush(), LocalStore::Flush::Written);
        QCOMPARE(QFileInfo(store->filePath()).absolutePath(), QDir(m_dir->filePath("dados")).absolutePath());
        QCOMPARE(QDir(m_dir->filePath("dados")).entryList(QDir::Files | QDir::Hidden), QStringList({fileName}));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void oneNameIsOneStore()
    {
        auto first = LocalStore::open("PindoroLogin_2");
        auto second = LocalStore::open("PindoroLogin_2");
        QCOMPARE(first.get(), second.get());
        first->set("sigla", "acme");
        QCOMPARE(second->get("sigla"), Value("acme"));
        QVERIFY(LocalStore::open("outro").get() != first.get());
    }

    void valuesSurviveReopening()
    {
        const Value record = testutil::json(R"({"codigo": 7, "nomes": ["Ana", "Bia"], "ativo": true})");
        {
            auto store = LocalStore::open("PindoroLogin_2");
            store->set("falso", false);
            store->set("zero", 0);
            store->set("vazio", "");
            store->set("texto", "Não é só ASCII");
            store->set("numero", 2.5);
            store->set("registro", record);
            QCOMPARE(store->flush(10), LocalStore::Flush::Written);
            store->set("naoGravado", "só na memória"); // never flushed
        }
        // Nobody holds the store any more: opening it again reads the file.
        auto store = LocalStore::open("PindoroLogin_2");
        QCOMPARE(store->get("falso"), Value(false));
        QCOMPARE(store->get("zero"), Value(0));
        QCOMPARE(store->get("vazio"), Value(""));
        QCOMPARE(store->get("texto"), Value("Não é só ASCII"));
        QCOMPARE(store->get("numero"), Value(2.5));
        QCOMPARE(QString::fromUtf8(store->get("registro").toJson()), QString::fromUtf8(record.toJson()));
        QVERIFY(store->get("naoGravado").isAbsent());
    }

    void fileIsOneAmf0Record()
    {
        auto store = LocalStore::open("s");
        store->set("a", true);
        QCOMPARE(store->flush(), LocalStore::Flush::Written);
        // object marker, member "a" = true, empty name and object end
        QCOMPARE(readFile(store->filePath()),
                 QByteArray::fromHex("03"
                                     "0001"
                                     "61"
                                     "0101"
                                     "0000"
                                     "09"));
    }

    void damagedFileOpensEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\xff\xfe not amf at all", 18);
        QTest::newRow("truncated record") << QByteArray::fromHex("03000161");
        QTest::newRow("string, not a record") << QByteArray::fromHex("020002"
                                                                     "6869");
        QTest::newRow("huge length") << QByteArray::fromHex("0c"
                                                            "ffffffff"
                                                            "41");
    }

    void damagedFileOpensEmpty()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(QDir().mkpath(LocalStore::directory()));
        const QString path = QDir(LocalStore::directory()).filePath(LocalStore::fileName("PindoroLogin_2"));
        QVERIFY(writeFile(path, bytes));

        auto store = LocalStore::open("PindoroLogin_2");
        QCOMPARE(store->data().memberCount(), 0);
        store->set("idioma", "pt_BR");
        QCOMPARE(store->flush(), LocalStore::Flush::Written);
        QCOMPARE(platform::decodeAmf0(readFile(path)).value()["idioma"], Value("pt_BR"));
    }

    void writeWithoutRoomIsPending()
    {
        qint64 free = 5;
        LocalStore::setSpaceProbe([&free](const QString &) { return free; });
        auto store = LocalStore::open("PindoroLogin_2");
        store->set("sigla", "acme");
        QCOMPARE(store->flush(10), LocalStore::Flush::Pending);
        QVERIFY(!QFile::exists(store->filePath()));
        QCOMPARE(store->get("sigla"), Value("acme"));

        free = -1; // unknown: no reason to hold the write back
        QCOMPARE(store->flush(10), LocalStore::Flush::Written);
        QVERIFY(QFile::exists(store->filePath()));
    }
};

QTEST_MAIN(TestLocalStore)
#include "tst_localstore.moc"
