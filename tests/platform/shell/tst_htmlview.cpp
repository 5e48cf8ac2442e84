#include "platform/shell/HtmlDocument.h"
#include "platform/shell/HtmlView.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest/QtTest>

using platform::HtmlDocument;
using platform::HtmlView;

namespace {

// A 2 x 2 red PNG as a data: address.
QString pixel()
{
    QImage imagem(2, 2, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

struct Fragmento
{
    QString texto;
    QString href;
    QString imagem; // the image's address, "" for text
    int posicao;
};

QList<Fragmento> fragmentos(const QTextDocument &doc)
{
    QList<Fragmento> todos;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat formato = f.charFormat();
            todos.append({f.text(), formato.isAnchor() ? formato.anchorHref() : QString(),
                          formato.isImageFormat() ? formato.toImageFormat().name() : QString(), f.position()});
        }
    }
    return todos;
}

// The view's document, loading what it asks for as the view would.
class Pedidos : public HtmlDocument
{
public:
    QList<QUrl> pedidos;
    QList<QVariant> respostas;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        pedidos.append(name);
        respostas.append(HtmlDocument::loadResource(type, name));
        return respostas.constLast();
    }
};

} // namespace

// The HTML view of server pages: what a hostile page can do (nothing), and what its links do.
class TestHtmlView : public QObject
{
    Q_OBJECT

private slots:
    // Each page holds one thing a page must not do; the document keeps the page's text and drops the rest: no
    // script text, no live link but http, https and the page's own anchors, no picture but data: ones, and nothing
    // fetched but those pictures.
    void hostilePages_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("visivel"); // text the page still shows
        QTest::addColumn<QStringList>("escondido"); // text that must not show
        QTest::addColumn<QStringList>("links"); // the live links, in order
        QTest::addColumn<int>("imagens"); // pictures left in the page

        QTest::newRow("script") << "<p>antes<script>document.write('SCRIPT')</script>depois</p>"
                                << "antesdepois" << QStringList{"SCRIPT", "document"} << QStringList{} << 0;
        QTest::newRow("script in the head, with a title")
            << "<html><head><title>TITULO</title><script>alert('X')</script></head><body>corpo</body></html>"
            << "corpo" << QStringList{"TITULO", "alert"} << QStringList{} << 0;
        QTest::newRow("javascript: link") << "<a href='javascript:alert(1)'>clique</a>"
                                          << "clique" << QStringList{} << QStringList{} << 0;
        QTest::newRow("disguised javascript: link") << "<a href=' JaVa&#115;cript:alert(1)'>clique</a>"
                                                    << "clique" << QStringList{} << QStringList{} << 0;
        QTest::newRow("file: and relative links") << "<a href='file:///etc/passwd'>a</a><a href='../x.html'>b</a>"
                                                  << "ab" << QStringList{} << QStringList{} << 0;
        QTest::newRow("external and anchor links kept")
            << "<a href='https://acme.example/x'>web</a> <a href='#fim'>fim</a> <a href='mailto:a@b.c'>mail</a>"
            << "web fim mail" << QStringList{} << QStringList{"https://acme.example/x", "#fim"} << 0;
        QTest::newRow("file: image") << "<p>x<img src='file:///etc/passwd'>y</p>" << "xy" << QStringList{}
                                     << QStringList{} << 0;
        QTest::newRow("qrc: and relative images")
            << "<img src='qrc:/korvana/imagens/imgNovoo.svg'><img src='foto.png'>" << "" << QStringList{}
            << QStringList{} << 0;
        QTest::newRow("remote image") << "<img src='https://tracker.example/p.gif'>" << "" << QStringList{}
                                      << QStringList{} << 0;
        QTest::newRow("data: image shows") << "<img src='" + pixel() + "'>" << "\uFFFC" << QStringList{}
                                           << QStringList{} << 1;
        QTest::newRow("style sheet and backgrounds")
            << "<style>p { background-image: url(file:///etc/x.png) }</style>"
               "<table background='http://evil.example/b.png'><tr><td>celula</td></tr></table><p>texto</p>"
            << "celula" << QStringList{} << QStringList{} << 0;
        QTest::newRow("event attributes, refresh, frames and forms")
            << "<html><head><meta http-equiv='refresh' content='0; url=file:///etc/passwd'>"
               "<link rel='stylesheet' href='file:///etc/x.css'><style>@import url(http://evil.example/x.css);</style>"
               "</head><body onload='alert(1)'><p onclick='alert(2)' onmouseover='alert(3)'>texto</p>"
               "<iframe src='http://evil.example/'></iframe><object data='file:///etc/passwd'></object>"
               "<form action='http://evil.example/'><input name='x'></form></body></html>"
            << "texto" << QStringList{"alert", "passwd"} << QStringList{} << 0;
        const auto tabelas = [](int n) {
            return QString("<table><tr><td>").repeated(n) + "FUNDO" + QString("</td></tr></table>").repeated(n);
        };
        QTest::newRow("tables nested ten deep show") << "<p>antes</p>" + tabelas(10) << "FUNDO" << QStringList{}
                                                     << QStringList{} << 0;
        QTest::newRow("tables nested deeper do not")
            << "<!-- <table></table> --><p>antes</p><TABLE><tr><td>" + tabelas(10) + "</td></tr></table>" << ""
            << QStringList{"FUNDO", "antes"} << QStringList{} << 0;
    }
    void hostilePages()
    {
        QFETCH(QString, html);
        QFETCH(QString, visivel);
        QFETCH(QStringList, escondido);
        QFETCH(QStringList, links);
        QFETCH(int, imagens);

        HtmlView view;
        auto *doc = new Pedidos;
        doc->setParent(&view);
        view.setDocument(doc);
        doc->setPage(html);
        view.resize(320, 480);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        doc->documentLayout()->documentSize(); // lays the pictures out
        view.viewport()->repaint();

        const QString texto = doc->toPlainText();
        QVERIFY2(texto.contains(visivel), qPrintable(texto));
        for (const QString &nao : escondido)
            QVERIFY2(!texto.contains(nao), qPrintable(texto));
        QStringList vivos;
        int figuras = 0;
        for (const Fragmento &f : fragmentos(*doc)) {
            if (!f.href.isEmpty())
                vivos << f.href;
            if (!f.imagem.isEmpty()) {
                QVERIFY2(f.imagem.startsWith("data:"), qPrintable(f.imagem));
                ++figuras;
            }
        }
        QCOMPARE(vivos, links);
        QCOMPARE(figuras, imagens);
        // What the page asked for got nothing, but its data: pictures.
        for (qsizetype i = 0; i < doc->pedidos.size(); ++i)
            QCOMPARE(doc->respostas.at(i).isValid(), doc->pedidos.at(i).scheme() == "data");
        QVERIFY(view.source().isEmpty());
    }

    // A picture named by a path or a file: address is never read from the device, neither while the page is laid out
    // nor when it is drawn (the toolkit's own picture loading would read a file its loader refused).
    void localPicturesAreNotRead_data()
    {
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("tamanho");
        QTest::newRow("absolute path") << "$DIR/segredo.png" << "";
        QTest::newRow("absolute path, sized") << "$DIR/segredo.png" << " width=10 height=10";
        QTest::newRow("file: address") << "file://$DIR/segredo.png" << "";
        QTest::newRow("relative path") << "segredo.png" << "";
        QTest::newRow("background") << "" << "";
    }
    void localPicturesAreNotRead()
    {
        QFETCH(QString, src);
        QFETCH(QString, tamanho);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        QImage segredo(4, 4, QImage::Format_RGB32);
        segredo.fill(Qt::blue);
        const QString arquivo = pasta.filePath("segredo.png");
        QVERIFY(segredo.save(arquivo, "PNG"));
        const QString antes = QDir::currentPath();
        QDir::setCurrent(pasta.path());
        const auto volta = qScopeGuard([&antes] { QDir::setCurrent(antes); });
        src.replace("$DIR", pasta.path());
        const QString html = src.isEmpty()
            ? "<table background='" + arquivo + "'><tr><td background='segredo.png'>x</td></tr></table>"
            : "<p>a<img src='" + src + "'" + tamanho + ">b</p><p><img src='" + pixel() + "'></p>";

        // Nor does an application-wide provider of resources answer for the page.
        QTextDocument::setDefaultResourceProvider([](const QUrl &) { return QVariant(QImage(4, 4, QImage::Format_RGB32)); });
        const auto semProvedor = qScopeGuard([] { QTextDocument::setDefaultResourceProvider({}); });
        HtmlView view;
        view.resize(320, 480);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setPage(html);
        view.document()->documentLayout()->documentSize();
        view.viewport()->repaint();
        // Whatever was read of a file stays cached in the document under its name.
        for (const QUrl &nome : {QUrl(src), QUrl::fromLocalFile(arquivo), QUrl(arquivo), QUrl("segredo.png")})
            QVERIFY2(!view.document()->resource(QTextDocument::ImageResource, nome).isValid(), qPrintable(nome.toString()));
    }

    // Which links do what; and the loader answers pictures of data: addresses only.
    void linkActionsAndLoads_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<int>("acao");
        QTest::newRow("anchor") << "#fim" << int(HtmlDocument::LinkAction::Scroll);
        QTest::newRow("bare #") << "#" << int(HtmlDocument::LinkAction::Ignore);
        QTest::newRow("https") << "https://acme.example" << int(HtmlDocument::LinkAction::Open);
        QTest::newRow("http, blanks around") << "  http://acme.example/a " << int(HtmlDocument::LinkAction::Open);
        QTest::newRow("mailto") << "mailto:a@b.c" << int(HtmlDocument::LinkAction::Ignore);
        QTest::newRow("javascript") << "javascript:void(0)" << int(HtmlDocument::LinkAction::Ignore);
        QTest::newRow("tab-split javascript") << "java\tscript:x" << int(HtmlDocument::LinkAction::Ignore);
        QTest::newRow("file") << "file:///etc/passwd" << int(HtmlDocument::LinkAction::Ignore);
        QTest::newRow("relative") << "pagina.html" << int(HtmlDocument::LinkAction::Ignore);
        QTest::newRow("data") << "data:text/html,<script>x</script>" << int(HtmlDocument::LinkAction::Ignore);
    }
    void linkActionsAndLoads()
    {
        QFETCH(QString, href);
        QFETCH(int, acao);
        QCOMPARE(int(HtmlDocument::linkAction(href)), acao);
        QVERIFY(HtmlDocument::dataImage(QUrl(pixel())).size() == QSize(2, 2));
        QVERIFY(HtmlDocument::dataImage(QUrl("data:text/plain;base64,aGVsbG8=")).isNull());
        QVERIFY(HtmlDocument::dataImage(QUrl("file:///etc/passwd")).isNull());
        // A small file that decodes into a huge picture is not decoded.
        QImage enorme(4100, 4100, QImage::Format_Mono);
        enorme.fill(0);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(enorme.save(&buffer, "PNG"));
        QVERIFY(bytes.size() < 100000);
        QVERIFY(HtmlDocument::dataImage(QUrl("data:image/png;base64," + QString::fromLatin1(bytes.toBase64()))).isNull());
    }

    // A tap on a web link hands it to the caller and the page stays; an anchor link scrolls; the view loads no
    // address it is told to go to.
    void tappingLinks()
    {
        HtmlView view;
        QString html = "<p><a href='https://acme.example/doc'>web</a> <a href='#fim'>fim</a> "
                       "<a href='javascript:alert(1)'>js</a></p>";
        for (int i = 0; i < 80; ++i)
            html += "<p>linha</p>";
        html += "<p><a name='fim'></a>final</p>";
        view.setPage(html);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy abertos(&view, &HtmlView::linkActivated);
        const QString antes = view.toHtml();

        const auto toca = [&view](const QString &texto) {
            const QTextCursor achado = view.document()->find(texto);
            QVERIFY(!achado.isNull());
            QTextCursor meio(view.document());
            meio.setPosition(achado.selectionStart() + 1);
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cursorRect(meio).center());
        };
        toca("web");
        QCOMPARE(abertos.size(), 1);
        QCOMPARE(abertos.at(0).at(0).toUrl(), QUrl("https://acme.example/doc"));
        toca("js");
        QCOMPARE(abertos.size(), 1);
        // A dead link does not look like one.
        const QTextCursor morto = view.document()->find("js");
        QTextCursor dentro(view.document());
        dentro.setPosition(morto.selectionStart() + 1);
        QVERIFY(!dentro.charFormat().fontUnderline());
        QVERIFY(!dentro.charFormat().hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(view.toHtml(), antes);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        toca("fim");
        QTRY_VERIFY(view.verticalScrollBar()->value() > 0);
        QCOMPARE(abertos.size(), 1);

        view.setSource(QUrl("file:///etc/hostname"));
        QCOMPARE(view.toHtml(), antes);
        // A new page shows from its top.
        view.setPage(html);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(TestHtmlView)
#include "tst_htmlview.moc"
