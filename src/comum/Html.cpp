#include "comum/Html.h"

#include "comum/DataHora.h"
#include "comum/StringUtil.h"
#include "comum/language.h"

#include <QObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace comum {

namespace {

// Catalogue texts.
constexpr int TextoCliqueAquiLink = 187;
constexpr int TextoNenhumaOcorrencia = 308;
constexpr int TextoOcorrencia = 309;
constexpr int TextoOcorrencias = 310;
constexpr int TextoEntrouConversa = 1749;
constexpr int TextoSaiuConversa = 1756;

// The one form of a link, wherever one is made.
const QString AbreLink = u"<font color='#004EFF'><a href='"_s;
const QString MeioLink = u"' target='_blank'><u>"_s;
const QString FechaLink = u"</u></a></font>"_s;

QString link(const QString &endereco, const QString &rotulo)
{
    return AbreLink + endereco + MeioLink + rotulo + FechaLink;
}

// The editor's [Link] address [/Link] markers written as links labelled "click here", each followed by a break.
QString &marcasDeLink(QString &rico)
{
    return rico.replace(u"[Link]"_s, AbreLink)
        .replace(u"[/Link]"_s, MeioLink + language::lg(TextoCliqueAquiLink) + FechaLink + u"<br>"_s);
}

// Lower-cased and without accents, one character for one, so that a position in the folded text is the same
// position in the text (QString::toLower may lengthen a text, QChar::toLower never does).
QString dobrar(const QString &texto)
{
    QString minusculo(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i)
        minusculo[i] = texto[i].toLower();
    return StringUtil::retirarAcentos(minusculo);
}

QString escaparSinais(const QString &texto)
{
    return QString(texto).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
}

// The quotes of every address between "[Link]" and the next "[/Link]", already escaped, percent-encoded.
QString enderecosCodificados(const QString &texto)
{
    const QString abre = u"[Link]"_s;
    const QString fecha = u"[/Link]"_s;
    QString saida;
    qsizetype copiado = 0;
    for (qsizetype inicio; (inicio = texto.indexOf(abre, copiado)) >= 0;) {
        inicio += abre.size();
        const qsizetype fim = texto.indexOf(fecha, inicio);
        if (fim < 0)
            break;
        saida += QStringView(texto).sliced(copiado, inicio - copiado);
        saida += texto.mid(inicio, fim - inicio).replace(u"&apos;"_s, u"%27"_s).replace(u"&quot;"_s, u"%22"_s);
        copiado = fim;
    }
    if (copiado == 0)
        return texto;
    saida += QStringView(texto).sliced(copiado);
    return saida;
}

// A regular-expression piece matching an ASCII word in either case, without the Unicode case folding that the
// case-insensitive option brings (under which the Kelvin sign would pass for a "k").
QString qualquerCaixa(QStringView palavra)
{
    QString padrao;
    for (QChar c : palavra) {
        if (c.isLetter() && c.unicode() < 128)
            padrao += u'[' + QString(c.toUpper()) + QString(c.toLower()) + u']';
        else
            padrao += QRegularExpression::escape(QString(c));
    }
    return padrao;
}

// The address finder. Every repeated piece is a plain character class, nothing repeated is nested, and only the
// top level and the tail share characters, so an attempt costs a few scans of the run it started on: no text can
// make it backtrack without end.
const QRegularExpression &padraoEndereco()
{
    static const QRegularExpression padrao = [] {
        const QString abertura = u"(?:|'|\"|"_s + qualquerCaixa(u"&apos;"_s) + u'|' + qualquerCaixa(u"&quot;"_s) + u')';
        const QString esquema = u"(?:"_s + qualquerCaixa(u"http://"_s) + u'|' + qualquerCaixa(u"https://"_s) + u'|'
            + qualquerCaixa(u"ftp://"_s) + u'|' + qualquerCaixa(u"ftps://"_s) + u')';
        const QString prefixo = u"(?:"_s + qualquerCaixa(u"www."_s) + u'|' + qualquerCaixa(u"ftp."_s) + u')';
        const QString numerico = QStringLiteral("[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}");
        const QString primeiroRotulo = QStringLiteral("[A-Za-z0-9_-]+\\.");
        const QString rotulo = QStringLiteral("[A-Za-z][A-Za-z0-9-]+\\.");
        const QString topo = QStringLiteral("[A-Za-z]+(?:\\.[A-Za-z]{2})?");
        const QString cauda = QStringLiteral(R"(/?[A-Za-z0-9\-/._`{}|~#&=;,%*+?@:!\[\]]+[A-Za-z0-9\-/#=?])");
        QRegularExpression expressao(u"(?<a1>"_s + abertura + u')' + esquema + u"(?:"_s + numerico + u"|(?:"_s
                                     + primeiroRotulo + u")?"_s + rotulo + topo + u')' + cauda + u"|(?<a2>"_s + abertura
                                     + u')' + prefixo + rotulo + topo + cauda);
        expressao.optimize();
        return expressao;
    }();
    return padrao;
}

bool quebraDeLinha(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Every tag that begins with one of the openings, up to its first ">" on its line, replaced. One sweep: when a line
// ends before a ">", no tag that begins later on that line can end either.
QString trocarTags(const QString &texto, std::initializer_list<QStringView> aberturas, QStringView substituto)
{
    QString saida;
    qsizetype copiado = 0;
    for (qsizetype i = 0; (i = texto.indexOf(u'<', i)) >= 0;) {
        const QStringView aqui = QStringView(texto).sliced(i);
        if (std::none_of(aberturas.begin(), aberturas.end(), [aqui](QStringView a) { return aqui.startsWith(a); })) {
            ++i;
            continue;
        }
        qsizetype fim = i + 1;
        while (fim < texto.size() && texto[fim] != u'>' && !quebraDeLinha(texto[fim]))
            ++fim;
        if (fim == texto.size() || texto[fim] != u'>') {
            i = fim;
            continue;
        }
        saida += QStringView(texto).sliced(copiado, i - copiado);
        saida += substituto;
        copiado = i = fim + 1;
    }
    if (copiado == 0)
        return texto;
    saida += QStringView(texto).sliced(copiado);
    return saida;
}

// The tags of a text field's export that carry only its look.
QString semFormato(const QString &texto)
{
    return trocarTags(texto, {u"<TEXTFORMAT", u"<FONT", u"</FONT", u"</TEXTFORMAT"}, {});
}

bool definido(const platform::Value &registro, const char *campo)
{
    return registro.get(campo).truthy();
}

bool corValida(const QString &cor)
{
    static const QRegularExpression padrao(QStringLiteral("\\A#[0-9A-Fa-f]{6}\\z"));
    return padrao.match(cor).hasMatch();
}

} // namespace

QString Html::pesquisar(const QString &texto, const QString &termo, QObject *labelOcorrencias, bool fundo, bool somar)
{
    int quantidade = 0;
    QString saida;
    if (termo.isEmpty()) {
        saida = texto;
    } else {
        const QString abre
            = fundo ? u"<font style='background-color:#FF0000;'>"_s : u"<font color='#FF0000' size='14'><b><u>"_s;
        const QString fecha = fundo ? u"</font>"_s : u"</u></b></font>"_s;
        const QString dobrado = dobrar(texto);
        const QString alvo = dobrar(termo);
        const QStringView original(texto);

        // Only the rest after the last highlight counts when telling whether an occurrence sits inside a tag or a
        // script; the signs are tracked in one forward sweep, a position before the rest's start counting as none.
        qsizetype resto = 0;
        qsizetype varrido = 0;
        qsizetype menor = -1, maior = -1, script = -1, fimScript = -1;
        const auto noResto = [&resto](qsizetype posicao) {
            return posicao >= resto ? posicao : -1;
        };
        qsizetype de = 0;
        saida.reserve(texto.size());
        for (qsizetype p; (p = dobrado.indexOf(alvo, de)) >= 0;) {
            for (; varrido <= p; ++varrido) {
                const QChar c = texto[varrido];
                if (c == u'<') {
                    menor = varrido;
                    if (QStringView(dobrado).sliced(varrido).startsWith(u"<script"_s))
                        script = varrido;
                } else if (c == u'>') {
                    maior = varrido;
                } else if (c == u'/' && QStringView(dobrado).sliced(varrido).startsWith(u"/script>"_s)) {
                    fimScript = varrido;
                }
            }
            if (noResto(menor) > noResto(maior) || noResto(script) > noResto(fimScript)) {
                de = p + 1;
                continue;
            }
            saida += original.sliced(resto, p - resto);
            saida += abre;
            saida += original.sliced(p, alvo.size());
            saida += fecha;
            resto = p + alvo.size();
            de = resto;
            ++quantidade;
        }
        saida += original.sliced(resto);
    }
    if (somar)
        ocorrencias += quantidade;
    if (labelOcorrencias)
        labelOcorrencias->setProperty("text", textoOcorrencias(quantidade));
    return saida;
}

void Html::mostrarOcorrencias(QObject *labelOcorrencias)
{
    if (labelOcorrencias)
        labelOcorrencias->setProperty("text", textoOcorrencias(ocorrencias));
}

QString Html::textoOcorrencias(int quantidade)
{
    if (quantidade == 0)
        return language::lg(TextoNenhumaOcorrencia);
    return QString::number(quantidade) + u' ' + language::lg(quantidade == 1 ? TextoOcorrencia : TextoOcorrencias);
}

QString Html::cutTagsAndPutMyTags(const QString &texto)
{
    QString rico = escaparSinais(texto);
    // The markers below put typed text between apostrophes ([Link] an address, [fc: a colour): a quote typed there
    // must not end the attribute. Escaped, the quotes still show as typed.
    rico.replace(u'\'', u"&apos;"_s).replace(u'"', u"&quot;"_s);
    // In a link's address they are percent-encoded instead, which every viewer follows to the typed address (the
    // rich-text label takes attribute values literally, without reading references).
    rico = enderecosCodificados(rico);
    marcasDeLink(rico)
        .replace(u"[n]"_s, u"<b>"_s)
        .replace(u"[/n]"_s, u"</b>"_s)
        .replace(u"[s]"_s, u"<u>"_s)
        .replace(u"[/s]"_s, u"</u>"_s)
        .replace(u"[i]"_s, u"<i>"_s)
        .replace(u"[/i]"_s, u"</i>"_s)
        .replace(u"[fc:"_s, u"<font color='#"_s)
        .replace(u":fc]"_s, u"'>"_s)
        .replace(u"[/f]"_s, u"</font>"_s);
    return replaceCrToBr(rico);
}

QString Html::interpretarTags(const QString &texto)
{
    if (!texto.contains(u"[Link]"_s) || !texto.contains(u"[/Link]"_s))
        return texto;
    QString rico = texto;
    return marcasDeLink(rico);
}

QString Html::cutTags(const QString &texto)
{
    return escaparSinais(texto);
}

QString Html::desabilitarTags(const QString &texto)
{
    return desabilitarTagsHexa(escaparSinais(texto));
}

QString Html::desabilitarTagsHexa(const QString &texto)
{
    static const QRegularExpression referencia(QStringLiteral("&(#[0-9]*;)"));
    return QString(texto).replace(referencia, QStringLiteral("&amp;\\1"));
}

QString Html::removerLink(const QString &texto)
{
    QString rico = texto;
    for (;;) {
        const qsizetype abre = rico.indexOf(AbreLink);
        const qsizetype meio = abre < 0 ? -1 : rico.indexOf(MeioLink, abre);
        if (meio >= 0)
            rico.remove(rico.mid(abre, meio + MeioLink.size() - abre));
        rico.remove(FechaLink);
        const qsizetype outraAbre = rico.indexOf(AbreLink);
        if (outraAbre < 0 || rico.indexOf(MeioLink, outraAbre) < 0)
            return rico;
    }
}

QString Html::prepararParaEdicao(const QString &texto)
{
    return removerLink(texto)
        .replace(u"<br>"_s, u"\n"_s)
        .replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&apos;"_s, u"'"_s)
        .replace(u"&quot;"_s, u"\""_s);
}

QString Html::clean(const QString &texto, bool removerParagrafos)
{
    QString limpo = semFormato(texto);
    if (removerParagrafos)
        limpo = trocarTags(trocarTags(limpo, {u"<P"}, {}), {u"</P"}, u"<br>");
    return limpo;
}

QString Html::cleanSuper(const QString &texto)
{
    static const QRegularExpression alvo(QStringLiteral("TARGET=([\"'])_blank\\1"));
    QString web = semFormato(texto);
    web.replace(u"<A HREF"_s, u"<a href"_s).replace(u"</A>"_s, u"</a>"_s);
    web.replace(alvo, QStringLiteral("rel=\\1external\\1"));
    web.replace(u"<I>"_s, u"<em>"_s)
        .replace(u"</I>"_s, u"</em>"_s)
        .replace(u"<B>"_s, u"<strong>"_s)
        .replace(u"</B>"_s, u"</strong>"_s)
        .replace(u"<U>"_s, u"<u>"_s)
        .replace(u"</U>"_s, u"</u>"_s);
    web.replace(u"</LI><LI>"_s, u"</li><li>"_s).replace(u"</LI>"_s, u"</li></ul>"_s).replace(u"<LI>"_s, u"<ul><li>"_s);
    for (const QString &alinhamento : {u"LEFT"_s, u"RIGHT"_s, u"JUSTIFY"_s}) {
        for (const QChar aspa : {u'"', u'\''}) {
            web.replace(u"<P ALIGN="_s + aspa + alinhamento + aspa + u'>',
                        u"<p style="_s + aspa + u"text-align:"_s + alinhamento.toLower() + u';' + aspa + u'>');
        }
    }
    return web.replace(u"</P>"_s, u"</p>"_s);
}

QString Html::getMensagemChat(platform::Value &mensagem)
{
    // The colour lands inside an attribute and the nick in the line's mark-up, both as a peer sent them: the colour
    // must be one, and the nick shows as text.
    QString cor = QStringLiteral("#000000");
    if (definido(mensagem, "aviso"))
        cor = QStringLiteral("#990000");
    else if (definido(mensagem, "cornome") && corValida(mensagem["cornome"].toText()))
        cor = mensagem["cornome"].toText();
    mensagem.set(QStringLiteral("cornome"), cor);

    QString apelido;
    if (definido(mensagem, "apelido"))
        apelido = mensagem["apelido"].toText();
    else if (definido(mensagem, "nome"))
        apelido = mensagem["nome"].toText();
    mensagem.set(QStringLiteral("apelido"), apelido);
    const QString nick = apelido.toHtmlEscaped();

    QString texto = replaceCrToBr(autoLink(mensagem["mensagem"].toText()));
    const QString acao = mensagem["acao"].toText();

    if (definido(mensagem, "fromBallonCI")) {
        mensagem.set(QStringLiteral("mensagem"), texto);
        if (acao == u"sair"_s)
            return u"<b>"_s + nick + u"</b> "_s + language::lg(TextoSaiuConversa).toLower();
        if (acao == u"entrar"_s)
            return u"<b>"_s + nick + u"</b> "_s + language::lg(TextoEntrouConversa).toLower();
        if (!definido(mensagem, "mensagemEnviada") && definido(mensagem, "conversaEmGrupo"))
            return u"<font color='"_s + cor + u"'><u><b>"_s + nick + u"</b></u></font><br>"_s + texto;
        return texto;
    }

    if (acao == u"sair"_s)
        texto = u"<font color='#FF0000'>"_s + texto + u"</font>"_s;
    mensagem.set(QStringLiteral("mensagem"), texto);

    const double segundos = std::trunc(mensagem["dataenviou"].toNumber() / 1000.0);
    const QString hora = DataHora::formatarData(platform::Value(segundos), 8);
    return u"<font color='#808080'>"_s + hora + u"</font> <font color='"_s + cor + u"'><b>"_s + nick
        + u":</b></font> "_s + texto + u"<br>"_s;
}

QString Html::autoLink(const QString &texto)
{
    if (texto.isEmpty())
        return texto;
    QString saida;
    qsizetype copiado = 0;
    auto encontrados = padraoEndereco().globalMatch(texto);
    while (encontrados.hasNext()) {
        const QRegularExpressionMatch encontrado = encontrados.next();
        // Behind a quote the address already sits inside an attribute or a quotation.
        if (encontrado.capturedLength(u"a1"_s) > 0 || encontrado.capturedLength(u"a2"_s) > 0)
            continue;
        const QString candidato = encontrado.captured();
        QString endereco = candidato;
        if (candidato.startsWith(u"www."_s, Qt::CaseInsensitive))
            endereco = u"http://"_s + candidato;
        else if (candidato.startsWith(u"ftp."_s, Qt::CaseInsensitive))
            endereco = u"ftp://"_s + candidato;
        saida += QStringView(texto).sliced(copiado, encontrado.capturedStart() - copiado);
        saida += link(endereco, candidato);
        copiado = encontrado.capturedEnd();
    }
    if (copiado == 0)
        return texto;
    saida += QStringView(texto).sliced(copiado);
    return saida;
}

QString Html::replaceCrToBr(const QString &texto)
{
    return QString(texto).replace(u'\r', u"<br>"_s);
}

} // namespace comum
