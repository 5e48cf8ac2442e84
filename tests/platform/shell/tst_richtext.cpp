#include "comum/Html.h"
#include "platform/shell/RichLabel.h"
#include "platform/wire/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextList>
#include <QtTest/QtTest>

using platform::RichLabel;
using platform::RichText;
using platform::RichTextDocument;

namespace {

// A document that counts the resources its layout asks for.
class CountingDocument : public RichTextDocument
{
public:
    int requests = 0;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        ++requests;
        return RichTextDocument::loadResource(type, name);
    }
};

QList<QTextFragment> fragments(const QTextDocument &document)
{
    QList<QTextFragment> all;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            all << it.fragment();
    }
    return all;
}

QTextCharFormat formatOf(const QTextDocument &document, const QString &text)
{
    for (const QTextFragment &fragment : fragments(document)) {
        if (fragment.text() == text)
            return fragment.charFormat();
    }
    qWarning() << "no fragment" << text;
    return {};
}

// The middle of the first character of a text in a laid-out document.
QPoint pointOf(const QTextDocument &document, const QString &text)
{
    const int position = document.find(text).selectionStart();
    const QTextBlock block = document.findBlock(position);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
    return (origin + QPointF(line.cursorToX(position - block.position()) + 2, line.y() + line.height() / 2)).toPoint();
}

} // namespace

class TestRichText : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheSubsetAndDropsTheRest_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("sanitised");

        // What the suite itself writes comes out unchanged.
        const QString link = "<font color='#004EFF'><a href='http://www.korvana.com.br/a?b=1' target='_blank'>"
                             "<u>Clique aqui neste link!</u></a></font><br>";
        QTest::newRow("editor link") << link << link;
        const QString chat = "<font color='#808080'>10:15</font> <font color='#000000'><b>Ana:</b></font> "
                             "oi &lt;3 &amp;#65;<br>";
        QTest::newRow("chat line") << chat << chat;
        const QString highlight = "<font color='#FF0000' size='14'><b><u>Ação</u></b></font>";
        QTest::newRow("search highlight") << highlight << highlight;
        QTest::newRow("line ends break lines") << "a\r\nb\rc\nd&#13;e"
                                               << "a<br>b<br>c<br>d<br>e";
        QTest::newRow("escaped breaks stay text") << "a&lt;br&gt;b"
                                                  << "a&lt;br&gt;b";

        // A text field's export.
        QTest::newRow("text field export")
            << "<TEXTFORMAT LEADING=\"2\"><P ALIGN=\"CENTER\"><FONT FACE=\"Verdana\" SIZE=\"12\" COLOR=\"#333333\" "
               "LETTERSPACING=\"0\" KERNING=\"0\">Olá <B>mundo</B> <A HREF=\"https://x.org/\" "
               "TARGET=\"_blank\">x</A></FONT></P></TEXTFORMAT>"
            << "<p align='center'><font color='#333333' size='12' face='Verdana'>Olá <b>mundo</b> "
               "<a href='https://x.org/' target='_blank'>x</a></font></p>";
        QTest::newRow("items become one list") << "<LI>um</LI> <LI>dois</LI>fim<li>três"
                                               << "<ul><li>um</li><li>dois</li></ul>fim<ul><li>três</li></ul>";
        QTest::newRow("item ends a paragraph") << "<p>x<li>a</li></p>y"
                                               << "<p>x</p><ul><li>a</li></ul>y";
        QTest::newRow("lists written are read") << "<ul><li>a<ul><li>b</li></ul></li></ul><ol><li>c</ol>"
                                                << "<ul><li>a</li><li>b</li><li>c</li></ul>";
        QTest::newRow("paragraphs") << "<p>a<p align=Right>b</p>c<p align=middle>d<P/>e"
                                    << "<p>a</p><p align='right'>b</p>c<p>d</p><p>e</p>";

        // References.
        QTest::newRow("references")
            << "&amp; &eacute;&#233;&#xE9;&#XE9 &euro;&#150;&nbsp;&quot;&apos; &bogus; &amp &# &#x; ;"
            << "&amp; éééé €–\u00A0&quot;&apos; &amp;bogus; &amp;amp &amp;# &amp;#x; ;";
        QTest::newRow("bad numbers") << "&#0;&#xD800;&#x110000;&#99999999999;&#1;"
                                     << "\uFFFD\uFFFD\uFFFD\uFFFD";
        QTest::newRow("control characters") << QString("a\x01"
                                                       "b\x7f"
                                                       "c\t")
                + QChar(0x85) + QChar(0xD800)
                + "d" << QString("abc\t\uFFFDd");
        QTest::newRow("quotes in text") << "it's \"so\""
                                        << "it&apos;s &quot;so&quot;";

        // Hostile.
        QTest::newRow("file image") << "<img src=\"file:///etc/passwd\">x"
                                    << "x";
        QTest::newRow("qrc image") << "<IMG SRC='qrc:/icons/svg/arrow.svg'/>"
                                   << "";
        QTest::newRow("javascript link") << "<a href=\"javascript:alert(1)\">x</a>"
                                         << "x";
        QTest::newRow("encoded javascript") << "<a href=\"JaVa&#115;cript:alert(1)\">x</a>"
                                            << "x";
        QTest::newRow("hex encoded javascript") << "<a href=' &#x6A;avascript:x'>x</a>"
                                                << "x";
        QTest::newRow("split javascript") << "<a href=\"java\tscr\nipt:x\">x</a>"
                                          << "x";
        QTest::newRow("other schemes") << "<a href='file:///etc'>a</a><a href='data:text/html,x'>b</a>"
                                          "<a href='ftp://x/'>c</a><a href='/x'>d</a><a href='//x.org'>e</a>"
                                       << "abcde";
        QTest::newRow("link cleaned") << "<a href='  HTTP://Ex.com/a?b=1&amp;c=2  ' onclick='x()' target=_top>x</a>"
                                      << "<a href='HTTP://Ex.com/a?b=1&c=2'>x</a>";
        QTest::newRow("ampersand that would read as a reference") << "<a href='http://x/?a=&amp;amp;'>x</a>"
                                                                  << "<a href=\"http://x/?a=&amp;amp;\">x</a>";
        QTest::newRow("mailto") << "<a href=mailto:ana@x.org target=_BLANK>Ana</a>"
                                << "<a href='mailto:ana@x.org' target='_blank'>Ana</a>";
        QTest::newRow("quote in address") << "<a href=\"http://x/it's>\">l</a>"
                                          << "<a href=\"http://x/it's&gt;\">l</a>";
        QTest::newRow("links do not nest") << "<a href='http://a'>x<a href='http://b'>y</a>z</a>"
                                           << "<a href='http://a'>x</a><a href='http://b'>y</a>z";
        QTest::newRow("refused link inside a link") << "<a href='http://a'>x<a href='javascript:y'>y</a>z"
                                                    << "<a href='http://a'>x</a>yz";
        QTest::newRow("font values checked")
            << "<font color=\"red\" size=\"+2\" face=\"Arial, sans-serif\" style=\"background:url(x)\">a</font>"
               "<font color=\"expression(x)\" size=\"999\" face=\"x'y\">b</font><font color=#zzzzzz size=-1>c</font>"
               "<font color=' #00ff00 ' size=0 face=''>d</font>"
            << "<font color='red' size='+2' face='Arial, sans-serif'>a</font>b<font size='-1'>c</font>"
               "<font color='#00ff00'>d</font>";
        QTest::newRow("refused font keeps the ends paired") << "<font color='#FF0000'>a<font bogus=1>b</font>c</font>d"
                                                            << "<font color='#FF0000'>abc</font>d";
        QTest::newRow("script") << "a<script>alert(\"<b>x</b>\")</script>b<SCRIPT type=x>y</script >c"
                                << "abc";
        QTest::newRow("other end tags inside a script") << "a<script>x = '</strong>';</script>b<style></title>"
                                                           "</style>c"
                                                        << "abc";
        QTest::newRow("unclosed script") << "a<script>b<b>c"
                                         << "a";
        QTest::newRow("content not shown") << "<style>p{}</style><title>t</title><textarea><b>x</textarea>"
                                              "<iframe src=x>i</iframe>s<scriptx>ok</scriptx>"
                                           << "sok";
        QTest::newRow("comments") << "a<!-- <b>x</b> -->b<!-->c<!--->d<!DOCTYPE html>e<?xml x?>f"
                                  << "abcdef";
        QTest::newRow("unclosed comment") << "a<!-- b"
                                          << "a";
        QTest::newRow("cdata is text") << "<![CDATA[<b>x</b>]]>y"
                                       << "&lt;b&gt;x&lt;/b&gt;y";
        QTest::newRow("stray signs") << "a < b > c <3 </ 3> <"
                                     << "a &lt; b &gt; c &lt;3 &lt;/ 3&gt; &lt;";
        QTest::newRow("unclosed tag takes the rest") << "a <b class='x"
                                                     << "a ";
        QTest::newRow("unclosed quote takes the rest") << "<a href=\"http://x>link</a> rest"
                                                       << "";
        QTest::newRow("sign inside quotes") << "<font face=\"a>b\" color='#ABCDEF'>x</font>"
                                            << "<font color='#ABCDEF'>x</font>";
        QTest::newRow("unclosed and misnested") << "<b><i>x</b>y</i><u>z"
                                                << "<b><i>x</i></b>y<u>z</u>";
        QTest::newRow("stray ends") << "</b>x</font></p></li></a>"
                                    << "x";
        QTest::newRow("case and breaks") << "<B>x</B><I>y</I><U>z</U><br/><BR />a</br>"
                                         << "<b>x</b><i>y</i><u>z</u><br><br>a<br>";
        QTest::newRow("other tags dropped") << "<span style='x'>a</span><div>b</div><em>c</em><table><td>d"
                                            << "abcd";
        QTest::newRow("deep nesting") << QString("<b>").repeated(40) + "x" + QString("</b>").repeated(40) + "y"
                                      << QString("<b>").repeated(RichText::MaxDepth) + "x"
                + QString("</b>").repeated(RichText::MaxDepth) + "y";
    }

    void keepsTheSubsetAndDropsTheRest()
    {
        QFETCH(QString, html);
        QFETCH(QString, sanitised);
        QCOMPARE(RichText::sanitise(html), sanitised);
        QCOMPARE(RichText::sanitise(sanitised), sanitised);
    }

    void typedTextComesOutAsItWasWritten_data()
    {
        QTest::addColumn<QString>("rich");
        QTest::newRow("signs and markers")
            << comum::Html::cutTagsAndPutMyTags("1 < 2 [n]negrito[/n] [s]sub[/s] [i]it[/i] [fc:FF0000:fc]cor[/f]\rfim");
        QTest::newRow("quotes") << comum::Html::cutTagsAndPutMyTags("it's \"x\" &amp;");
        QTest::newRow("link") << comum::Html::cutTagsAndPutMyTags("veja [Link]http://www.x.com.br/?a=1&b=2[/Link]");
        QTest::newRow("disarmed reference") << comum::Html::desabilitarTags("<b> &#65; &#;");
    }

    void typedTextComesOutAsItWasWritten()
    {
        QFETCH(QString, rich);
        QCOMPARE(RichText::sanitise(rich), rich);
    }

    void linkAddresses_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("address");
        QTest::newRow("http") << "http://x.org/a"
                              << "http://x.org/a";
        QTest::newRow("trimmed") << " \n https://x.org/\tb \x01"
                                 << "https://x.org/b";
        QTest::newRow("references") << "http://x.org/?a=1&amp;b=2"
                                    << "http://x.org/?a=1&b=2";
        QTest::newRow("mailto in capitals") << "MAILTO:ana@x.org"
                                            << "MAILTO:ana@x.org";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("encoded javascript") << "JaVa&#115;cript:alert(1)"
                                            << "";
        QTest::newRow("vbscript") << "vbscript:x"
                                  << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("qrc") << "qrc:/x.png"
                             << "";
        QTest::newRow("relative") << "x/y.html"
                                  << "";
        QTest::newRow("scheme relative") << "//x.org"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no valid address") << "http://[::1/x"
                                          << "";
    }

    void linkAddresses()
    {
        QFETCH(QString, href);
        QFETCH(QString, address);
        QCOMPARE(RichText::linkAddress(href), address);
    }

    // Inputs built to make a careless parser rescan or a careless writer repeat itself.
    void hostileInputsCostLinearTime_data()
    {
        QTest::addColumn<QString>("html");
        const int n = 100000;
        QTest::newRow("open tags") << QString("<a <b ").repeated(n);
        QTest::newRow("nesting") << QString("<b><i><font color=red>").repeated(n);
        QTest::newRow("misnesting") << QString("<b><i>x</b>").repeated(n);
        QTest::newRow("items") << QString("<li>\r").repeated(n);
        QTest::newRow("script ends") << "<script>" + QString("</scrip</s").repeated(n);
        QTest::newRow("comment starts") << QString("<!-").repeated(n);
        QTest::newRow("references") << QString("&#x").repeated(n) + QString("&aacute").repeated(n);
        QTest::newRow("quotes") << QString("<a href='").repeated(n);
        QTest::newRow("signs") << QString("<>'\"&").repeated(n);
    }

    void hostileInputsCostLinearTime()
    {
        QFETCH(QString, html);
        QElapsedTimer timer;
        timer.start();
        const QString sanitised = RichText::sanitise(html);
        // Quadratic work on these would take minutes.
        QCOMPARE_LT(timer.elapsed(), 10000);
        QCOMPARE_LE(sanitised.size(), 8 * html.size());
        QCOMPARE(RichText::sanitise(sanitised), sanitised);
    }

    void imagesLoadNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("file url") << "file";
        QTest::newRow("path") << "path";
        QTest::newRow("resource") << ":/qt-project.org/qmessagebox/images/qtlogo-64.png";
    }

    void imagesLoadNothing()
    {
        QFETCH(QString, source);
        QTemporaryDir folder;
        QImage picture(60, 90, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder.filePath("p.png")));
        if (source == "file")
            source = QUrl::fromLocalFile(folder.filePath("p.png")).toString();
        else if (source == "path")
            source = folder.filePath("p.png");
        const QString html = "x<img src=\"" + source + "\">";

        // The picture is there to be loaded: a plain document shows it.
        QTextDocument plain;
        plain.setHtml(html);
        QCOMPARE_GE(plain.size().height(), 60);

        RichLabel label;
        label.setText(html);
        label.resize(200, 200);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.grab();
        QCOMPARE(label.text(), "x");
        for (const QTextFragment &fragment : fragments(label.document()))
            QVERIFY(!fragment.charFormat().isImageFormat());
        QCOMPARE_LT(label.sizeHint().height(), 60);

        // Nor does the document load one that reaches it unsanitised: it asks for nothing and shows nothing.
        CountingDocument document;
        document.setHtml(html);
        QImage canvas(200, 200, QImage::Format_RGB32);
        QPainter painter(&canvas);
        document.drawContents(&painter);
        QCOMPARE(document.requests, 0);
        QCOMPARE_LT(document.size().height(), 60);
        QVERIFY(!document.resource(QTextDocument::ImageResource, QUrl(source)).isValid());
        QCOMPARE(document.requests, 1);
    }

    void showsTheSubsetAsATextFieldDoes()
    {
        RichLabel label;
        label.setText("Texto <b>negrito</b> <i>it</i> <u>sub</u> <font color='#00FF00' size='20' face='Courier'>"
                      "verde</font><font size='12'>doze<font size='+3'>quinze</font></font>"
                      "<p align='right'>direita</p><li>item</li>fim");
        const QTextDocument &document = label.document();
        QCOMPARE(formatOf(document, "negrito").fontWeight(), int(QFont::Bold));
        QCOMPARE(formatOf(document, "Texto ").fontWeight(), int(QFont::Normal));
        QVERIFY(formatOf(document, "it").fontItalic());
        QVERIFY(formatOf(document, "sub").fontUnderline());
        const QTextCharFormat verde = formatOf(document, "verde");
        QCOMPARE(verde.foreground().color(), QColor(0x00, 0xFF, 0x00));
        QCOMPARE(verde.font().pixelSize(), 20);
        QCOMPARE(verde.fontFamilies().toStringList(), QStringList{"Courier"});
        QCOMPARE(formatOf(document, "doze").font().pixelSize(), 12);
        QCOMPARE(formatOf(document, "quinze").font().pixelSize(), 15);

        const QTextBlock right = document.find("direita").block();
        QCOMPARE(right.blockFormat().alignment(), Qt::AlignRight);
        QCOMPARE(right.blockFormat().topMargin(), 0);
        const QTextBlock item = document.find("item").block();
        QVERIFY(item.textList());
        QCOMPARE(item.textList()->format().style(), QTextListFormat::ListDisc);
        const QTextBlock last = document.find("fim").block();
        QVERIFY(!last.textList());
        QCOMPARE(last.text(), "fim");

        // Wrapped to its width.
        QCOMPARE_GT(label.heightForWidth(40), label.heightForWidth(2000));
    }

    // Links that reach the document past the sanitiser are checked again where they would be opened, as they
    // stand.
    void aDocumentOpensOnlyCheckedAddresses_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("address");
        QTest::newRow("http") << "http://x.org/?a=1&amp;amp;b"
                              << "http://x.org/?a=1&amp;b";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("blanks around") << " http://x.org/"
                                       << "";
    }
    void aDocumentOpensOnlyCheckedAddresses()
    {
        QFETCH(QString, href);
        QFETCH(QString, address);
        RichTextDocument document;
        document.setHtml("<a href=\"" + href + "\">link</a>");
        document.setTextWidth(400);
        QCOMPARE(document.linkAt(pointOf(document, "link")), address.isEmpty() ? QUrl() : QUrl(address));
    }

    void aTapOnALinkIsToldNotFollowed()
    {
        RichLabel label;
        label.setText("<font color='#004EFF'><a href='http://example.com/x' target='_blank'><u>clique</u></a></font> "
                      "depois <a href=\"javascript:alert(1)\">perigo</a>");
        label.resize(400, 100);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy activated(&label, &RichLabel::linkActivated);
        const QTextDocument &document = label.document();

        // The link has the colour around it, as the suite writes links.
        QCOMPARE(formatOf(document, "clique").foreground().color(), QColor(0x00, 0x4E, 0xFF));
        QVERIFY(formatOf(document, "clique").isAnchor());
        QVERIFY(!formatOf(document, " depois perigo").isAnchor());

        QTest::mouseClick(&label, Qt::LeftButton, {}, pointOf(document, "perigo"));
        QTest::mouseClick(&label, Qt::LeftButton, {}, pointOf(document, "depois"));
        QTest::mousePress(&label, Qt::LeftButton, {}, pointOf(document, "clique"));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, pointOf(document, "depois"));
        QCOMPARE(activated.size(), 0);

        QTest::mouseClick(&label, Qt::LeftButton, {}, pointOf(document, "clique"));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().toUrl(), QUrl("http://example.com/x"));

        // The address opened is the one the link holds, its references read once: "&amp;amp;" is "&amp;", and
        // "&amp;#106;" stays "&#106;".
        label.setText("<a href='http://example.com/?q=a&amp;amp;b&amp;#106;'>outro</a>");
        QTest::mouseClick(&label, Qt::LeftButton, {}, pointOf(document, "outro"));
        QCOMPARE(activated.size(), 2);
        QCOMPARE(activated.last().first().toUrl(), QUrl("http://example.com/?q=a&amp;b&#106;"));
    }
};

QTEST_MAIN(TestRichText)
#include "tst_richtext.moc"
