/*
 * Checks the catalogue of named pictures and the rule that turns a file's address into that of its
 * thumbnail. The catalogue is walked entry by entry, so that the lookup by name, the SVG behind
 * the path, the natural size and the drawn pixels are held against each other. Names that stand
 * for no picture must give a null image that can still be asked for its size and pixmap. The test
 * functions share no state and can run in any order.
 */
#include "comum/Imagens.h"

#include <QSet>
#include <QSvgRenderer>
#include <QtTest/QtTest>

using comum::Imagem;
using comum::Imagens;

namespace {

// Stops at the first pixel that is not fully transparent. An image without pixels never enters the
// loops and counts as invisible.
bool hasVisiblePixels(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0)
                return true;
        }
    }
    return false;
}

} // namespace

class TestImagens : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryResolvesToAPicture()
    {
        // The number is pinned: a picture added to or taken from the catalogue has to change it
        // here too.
        QCOMPARE(Imagens::entradas().size(), std::size_t(83));
        QSet<QString> nomes;
        for (const Imagem &entrada : Imagens::entradas()) {
            const QString nome = entrada.nome();
            // Tested before the insert, so a second entry of the same name fails here and is named
            // in the message.
            QVERIFY2(!nomes.contains(nome), qPrintable(nome));
            nomes.insert(nome);
            QCOMPARE(Imagens::img(nome), entrada);
            QVERIFY2(QSvgRenderer(entrada.caminho()).isValid(), qPrintable(nome));
            QVERIFY2(!entrada.tamanho().isEmpty(), qPrintable(nome));
            const QPixmap natural = entrada.pixmap();
            QCOMPARE(natural.size(), entrada.tamanho());
            // An SVG can parse and have a size and still draw nothing, which the checks above
            // would let through.
            QVERIFY2(hasVisiblePixels(natural.toImage()), qPrintable(nome));
            QCOMPARE(entrada.pixmap(QSize(20, 20)).size(), QSize(20, 20));
        }
        QCOMPARE(Imagens::img("imgCorreios"), Imagens::imgCorreios);
        QCOMPARE(Imagens::img("imgAlertaErro").caminho(), QString(":/comum/imagens/imgAlertaErro.svg"));
    }

    void otherNamesGiveNoImage_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("unknown") << "imgNaoExiste";
        QTest::newRow("empty") << "";
        QTest::newRow("other letter case") << "IMGCORREIOS";
        // This row and the two after it use names of other members of the class, which the lookup
        // must not take for pictures.
        QTest::newRow("extension list") << "extensoesThumb";
        QTest::newRow("operation") << "getUrlThumb";
        QTest::newRow("lookup") << "img";
    }

    void otherNamesGiveNoImage()
    {
        QFETCH(QString, nome);
        const Imagem nenhuma = Imagens::img(nome);
        QVERIFY(nenhuma.isNull());
        QVERIFY(nenhuma.pixmap(QSize(16, 16)).isNull());
        QVERIFY(nenhuma.tamanho().isEmpty());
    }

    void extensionLists()
    {
        QCOMPARE(Imagens::extensoesThumb, QStringList({"jpg", "jpeg", "jpe", "gif", "png"}));
        QCOMPARE(Imagens::extensoesImagens, QStringList({"jpg", "jpeg", "jpe", "gif", "png", "bmp", "tif", "tiff"}));
    }

    void getUrlThumb_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("thumb");
        QTest::newRow("capital JPG in a folder") << "fotos/Viagem.JPG"
                                                 << "fotos/Viagem_thumb.jpg";
        QTest::newRow("two dots") << "relatorio.final.png"
                                  << "relatorio.final_thumb.png";
        QTest::newRow("address") << "http://host/Arquivos/Foto.Jpeg"
                                 << "http://host/Arquivos/Foto_thumb.jpeg";
        QTest::newRow("jpe and gif") << "a.jpe"
                                     << "a_thumb.jpe";
        QTest::newRow("dot only in the directory") << "pasta.v2/arquivo"
                                                   << "";
        QTest::newRow("no dot") << "arquivo"
                                << "";
        QTest::newRow("ends in a dot") << "foto."
                                       << "";
        // The extension is in extensoesImagens but not in extensoesThumb, so there is no thumbnail
        // address.
        QTest::newRow("picture without thumbnails") << "mapa.bmp"
                                                    << "";
        QTest::newRow("tif") << "scan.TIF"
                             << "";
        QTest::newRow("not a picture") << "contrato.pdf"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void getUrlThumb()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, thumb);
        const QString result = Imagens::getUrlThumb(arquivo);
        QCOMPARE(result, thumb);
        // QCOMPARE takes a null and an empty QString as equal, so this separate check is what
        // demands an empty, non-null text.
        QVERIFY(!result.isNull());
    }
};

QTEST_MAIN(TestImagens)
#include "tst_imagens.moc"
