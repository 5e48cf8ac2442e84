#include "comum/Imagens.h"
#include "comum/Sessao.h"
#include "comum/colaboradores/ImageAir.h"
#include "support/ValueTestUtils.h"
#include "testgateway/LoopbackHttpServer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtTest/QtTest>

using comum::Imagens;
using comum::colaboradores::ImageAir;
using platform::Value;
using testutil::HttpAnswer;
using testutil::HttpRequest;
using testutil::json;

// The photo control: a co-worker's photo fetched by user code from the sign-in's photo prefix, the unavailable
// picture in place of one that fails or that no bare name gives, and nothing fetched for hostile names.
class TestImageAir : public QObject
{
    Q_OBJECT

    QObject dono;
    comum::Sessao *sessao = nullptr;
    testutil::LoopbackHttpServer servidor;
    QStringList pedidos;
    QByteArray png;
    QByteArray enorme; // a real picture, far larger than any photo

    QString prefixo() const { return QStringLiteral("http://127.0.0.1:%1/p/").arg(servidor.port()); }

private slots:
    void initTestCase()
    {
        QFile arquivo(QStringLiteral(KORVANA_SOURCE_DIR "/tools/testgateway/demo/fotos/ana.png"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        png = arquivo.readAll();
        QImage grande(1800, 1800, QImage::Format_RGB32);
        grande.fill(Qt::gray);
        QBuffer saida(&enorme);
        saida.open(QIODevice::WriteOnly);
        QVERIFY(grande.save(&saida, "PNG", 100)); // stored without compression
        QVERIFY(enorme.size() > 9 * 1024 * 1024);
        servidor.setHandler([this](const HttpRequest &pedido) {
            pedidos << pedido.path;
            if (pedido.path == u"/p/min_ana.png" || pedido.path == u"/p/ana.png")
                return HttpAnswer{200, "image/png", png};
            if (pedido.path == u"/p/enorme.png")
                return HttpAnswer{200, "image/png", enorme};
            if (pedido.path == u"/p/estragada.png")
                return HttpAnswer{200, "image/png", "não é uma imagem"};
            return HttpAnswer{404, "text/plain", "nada"};
        });
        QVERIFY(servidor.listen());
    }
    void init()
    {
        pedidos.clear();
        sessao = new comum::Sessao(&dono);
        sessao->strCaminhoFotosPequenas = prefixo();
        Value colaboradores = Value::list();
        const std::pair<int, const char *> fotos[] = {{7, "ana.png"},     {8, "sumiu.png"},
                                                      {9, "estragada.png"}, {20, "../p/ana.png"},
                                                      {21, "a/b.png"},     {22, "http://elsewhere/x.png"},
                                                      {23, "file:x.png"},  {24, ".."}, {25, "enorme.png"}};
        for (const auto &[codigo, foto] : fotos)
            colaboradores.append(Value::record({{"codusuario", codigo}, {"foto", foto}}));
        sessao->aUserLogged = Value::record({{"colaboradores", colaboradores}});
    }
    void cleanup() { delete sessao; }

    // A photo that loads is shown and reported once.
    void loads()
    {
        ImageAir foto;
        foto.resize(40, 40);
        QSignalSpy pronto(&foto, &ImageAir::complete);
        QSignalSpy falhou(&foto, &ImageAir::ioError);
        foto.setFotoColaboradorMuitoPequena("7");
        QCOMPARE(foto.source(), prefixo() + "min_ana.png");
        QTRY_COMPARE(pronto.size(), 1);
        QCOMPARE(falhou.size(), 0);
        QCOMPARE(foto.pixmap().size(), QSize(96, 96));
        QCOMPARE(pedidos, QStringList{"/p/min_ana.png"});
        // Fitted to the control, the picture takes its size.
        foto.autoFit = true;
        QCOMPARE(foto.areaDaImagem(), QRect(0, 0, 40, 40));
    }

    void fails_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("not found") << "8";
        QTest::newRow("not a picture") << "9";
        QTest::newRow("a picture far too large") << "25";
    }
    // A photo that cannot be loaded ends with the small unavailable picture and one ioError.
    void fails()
    {
        QFETCH(QString, codigo);
        ImageAir foto;
        QSignalSpy falhou(&foto, &ImageAir::ioError);
        foto.setFotoColaboradorPequena(codigo);
        QTRY_COMPARE(falhou.size(), 1);
        QCOMPARE(foto.source(), Imagens::imgIndisponivelSmall.caminho());
        QVERIFY(!foto.pixmap().isNull());
        QTest::qWait(30);
        QCOMPARE(falhou.size(), 1);
    }

    void hostileNames_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("a folder up") << "20";
        QTest::newRow("a path") << "21";
        QTest::newRow("another host") << "22";
        QTest::newRow("a scheme") << "23";
        QTest::newRow("dot dot") << "24";
        QTest::newRow("not listed") << "99";
    }
    // A name that is no bare file name, or a user the profile does not list, fetches nothing and shows the
    // unavailable picture at once.
    void hostileNames()
    {
        QFETCH(QString, codigo);
        ImageAir foto;
        QSignalSpy pronto(&foto, &ImageAir::complete);
        foto.setFotoColaboradorPequena(codigo);
        QCOMPARE(foto.source(), Imagens::imgIndisponivelSmall.caminho());
        QCOMPARE(pronto.size(), 1);
        QVERIFY(!foto.carregando());
        QTest::qWait(30);
        QCOMPARE(pedidos, QStringList());
    }

    // An address that is no web address is not fetched; by address alone, a failure keeps no stand-in picture.
    void onlyWebAddresses()
    {
        ImageAir foto;
        QSignalSpy falhou(&foto, &ImageAir::ioError);
        foto.loadFromObject(Value::record({{"caminhoFoto", "file:///etc/hostname"}, {"nomeFoto", ""}}));
        QCOMPARE(falhou.size(), 1);
        QVERIFY(foto.pixmap().isNull());
        QVERIFY(!foto.carregando());
    }

    // A later load replaces one under way: only its picture, and its events, come.
    void aLaterLoadWins()
    {
        ImageAir foto;
        QSignalSpy pronto(&foto, &ImageAir::complete);
        QSignalSpy falhou(&foto, &ImageAir::ioError);
        foto.setFotoColaboradorPequena("8");
        foto.setFotoColaboradorPequena("7");
        QTRY_COMPARE(pronto.size(), 1);
        QTest::qWait(50);
        QCOMPARE(pronto.size(), 1);
        QCOMPARE(falhou.size(), 0);
        QCOMPARE(foto.source(), prefixo() + "ana.png");
    }

    // A control that goes away while its photo is on the way reports nothing more.
    void goneWhileLoading()
    {
        auto *foto = new ImageAir;
        int falhas = 0;
        connect(foto, &ImageAir::ioError, this, [&falhas] { ++falhas; });
        foto->setFotoColaboradorPequena("7");
        QVERIFY(foto->carregando());
        delete foto;
        QTest::qWait(30);
        QCOMPARE(falhas, 0);
    }
};

QTEST_MAIN(TestImageAir)
#include "tst_imageair.moc"
