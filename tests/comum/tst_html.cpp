#include "comum/Html.h"
#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest/QtTest>

using comum::Html;
using platform::Value;
using namespace Qt::StringLiterals;

namespace {

const QString Abre = u"<font color='#004EFF'><a href='"_s;
const QString Meio = u"' target='_blank'><u>"_s;
const QString Fecha = u"</u></a></font>"_s;

QString link(const QString &endereco, const QString &rotulo)
{
    return Abre + endereco + Meio + rotulo + Fecha;
}

QString destaque(const QString &trecho)
{
    return u"<font color='#FF0000' size='14'><b><u>"_s + trecho + u"</u></b></font>"_s;
}

// What a rich-text label shows of a text, and the link addresses it keeps.
struct Exibido
{
    QString texto;
    QStringList enderecos;
};

Exibido exibir(const QString &rico)
{
    QLabel rotulo;
    rotulo.setTextFormat(Qt::RichText);
    rotulo.setText(rico);
    rotulo.resize(800, 400);
    rotulo.grab();
    // The label lays out its rich text in a document of its own.
    const auto *documento = rotulo.findChild<QTextDocument *>();
    if (!documento)
        return {};
    Exibido exibido;
    exibido.texto = documento->toPlainText().replace(QChar::LineSeparator, u'\n');
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next()) {
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QString endereco = it.fragment().charFormat().anchorHref();
            if (!endereco.isEmpty() && !exibido.enderecos.contains(endereco))
                exibido.enderecos.append(endereco);
        }
    }
    return exibido;
}

} // namespace

class TestHtml : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<korvana::KorvanaMobile> m_app;

private slots:
    void init()
    {
        m_app = std::make_unique<korvana::KorvanaMobile>();
        Html::ocorrencias = 0;
    }

    void cleanup()
    {
        m_app.reset();
        comum::language::idioma = QString();
    }

    void cutTagsAndPutMyTags_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        const QString pt = u"pt_BR"_s;
        QTest::newRow("sign then bold") << pt << u"1<2 [n]sim[/n]"_s << u"1&lt;2 <b>sim</b>"_s;
        QTest::newRow("greater-than") << pt << u"<b>x</b>"_s << u"&lt;b&gt;x&lt;/b&gt;"_s;
        QTest::newRow("upper-case marker stays") << pt << u"[N]x[/N] [Fc:1:fc]"_s << u"[N]x[/N] [Fc:1'>"_s;
        QTest::newRow("lone closing of a colour") << pt << u":fc]"_s << u"'>"_s;
        QTest::newRow("unpaired markers") << pt << u"[/s][i]"_s << u"</u><i>"_s;
        QTest::newRow("colour and underline")
            << pt << u"[fc:FF0000:fc][s]a[/s][/f]"_s << u"<font color='#FF0000'><u>a</u></font>"_s;
        QTest::newRow("CR becomes a break, LF stays") << pt << u"a\rb\nc"_s << u"a<br>b\nc"_s;
        QTest::newRow("link") << pt << u"[Link]http://korvana.com/a[/Link]fim"_s
                              << link(u"http://korvana.com/a"_s, u"Clique aqui neste link!"_s) + u"<br>fim"_s;
        QTest::newRow("link caption in English")
            << u"en_US"_s << u"[Link]x[/Link]"_s << link(u"x"_s, u"Click on this link!"_s) + u"<br>"_s;
        QTest::newRow("apostrophe in an address")
            << pt << u"[Link]http://k.com/a' onclick='x[/Link]"_s
            << link(u"http://k.com/a%27 onclick=%27x"_s, u"Clique aqui neste link!"_s) + u"<br>"_s;
        QTest::newRow("quotes around and inside a link")
            << pt << u"'a'[Link]\"b\"[/Link]'c"_s
            << u"&apos;a&apos;"_s + link(u"%22b%22"_s, u"Clique aqui neste link!"_s) + u"<br>&apos;c"_s;
        QTest::newRow("unpaired link keeps entities") << pt << u"[Link]a'b"_s << Abre + u"a&apos;b"_s;
        QTest::newRow("double quote in a colour")
            << pt << u"[fc:000000\" style=\"x:fc]t[/f]"_s << u"<font color='#000000&quot; style=&quot;x'>t</font>"_s;
    }
    void cutTagsAndPutMyTags()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        m_app->idioma = idioma;
        QCOMPARE(Html::cutTagsAndPutMyTags(texto), esperado);
    }

    void escaping_data()
    {
        // operacao: C = cutTags, D = desabilitarTags, H = desabilitarTagsHexa.
        QTest::addColumn<QChar>("operacao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("decimal reference") << QChar(u'D') << u"&#65;"_s << u"&amp;#65;"_s;
        QTest::newRow("hexadecimal reference stays") << QChar(u'D') << u"&#x41;"_s << u"&#x41;"_s;
        QTest::newRow("named reference stays") << QChar(u'D') << u"a &amp; b &"_s << u"a &amp; b &"_s;
        QTest::newRow("reference without digits") << QChar(u'D') << u"&#;"_s << u"&amp;#;"_s;
        QTest::newRow("unterminated reference stays") << QChar(u'D') << u"&#65 x"_s << u"&#65 x"_s;
        QTest::newRow("signs and reference") << QChar(u'D') << u"<b>&#60;&#62;"_s << u"&lt;b&gt;&amp;#60;&amp;#62;"_s;
        QTest::newRow("hexa step alone") << QChar(u'H') << u"<b>&#65;"_s << u"<b>&amp;#65;"_s;
        QTest::newRow("cutTags leaves references") << QChar(u'C') << u"<a>&#65;'"_s << u"&lt;a&gt;&#65;'"_s;
    }
    void escaping()
    {
        QFETCH(QChar, operacao);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        const QString resultado = operacao == u'C' ? Html::cutTags(texto)
            : operacao == u'D'                     ? Html::desabilitarTags(texto)
                                                   : Html::desabilitarTagsHexa(texto);
        QCOMPARE(resultado, esperado);
    }

    void interpretarTagsNeedsBothMarkers()
    {
        const QString caption = link(u"x"_s, u"Clique aqui neste link!"_s) + u"<br>"_s;
        QCOMPARE(Html::interpretarTags(u"<i>[Link]x[/Link]"_s), u"<i>"_s + caption);
        QCOMPARE(Html::interpretarTags(u"[Link]x"_s), u"[Link]x"_s);
        QCOMPARE(Html::interpretarTags(u"x[/Link] [n]"_s), u"x[/Link] [n]"_s);
    }

    void linksBackToLabels()
    {
        const QString dois = Html::cutTagsAndPutMyTags(u"[Link]http://a.com[/Link]e [Link]http://b.com[/Link]"_s);
        QCOMPARE(Html::removerLink(dois), u"Clique aqui neste link!<br>e Clique aqui neste link!<br>"_s);
        // The same address twice, and a link made by the address finder.
        const QString repetido
            = link(u"u"_s, u"um"_s) + link(u"u"_s, u"dois"_s) + Html::autoLink(u" www.korvana.com"_s);
        QCOMPARE(Html::removerLink(repetido), u"umdois www.korvana.com"_s);
        QCOMPARE(Html::removerLink(u"<b>sem link</b>"_s), u"<b>sem link</b>"_s);
        // An opening without its middle piece is not a link.
        QCOMPARE(Html::removerLink(Abre + u"x"_s), Abre + u"x"_s);
    }

    void editingGivesBackWhatWasTyped()
    {
        const QString digitado = u"1 < 2 > 0 & 'aspas' \"duplas\"\r[n]negrito[/n]"_s;
        QCOMPARE(Html::prepararParaEdicao(Html::cutTagsAndPutMyTags(digitado)),
                 u"1 < 2 > 0 & 'aspas' \"duplas\"\n<b>negrito</b>"_s);
        QCOMPARE(Html::prepararParaEdicao(Html::cutTagsAndPutMyTags(u"[Link]http://k.com[/Link]"_s)),
                 u"Clique aqui neste link!\n"_s);
    }

    void pesquisar_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("termo");
        QTest::addColumn<bool>("fundo");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("accents and case folded")
            << u"Ação"_s << u"cao"_s << false << u"A"_s + destaque(u"ção"_s) << u"1 Ocorrência"_s;
        QTest::newRow("term with accents")
            << u"CAÇÃO e cação"_s << u"Cação"_s << false << destaque(u"CAÇÃO"_s) + u" e "_s + destaque(u"cação"_s)
            << u"2 Ocorrências"_s;
        QTest::newRow("not inside a tag")
            << u"<font color='red'>red</font>"_s << u"red"_s << false
            << u"<font color='red'>"_s + destaque(u"red"_s) + u"</font>"_s << u"1 Ocorrência"_s;
        QTest::newRow("cut by a tag") << u"ab<b>c</b>"_s << u"abc"_s << false << u"ab<b>c</b>"_s
                                      << u"Nenhuma ocorrência"_s;
        QTest::newRow("not inside a script") << u"<SCRIPT>x=1</script>x"_s << u"x"_s << false
                                             << u"<SCRIPT>x=1</script>"_s + destaque(u"x"_s) << u"1 Ocorrência"_s;
        QTest::newRow("no overlap") << u"aaa"_s << u"aa"_s << false << destaque(u"aa"_s) + u"a"_s << u"1 Ocorrência"_s;
        // Signs before the last highlight no longer count.
        QTest::newRow("rest after a highlight")
            << u"a<a<"_s << u"A<"_s << false << destaque(u"a<"_s) + destaque(u"a<"_s) << u"2 Ocorrências"_s;
        QTest::newRow("a term opening a tag is inside it")
            << u"a<b>a"_s << u"<b>"_s << false << u"a<b>a"_s << u"Nenhuma ocorrência"_s;
        QTest::newRow("background form") << u"um dois"_s << u"DOIS"_s << true
                                         << u"um <font style='background-color:#FF0000;'>dois</font>"_s
                                         << u"1 Ocorrência"_s;
        QTest::newRow("none") << u"texto"_s << u"xyz"_s << false << u"texto"_s << u"Nenhuma ocorrência"_s;
        QTest::newRow("term longer than the text")
            << u"ab"_s << u"abc"_s << false << u"ab"_s << u"Nenhuma ocorrência"_s;
        // An empty term would match everywhere.
        QTest::newRow("empty term") << u"texto"_s << QString() << false << u"texto"_s << u"Nenhuma ocorrência"_s;
    }
    void pesquisar()
    {
        QFETCH(QString, texto);
        QFETCH(QString, termo);
        QFETCH(bool, fundo);
        QFETCH(QString, esperado);
        QFETCH(QString, rotulo);
        QLabel ocorrencias(u"antes"_s);
        QCOMPARE(Html::pesquisar(texto, termo, &ocorrencias, fundo), esperado);
        QCOMPARE(ocorrencias.text(), rotulo);
        QCOMPARE(Html::pesquisar(texto, termo, nullptr, fundo), esperado);
        QCOMPARE(Html::ocorrencias, 0);
    }

    void occurrenceCounterAddsOnlyWhenAsked()
    {
        QLabel ocorrencias;
        Html::pesquisar(u"a a a"_s, u"a"_s, nullptr, false, true);
        Html::pesquisar(u"a b"_s, u"A"_s, &ocorrencias, false, true);
        QCOMPARE(ocorrencias.text(), u"1 Ocorrência"_s);
        Html::pesquisar(u"a"_s, u"a"_s);
        Html::pesquisar(u"a"_s, QString(), nullptr, false, true);
        QCOMPARE(Html::ocorrencias, 4);
        Html::mostrarOcorrencias(&ocorrencias);
        QCOMPARE(ocorrencias.text(), u"4 Ocorrências"_s);
        Html::mostrarOcorrencias();
        Html::ocorrencias = 0;
        Html::mostrarOcorrencias(&ocorrencias);
        QCOMPARE(ocorrencias.text(), u"Nenhuma ocorrência"_s);
        m_app->idioma = u"en_US"_s;
        QCOMPARE(Html::textoOcorrencias(2), u"2 Events"_s);
    }

    void autoLink_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        const QString k = u"www.korvana.com.br"_s;
        QTest::newRow("full stop stays outside")
            << u"veja www.korvana.com.br."_s << u"veja "_s + link(u"http://"_s + k, k) + u"."_s;
        QTest::newRow("upper-case www") << u"WWW.KORVANA.COM"_s
                                        << link(u"http://WWW.KORVANA.COM"_s, u"WWW.KORVANA.COM"_s);
        QTest::newRow("ftp prefix") << u"ftp.korvana.com/x"_s
                                    << link(u"ftp://ftp.korvana.com/x"_s, u"ftp.korvana.com/x"_s);
        QTest::newRow("scheme with a query")
            << u"(https://app.korvana.com/a?b=1&c=2)"_s
            << u"("_s + link(u"https://app.korvana.com/a?b=1&c=2"_s, u"https://app.korvana.com/a?b=1&c=2"_s) + u")"_s;
        QTest::newRow("dotted host") << u"http://192.168.0.10:8080/x ok"_s
                                     << link(u"http://192.168.0.10:8080/x"_s, u"http://192.168.0.10:8080/x"_s)
                + u" ok"_s;
        QTest::newRow("two addresses") << u"a www.x-y.com b ftp://files.k.org/p"_s
                                       << u"a "_s + link(u"http://www.x-y.com"_s, u"www.x-y.com"_s) + u" b "_s
                + link(u"ftp://files.k.org/p"_s, u"ftp://files.k.org/p"_s);
        QTest::newRow("one-letter label") << u"ftp://k.org/p"_s << u"ftp://k.org/p"_s;
        QTest::newRow("between apostrophes") << u"href='http://korvana.com/x'"_s << u"href='http://korvana.com/x'"_s;
        QTest::newRow("between quotes") << u"\"www.korvana.com\""_s << u"\"www.korvana.com\""_s;
        QTest::newRow("between escaped quotes") << u"&quot;www.korvana.com&quot; &apos;www.korvana.com&apos;"_s
                                                << u"&quot;www.korvana.com&quot; &apos;www.korvana.com&apos;"_s;
        QTest::newRow("too short after the label") << u"http://ab.cd"_s << u"http://ab.cd"_s;
        QTest::newRow("no scheme, no prefix") << u"korvana.com"_s << u"korvana.com"_s;
        QTest::newRow("not an ASCII letter") << u"http://\u212Aorvana.com"_s << u"http://\u212Aorvana.com"_s;
        QTest::newRow("a quote ends the address")
            << u"www.korvana.com/a'b"_s << link(u"http://www.korvana.com/a"_s, u"www.korvana.com/a"_s) + u"'b"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void autoLink()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(Html::autoLink(texto), esperado);
    }

    void getMensagemChat_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("cornome");
        QTest::addColumn<QString>("apelido");
        QTest::addColumn<QString>("mensagem");
        const auto linha = [](const QString &hora, const QString &cor, const QString &nick, const QString &texto) {
            return u"<font color='#808080'>"_s + hora + u"</font> <font color='"_s + cor + u"'><b>"_s + nick
                + u":</b></font> "_s + texto + u"<br>"_s;
        };
        QTest::newRow("own message without a time")
            << u"{\"apelido\":\"Ana\",\"mensagem\":\"oi\",\"mensagemEnviada\":true}"_s
            << linha(QString(), u"#000000"_s, u"Ana"_s, u"oi"_s) << u"#000000"_s << u"Ana"_s << u"oi"_s;
        QTest::newRow("time in the profile's zone")
            << u"{\"apelido\":\"Ana\",\"mensagem\":\"oi\",\"dataenviou\":1700000000999}"_s
            << linha(u"19:13"_s, u"#000000"_s, u"Ana"_s, u"oi"_s) << u"#000000"_s << u"Ana"_s << u"oi"_s;
        QTest::newRow("time as text") << u"{\"apelido\":\"Ana\",\"dataenviou\":\"1700000000000\"}"_s
                                      << linha(u"19:13"_s, u"#000000"_s, u"Ana"_s, QString()) << u"#000000"_s
                                      << u"Ana"_s << QString();
        QTest::newRow("time 0") << u"{\"apelido\":\"Ana\",\"dataenviou\":0,\"mensagem\":null}"_s
                                << linha(QString(), u"#000000"_s, u"Ana"_s, QString()) << u"#000000"_s << u"Ana"_s
                                << QString();
        QTest::newRow("warning colour wins")
            << u"{\"nome\":\"Sis\",\"aviso\":true,\"cornome\":\"#123456\"}"_s
            << linha(QString(), u"#990000"_s, u"Sis"_s, QString()) << u"#990000"_s << u"Sis"_s << QString();
        QTest::newRow("own colour kept") << u"{\"apelido\":\"Ana\",\"cornome\":\"#00aa00\",\"aviso\":0}"_s
                                         << linha(QString(), u"#00aa00"_s, u"Ana"_s, QString()) << u"#00aa00"_s
                                         << u"Ana"_s << QString();
        QTest::newRow("colour that would leave its attribute")
            << u"{\"apelido\":\"Ana\",\"cornome\":\"#000' style='x\"}"_s
            << linha(QString(), u"#000000"_s, u"Ana"_s, QString()) << u"#000000"_s << u"Ana"_s << QString();
        QTest::newRow("colour without its sign")
            << u"{\"apelido\":\"Ana\",\"cornome\":\"FF0000\"}"_s << linha(QString(), u"#000000"_s, u"Ana"_s, QString())
            << u"#000000"_s << u"Ana"_s << QString();
        QTest::newRow("name when there is no nick")
            << u"{\"apelido\":\"\",\"nome\":\"Bruno\"}"_s << linha(QString(), u"#000000"_s, u"Bruno"_s, QString())
            << u"#000000"_s << u"Bruno"_s << QString();
        QTest::newRow("neither nick nor name")
            << u"{\"nome\":null}"_s << linha(QString(), u"#000000"_s, QString(), QString()) << u"#000000"_s << QString()
            << QString();
        QTest::newRow("nick shows as text")
            << u"{\"apelido\":\"<i>Eva</i> & co\"}"_s
            << linha(QString(), u"#000000"_s, u"&lt;i&gt;Eva&lt;/i&gt; &amp; co"_s, QString()) << u"#000000"_s
            << u"<i>Eva</i> & co"_s << QString();
        const QString comLink = u"veja "_s + link(u"http://www.korvana.com"_s, u"www.korvana.com"_s) + u"<br>ok"_s;
        QTest::newRow("links and breaks")
            << u"{\"apelido\":\"Ana\",\"mensagem\":\"veja www.korvana.com\\rok\"}"_s
            << linha(QString(), u"#000000"_s, u"Ana"_s, comLink) << u"#000000"_s << u"Ana"_s << comLink;
        QTest::newRow("text as the peer sent it") << u"{\"apelido\":\"Ana\",\"mensagem\":\"&lt;b&gt; <i>x</i>\"}"_s
                                                  << linha(QString(), u"#000000"_s, u"Ana"_s, u"&lt;b&gt; <i>x</i>"_s)
                                                  << u"#000000"_s << u"Ana"_s << u"&lt;b&gt; <i>x</i>"_s;
        const QString saiu = u"<font color='#FF0000'>tchau</font>"_s;
        QTest::newRow("leaving") << u"{\"apelido\":\"Ana\",\"mensagem\":\"tchau\",\"acao\":\"sair\"}"_s
                                 << linha(QString(), u"#000000"_s, u"Ana"_s, saiu) << u"#000000"_s << u"Ana"_s << saiu;
        QTest::newRow("balloon, leaving")
            << u"{\"fromBallonCI\":true,\"apelido\":\"A&B\",\"mensagem\":\"tchau\",\"acao\":\"sair\"}"_s
            << u"<b>A&amp;B</b> saiu da conversa"_s << u"#000000"_s << u"A&B"_s << u"tchau"_s;
        QTest::newRow("balloon, joining")
            << u"{\"fromBallonCI\":1,\"apelido\":\"Ana\",\"acao\":\"entrar\"}"_s << u"<b>Ana</b> entrou na conversa"_s
            << u"#000000"_s << u"Ana"_s << QString();
        QTest::newRow("balloon, own message in a group")
            << u"{\"fromBallonCI\":true,\"apelido\":\"Ana\",\"mensagem\":\"oi\",\"mensagemEnviada\":true,"
               "\"conversaEmGrupo\":true}"_s
            << u"oi"_s << u"#000000"_s << u"Ana"_s << u"oi"_s;
        QTest::newRow("balloon, group")
            << u"{\"fromBallonCI\":true,\"apelido\":\"Ana\",\"cornome\":\"#112233\",\"mensagem\":\"oi\","
               "\"conversaEmGrupo\":true}"_s
            << u"<font color='#112233'><u><b>Ana</b></u></font><br>oi"_s << u"#112233"_s << u"Ana"_s << u"oi"_s;
        QTest::newRow("balloon, two people") << u"{\"fromBallonCI\":true,\"apelido\":\"Ana\",\"mensagem\":\"oi\"}"_s
                                             << u"oi"_s << u"#000000"_s << u"Ana"_s << u"oi"_s;
    }
    void getMensagemChat()
    {
        QFETCH(QString, registro);
        QFETCH(QString, linha);
        QFETCH(QString, cornome);
        QFETCH(QString, apelido);
        QFETCH(QString, mensagem);
        m_app->aUserLogged = testutil::json("{\"timezone\":-10800}");
        Value msg = testutil::json(registro.toUtf8().constData());
        QCOMPARE(Html::getMensagemChat(msg), linha);
        QCOMPARE(msg["cornome"], Value(cornome));
        QCOMPARE(msg["apelido"], Value(apelido));
        QCOMPARE(msg["mensagem"], Value(mensagem));
    }

    void cleaning_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("clean");
        QTest::addColumn<QString>("semParagrafos");
        QTest::addColumn<QString>("cleanSuper");
        QTest::newRow("export")
            << u"<TEXTFORMAT LEADING=\"2\"><P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"12\">oi</FONT></P></TEXTFORMAT>"_s
            << u"<P ALIGN=\"LEFT\">oi</P>"_s << u"oi<br>"_s << u"<p style=\"text-align:left;\">oi</p>"_s;
        QTest::newRow("link and styles")
            << u"<P ALIGN=\"RIGHT\"><A HREF=\"http://k.com\" TARGET=\"_blank\"><B>x</B><I>y</I><U>z</U></A></P>"_s
            << u"<P ALIGN=\"RIGHT\"><A HREF=\"http://k.com\" TARGET=\"_blank\"><B>x</B><I>y</I><U>z</U></A></P>"_s
            << u"<A HREF=\"http://k.com\" TARGET=\"_blank\"><B>x</B><I>y</I><U>z</U></A><br>"_s
            << u"<p style=\"text-align:right;\"><a href=\"http://k.com\" rel=\"external\"><strong>x</strong><em>y</em><u>z</u></a></p>"_s;
        QTest::newRow("list") << u"<LI>a</LI><LI>b</LI>c<LI>d</LI>"_s << u"<LI>a</LI><LI>b</LI>c<LI>d</LI>"_s
                              << u"<LI>a</LI><LI>b</LI>c<LI>d</LI>"_s
                              << u"<ul><li>a</li><li>b</li></ul>c<ul><li>d</li></ul>"_s;
        QTest::newRow("centred paragraph stays") << u"<P ALIGN=\"CENTER\">c</P>"_s << u"<P ALIGN=\"CENTER\">c</P>"_s
                                                 << u"c<br>"_s << u"<P ALIGN=\"CENTER\">c</p>"_s;
        QTest::newRow("lower case and broken tags stay")
            << u"<font>a</font><FONT\nX><FONT x>b"_s << u"<font>a</font><FONT\nX>b"_s << u"<font>a</font><FONT\nX>b"_s
            << u"<font>a</font><FONT\nX>b"_s;
    }
    void cleaning()
    {
        QFETCH(QString, texto);
        QFETCH(QString, clean);
        QFETCH(QString, semParagrafos);
        QFETCH(QString, cleanSuper);
        QCOMPARE(Html::clean(texto), clean);
        QCOMPARE(Html::clean(texto, true), semParagrafos);
        QCOMPARE(Html::cleanSuper(texto), cleanSuper);
    }

    // What this class writes must show in a rich-text label with every character typed, and links keep the
    // address that was typed.
    void rendersInARichTextLabel_data()
    {
        QTest::addColumn<QString>("rico");
        QTest::addColumn<QString>("visivel");
        QTest::addColumn<QStringList>("enderecos");
        QTest::newRow("editor mark-up") << Html::cutTagsAndPutMyTags(
            u"1<2 & 'a' \"b\" &#65; [n]n[/n][s]s[/s][i]i[/i][fc:FF0000:fc]c[/f]\r[Link]http://k.com/a'b[/Link]"_s)
                                        << u"1<2 & 'a' \"b\" A nsic\nClique aqui neste link!\n"_s
                                        << QStringList{u"http://k.com/a%27b"_s};
        QTest::newRow("chat text") << Html::desabilitarTags(u"<b>&#65;</b>"_s) << u"<b>&#65;</b>"_s << QStringList();
        QTest::newRow("highlights") << Html::pesquisar(u"Ação <i>cao</i>"_s, u"cao"_s) + u" "_s
                + Html::pesquisar(u"Ação"_s, u"ÇÃ"_s, nullptr, true)
                                    << u"Ação cao Ação"_s << QStringList();
        Value mensagem
            = testutil::json("{\"apelido\":\"<Eva>\",\"cornome\":\"#112233\",\"mensagem\":"
                             "\"ver www.korvana.com/a?b=1 ok\",\"acao\":\"sair\",\"dataenviou\":1700000000000}");
        QTest::newRow("chat line") << Html::getMensagemChat(mensagem)
                                   << u"22:13 <Eva>: ver www.korvana.com/a?b=1 ok\n"_s
                                   << QStringList{u"http://www.korvana.com/a?b=1"_s};
        QTest::newRow("cleaned export") << Html::cleanSuper(
            u"<TEXTFORMAT><P ALIGN=\"JUSTIFY\"><FONT FACE=\"x\"><A HREF=\"http://k.com\" TARGET=\"_blank\"><B>x</B></A></FONT></P></TEXTFORMAT><LI>a</LI><LI>b</LI>"_s)
                                        << u"x\na\nb"_s << QStringList{u"http://k.com"_s};
    }
    void rendersInARichTextLabel()
    {
        QFETCH(QString, rico);
        QFETCH(QString, visivel);
        QFETCH(QStringList, enderecos);
        QVERIFY(Qt::mightBeRichText(rico) || !rico.contains(u'<'));
        const Exibido exibido = exibir(rico);
        QCOMPARE(exibido.texto, visivel);
        QCOMPARE(exibido.enderecos, enderecos);
    }

    // Long texts of the shapes that make pattern searches slow must still be handled at once.
    void longTextsFinish()
    {
        constexpr int Tamanho = 400 * 1024;
        QString semPonto = u"http://"_s + QString(Tamanho, u'a') + u" www."_s + u"a-"_s.repeated(Tamanho / 2);
        QCOMPARE(Html::autoLink(semPonto), semPonto);
        const QString pontos = u"www.korvana.com"_s + QString(Tamanho, u'.');
        QVERIFY(Html::autoLink(pontos).startsWith(Abre + u"http://www.korvana.com'"_s));
        const QString muitos = u"www.korvana.com "_s.repeated(Tamanho / 16);
        QCOMPARE(Html::autoLink(muitos).count(Abre), Tamanho / 16);
        const QString prefixos = u"http://www.www."_s.repeated(Tamanho / 15);
        Html::autoLink(prefixos);
        const QString rotulos = u"'http://a-"_s.repeated(Tamanho / 10);
        QCOMPARE(Html::autoLink(rotulos), rotulos);

        // Every occurrence inside one long open tag, then many accepted ones.
        const QString tag = u"<"_s + QString(Tamanho, u'a');
        QCOMPARE(Html::pesquisar(tag, u"a"_s), tag);
        QCOMPARE(Html::pesquisar(QString(Tamanho, u'a'), u"a"_s).count(u"<b>"_s), Tamanho);
        const QString script = u"<script>"_s + u"x "_s.repeated(Tamanho / 2);
        QCOMPARE(Html::pesquisar(script, u"x"_s), script);

        const QString links = Html::cutTagsAndPutMyTags(u"[Link]http://k.com[/Link]"_s.repeated(2000));
        QCOMPARE(Html::removerLink(links), u"Clique aqui neste link!<br>"_s.repeated(2000));
        QVERIFY(Html::cutTagsAndPutMyTags(QString(Tamanho, u'<')).size() == Tamanho * 4);
        // Tags that never close on their line.
        const QString abertas = u"<FONT <P "_s.repeated(Tamanho / 9);
        QCOMPARE(Html::clean(abertas, true), abertas);
        QCOMPARE(Html::cleanSuper(abertas), abertas);
        QCOMPARE(Html::desabilitarTagsHexa(u"&#"_s + QString(Tamanho, u'1')), u"&#"_s + QString(Tamanho, u'1'));

        // Links of different addresses are taken apart one address at a time.
        QString distintos;
        for (int i = 0; distintos.size() < Tamanho / 4; ++i)
            distintos += link(QString::number(i), u"r"_s);
        QCOMPARE(Html::removerLink(distintos), u"r"_s.repeated(distintos.count(Abre)));
        const QString aspas = u"[Link]'[/Link]"_s.repeated(Tamanho / 14);
        QCOMPARE(Html::cutTagsAndPutMyTags(aspas).count(u"%27"_s), Tamanho / 14);
    }
};

QTEST_MAIN(TestHtml)
#include "tst_html.moc"
