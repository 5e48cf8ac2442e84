#include "korvana/CacheFotosColaboradores.h"
#include "platform/device/LocalStore.h"
#include "support/TestFiles.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <optional>

using korvana::CacheFotosColaboradores;
using platform::Value;
using testutil::TestGateway;

namespace {

// A photo server that answers every name, however long, with the bytes of that name; a name that begins with
// "gota" comes one byte at a time, without end.
class QualquerFoto : public QObject
{
public:
    QualquerFoto()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [socket] { responde(socket); });
        });
    }
    QString prefixo() const { return QStringLiteral("http://127.0.0.1:%1/f/").arg(m_server.serverPort()); }

private:
    static void responde(QTcpSocket *socket)
    {
        const QByteArray pedido = socket->readAll();
        if (socket->property("respondido").toBool())
            return;
        socket->setProperty("respondido", true);
        const QByteArray nome = pedido.mid(pedido.indexOf("/f/") + 3).split(' ').value(0);
        if (nome.startsWith("gota")) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            auto *gota = new QTimer(socket);
            connect(gota, &QTimer::timeout, socket, [socket] { socket->write("g"); });
            gota->start(20);
            return;
        }
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(nome.size())
                      + "\r\n\r\n" + nome);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
};

} // namespace

// The co-worker photo cache: one file per co-worker, fetched one after another from the photo prefix over
// loopback, never overwritten, only under plain names, and a failed fetch ends the walk.
class TestFotos : public QObject
{
    Q_OBJECT

    TestGateway gw;
    QTemporaryDir servidor; // the photos the gateway serves
    std::optional<QTemporaryDir> aparelho; // the app's data directory
    std::optional<CacheFotosColaboradores> cache;

    void noServidor(const QString &nome, const QByteArray &bytes)
    {
        QVERIFY(testutil::writeFile(QDir(servidor.path()).filePath(nome), bytes));
    }
    static Value colaboradores(const QStringList &fotos)
    {
        Value lista = Value::list();
        int codigo = 50;
        for (const QString &foto : fotos)
            lista.append(Value::record({{"codusuario", ++codigo}, {"foto", foto}}));
        return lista;
    }
    // Runs one walk to its end.
    void passeio(const QStringList &fotos)
    {
        QSignalSpy fim(&*cache, &CacheFotosColaboradores::passeioTerminado);
        cache->pblBaixaFotos(colaboradores(fotos), gw.url("/fotos/p/"));
        QCOMPARE(cache->emAndamento(), 1);
        QTRY_COMPARE(fim.size(), 1);
        QCOMPARE(cache->emAndamento(), 0);
    }
    QStringList gravadas() const { return QDir(CacheFotosColaboradores::storageDir()).entryList(QDir::Files); }

private slots:
    void initTestCase()
    {
        QVERIFY(gw.start());
        gw.serveFiles("/fotos/p/", servidor.path());
        noServidor("ana.png", "ana");
        noServidor("bruno.jpg", "bruno");
        noServidor("caio.png", QByteArray(5000, 'c'));
    }
    void init()
    {
        aparelho.emplace();
        platform::LocalStore::setDirectory(aparelho->path());
        cache.emplace();
    }
    void cleanup()
    {
        cache.reset();
        platform::LocalStore::setDirectory({});
        aparelho.reset();
    }

    void threeCoworkersThreeFiles()
    {
        passeio({"ana.png", "bruno.jpg", "caio.png"});
        QCOMPARE(gravadas(), QStringList({"ana.png", "bruno.jpg", "caio.png"}));
        QCOMPARE(testutil::readFile(CacheFotosColaboradores::arquivo("bruno.jpg")), QByteArray("bruno"));
        QCOMPARE(testutil::readFile(CacheFotosColaboradores::arquivo("caio.png")), QByteArray(5000, 'c'));
    }

    // A file once there is never replaced, by a later walk or by another walk running beside it.
    void existingFileStays()
    {
        QVERIFY(QDir().mkpath(CacheFotosColaboradores::storageDir()));
        QVERIFY(testutil::writeFile(CacheFotosColaboradores::arquivo("ana.png"), "foto antiga"));

        QSignalSpy fim(&*cache, &CacheFotosColaboradores::passeioTerminado);
        cache->pblBaixaFotos(colaboradores({"ana.png", "bruno.jpg"}), gw.url("/fotos/p/"));
        cache->pblBaixaFotos(colaboradores({"bruno.jpg", "ana.png"}), gw.url("/fotos/p/"));
        QCOMPARE(cache->emAndamento(), 2);
        QTRY_COMPARE(fim.size(), 2);
        QCOMPARE(testutil::readFile(CacheFotosColaboradores::arquivo("ana.png")), QByteArray("foto antiga"));
        QCOMPARE(testutil::readFile(CacheFotosColaboradores::arquivo("bruno.jpg")), QByteArray("bruno"));
    }

    // Names that are not plain file names are skipped; the walk goes on with the next co-worker.
    void unsafeNamesSkipped()
    {
        noServidor("x", "x");
        passeio({"../x", "", "..", ".", ".oculto", "a/b", "a\\b", "caio.png"});
        QCOMPARE(gravadas(), QStringList({"caio.png"}));
        QVERIFY(!QFile::exists(QDir(aparelho->path()).filePath("x")));
        QCOMPARE(QDir(aparelho->path()).entryList(QDir::Files), QStringList());
    }

    // A fetch that fails ends the walk: nothing after it is fetched, what was written stays.
    void failedFetchEndsTheWalk_data()
    {
        QTest::addColumn<QStringList>("fotos");
        QTest::addColumn<QStringList>("gravadas");
        QTest::newRow("404 first") << QStringList({"falta.png", "ana.png"}) << QStringList();
        QTest::newRow("404 after one") << QStringList({"ana.png", "falta.png", "bruno.jpg"})
                                       << QStringList({"ana.png"});
    }
    void failedFetchEndsTheWalk()
    {
        QFETCH(QStringList, fotos);
        QFETCH(QStringList, gravadas);
        passeio(fotos);
        QCOMPARE(this->gravadas(), gravadas);
    }

    // A photo the device does not take (a name too long for it) is skipped, and the walk goes on.
    void aPhotoTheDeviceRefusesIsSkipped()
    {
        QualquerFoto fotos;
        const QString longo = QString(300, u'x') + QStringLiteral(".png");
        QSignalSpy fim(&*cache, &CacheFotosColaboradores::passeioTerminado);
        cache->pblBaixaFotos(colaboradores({"ana.png", longo, "bruno.jpg"}), fotos.prefixo());
        QTRY_COMPARE(fim.size(), 1);
        QCOMPARE(gravadas(), QStringList({"ana.png", "bruno.jpg"}));
        QCOMPARE(testutil::readFile(CacheFotosColaboradores::arquivo("bruno.jpg")), QByteArray("bruno.jpg"));
    }

    // A photo that trickles in for ever fails at the deadline, as a fetch that fails does.
    void aDrippingPhotoEndsAtTheDeadline()
    {
        qputenv("KORVANA_CALL_DEADLINE_MS", "500");
        QualquerFoto fotos;
        QSignalSpy fim(&*cache, &CacheFotosColaboradores::passeioTerminado);
        cache->pblBaixaFotos(colaboradores({"ana.png", "gota.png", "bruno.jpg"}), fotos.prefixo());
        QTRY_COMPARE_WITH_TIMEOUT(fim.size(), 1, 3000);
        qunsetenv("KORVANA_CALL_DEADLINE_MS");
        QCOMPARE(gravadas(), QStringList({"ana.png"}));
    }

    // A photo prefix that is no web address fetches nothing.
    void prefixNotHttp()
    {
        QSignalSpy fim(&*cache, &CacheFotosColaboradores::passeioTerminado);
        cache->pblBaixaFotos(colaboradores({"ana.png"}), QUrl::fromLocalFile(servidor.path() + "/").toString());
        QTRY_COMPARE(fim.size(), 1);
        QCOMPARE(gravadas(), QStringList());
    }

    void plainNames_data()
    {
        QTest::addColumn<QString>("foto");
        QTest::addColumn<bool>("valido");
        QTest::newRow("name") << "ana.png" << true;
        QTest::newRow("blank inside") << "ana souza.jpg" << true;
        QTest::newRow("dots inside") << "a..b.png" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("leading dot") << ".ana.png" << false;
        QTest::newRow("up") << "../x" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "a\\b" << false;
    }
    void plainNames()
    {
        QFETCH(QString, foto);
        QFETCH(bool, valido);
        QCOMPARE(CacheFotosColaboradores::nomeValido(foto), valido);
        QCOMPARE(CacheFotosColaboradores::arquivo(foto).isEmpty(), !valido);
    }
};

QTEST_MAIN(TestFotos)
#include "tst_fotos.moc"
