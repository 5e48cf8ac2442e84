/*
 * Builds the bubble records of a conversation and draws them as rows of its list. A bubble starts
 * as a record bound to its message; `mede` works out its size for a row width and writes it into
 * the record, and the row's height, the bubble's rectangle and the drawing all read it from there,
 * so they agree. The text is decoded by `textoVisivel` before it is measured or drawn, and both
 * use the same `disposto`, so that a change to the layout reaches both. Drawing also renews the
 * status mark, so the record is written to while it is painted.
 */
#include "korvana/comunicador/Mensagem.h"

#include "comum/DataHora.h"
#include "comum/Utils.h"
#include "korvana/comunicador/Chat.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordListModel.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace korvana::comunicador {

using platform::Value;

namespace {

// Inside a bubble: the margins around its parts and the footer's line with the time and the mark.
constexpr int MargemH = 8;
constexpr int MargemV = 6;
// Between the last line of the text and the footer; `MargemV` goes above the text and below the
// footer.
constexpr int Entrelinha = 2;
constexpr int AlturaRodape = 14;
// Between two bubbles; the tail hangs 2 below its bubble.
constexpr int Espaco = 8;
constexpr int TamanhoTexto = 14;
constexpr int TamanhoHora = 11;

QFont fonteTexto()
{
    return platform::Fonts::font(TamanhoTexto);
}

QFont fonteHora()
{
    return platform::Fonts::font(TamanhoHora);
}

// The message's text laid out in lines no wider than `largura`, breaking inside a word only when it does not fit.
// The layout's size is its widest line and its height.
QSizeF disposto(QTextLayout &layout, const QString &texto, qreal largura)
{
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // QTextLayout does not break at '\n' by itself; the Unicode line separator makes it start a
    // new line. The signs are replaced one for one, so the text keeps its length.
    layout.setText(QString(texto).replace(u'\n', QChar::LineSeparator).replace(u'\r', QChar::LineSeparator));
    layout.setFont(fonteTexto());
    layout.setTextOption(opcao);
    layout.beginLayout();
    qreal altura = 0;
    qreal maior = 0;
    while (true) {
        QTextLine linha = layout.createLine();
        // An invalid line means that the whole text is laid out; this is the only way out of the
        // loop.
        if (!linha.isValid())
            break;
        // The width comes first: it decides how much text the line takes, and so the height and
        // natural width read below.
        linha.setLineWidth(largura);
        linha.setPosition(QPointF(0, altura));
        altura += linha.height();
        maior = std::max(maior, linha.naturalTextWidth());
    }
    layout.endLayout();
    return {maior, altura};
}

bool proprio(const Value &balao)
{
    return balao[u"proprio"].truthy();
}

int padLeft(const Value &balao)
{
    return proprio(balao) ? Mensagem::PadLeftProprio : Mensagem::PadLeftOutro;
}

int padRight(const Value &balao)
{
    return proprio(balao) ? Mensagem::PadRightProprio : Mensagem::PadRightOutro;
}

// The measures of a bubble in a row of that width, kept in the bubble until the width changes: the text's size and
// the bubble's.
struct Medidas
{
    QString texto;
    QSizeF tamanhoTexto;
    QSize balao;
};

// `comTexto`: also the text, which a drawing needs and a measure does not.
Medidas mede(const Value &registro, int largura, bool comTexto = true)
{
    // A copy that can be written to, since the parameter is const and the measures are set on the
    // record further down.
    Value balao = registro;
    Medidas m;
    // The width is the only key of the kept measures. The test for `_w` tells a bubble that was
    // never measured from one measured at this width.
    if (balao[u"_largura"].toInt() == largura && balao.has(u"_w")) {
        m.tamanhoTexto = QSizeF(balao[u"_wt"].toNumber(), balao[u"_ht"].toNumber());
        m.balao = QSize(int(balao[u"_w"].toInt()), int(balao[u"_h"].toInt()));
        if (comTexto)
            m.texto = Mensagem::textoVisivel(balao[u"mensagem"][u"mensagem"].toText());
        return m;
    }
    m.texto = Mensagem::textoVisivel(balao[u"mensagem"][u"mensagem"].toText());
    const int status = proprio(balao) ? Mensagem::LarguraStatus : 0;
    // The widest a text line may be. In a row of 400 an own bubble has 400 - 30 - 26 - 16 = 328
    // and a co-worker's 400 - 9 - 18 - 16 = 357; a very narrow row still gives 40.
    const int util = std::max(40, largura - padLeft(balao) - padRight(balao) - 2 * MargemH);
    QTextLayout layout;
    // A default QSizeF is -1 by -1, so for an empty text the footer alone decides the width.
    m.tamanhoTexto = m.texto.isEmpty() ? QSizeF() : disposto(layout, m.texto, util);
    const int rodape = QFontMetrics(fonteHora()).horizontalAdvance(Mensagem::hora(balao[u"mensagem"])) + status + 4;
    // The bubble is as wide as its widest line or its footer, whichever is wider, but no wider
    // than the row allows. The text's width is rounded up so that the widest line still fits when
    // it is laid out again for drawing.
    const int w = std::min(util, std::max(int(std::ceil(m.tamanhoTexto.width())), rodape)) + 2 * MargemH;
    // A text 17 high gives 6 + 17 + 2 + 14 + 6 = 45.
    const int h = MargemV + int(std::ceil(m.tamanhoTexto.height())) + Entrelinha + AlturaRodape + MargemV;
    m.balao = QSize(w, h);
    balao.set(QStringLiteral("_largura"), largura);
    balao.set(QStringLiteral("_wt"), m.tamanhoTexto.width());
    balao.set(QStringLiteral("_ht"), m.tamanhoTexto.height());
    balao.set(QStringLiteral("_w"), w);
    balao.set(QStringLiteral("_h"), h);
    return m;
}

// Own bubbles are set from the row's right edge, the others from its left. A bubble 100 wide in a
// row of 400 starts at 400 - 26 - 100 = 274 when it is the user's own and at 9 when it is not.
QRect retanguloDe(const Value &balao, const QSize &tamanho, int largura)
{
    const int x = proprio(balao) ? largura - padRight(balao) - tamanho.width() : padLeft(balao);
    return QRect(QPoint(x, 0), tamanho);
}

} // namespace

// --- Bubble ---

Value Mensagem::setMensagem(const Value &mensagem)
{
    // The side is decided once, here, and `atualizaStatus` reads it, so the record must be
    // complete before that call. `imgStatus` starts empty, as no mark has been worked out yet.
    Value balao = Value::record({
        {QStringLiteral("mensagem"), mensagem},
        {QStringLiteral("idmensagem"), mensagem[u"idmensagem"]},
        {QStringLiteral("proprio"), mensagem[u"codusuario"].looseEquals(comum::Utils::CodUsuarioLogado())},
        {QStringLiteral("imgStatus"), QString()},
    });
    atualizaStatus(balao);
    return balao;
}

void Mensagem::mostrarMensagem(Value &balao, const Value &mensagem)
{
    if (mensagem[u"idmensagem"].toText() != balao[u"idmensagem"].toText())
        return;
    atualizaStatus(balao);
}

comum::Imagem Mensagem::imgStatus(const Value &balao)
{
    return comum::Imagens::img(balao[u"imgStatus"].toText());
}

// The mark is kept in the record by name, not as a picture. The chat's rule gets the present mark
// in `atual`, and whatever that holds afterwards is stored.
void Mensagem::atualizaStatus(Value &balao)
{
    if (!proprio(balao))
        return;
    comum::Imagem atual = imgStatus(balao);
    Chat::setImagemStatus(balao[u"mensagem"], &atual);
    balao.set(QStringLiteral("imgStatus"), atual.nome());
}

// Decodes in a single pass, so what a reference yields is not read again: "&amp;lt;" becomes
// "&lt;" and not "<". Names are matched with their case.
QString Mensagem::textoVisivel(const QString &texto)
{
    if (!texto.contains(u'&'))
        return texto;
    static const std::pair<QStringView, char16_t> nomes[] = {
        {u"lt", u'<'}, {u"gt", u'>'}, {u"amp", u'&'}, {u"quot", u'"'}, {u"apos", u'\''}};
    QString visto;
    visto.reserve(texto.size());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (texto[i] != u'&') {
            visto += texto[i];
            continue;
        }
        const qsizetype fim = texto.indexOf(u';', i + 1);
        // A reference is short; a lone ampersand stands for itself.
        if (fim < 0 || fim - i > 10) {
            visto += texto[i];
            continue;
        }
        const QStringView nome = QStringView(texto).sliced(i + 1, fim - i - 1);
        bool lido = false;
        if (nome.startsWith(u'#') && nome.size() > 1) {
            const bool hexa = nome[1] == u'x' || nome[1] == u'X';
            const QStringView digitos = nome.sliced(hexa ? 2 : 1);
            bool ok = !digitos.isEmpty();
            // ASCII digits only; a wider sign ends the reference.
            for (QChar c : digitos)
                ok = ok && c.unicode() < 128 && (hexa ? isxdigit(c.unicode()) != 0 : c.isDigit());
            if (ok) {
                const qulonglong codigo = digitos.toULongLong(&ok, hexa ? 16 : 10);
                // The digits can be well formed and still name no character: "&#65;" gives "A",
                // while "&#0;" and "&#xD800;" give U+FFFD. Both count as read, so their digits do
                // not show.
                const bool valido = ok && codigo > 0 && codigo <= 0x10FFFF && !(codigo >= 0xD800 && codigo <= 0xDFFF);
                const char32_t c = valido ? char32_t(codigo) : char32_t(0xFFFD);
                // Goes through UCS-4 because a code above U+FFFF takes two QChars.
                visto += QString::fromUcs4(&c, 1);
                lido = true;
            }
        } else {
            for (const auto &[chave, sinal] : nomes) {
                if (nome == chave) {
                    visto += QChar(sinal);
                    lido = true;
                    break;
                }
            }
        }
        // After a reference the loop goes on behind its semicolon. Otherwise only the ampersand is
        // copied and the scan resumes right after it, so "&copy;" stays as written and a reference
        // inside the skipped stretch is still found.
        if (lido)
            i = fim;
        else
            visto += texto[i];
    }
    return visto;
}

QString Mensagem::hora(const Value &mensagem)
{
    const Value quando = Chat::dataMarcada(mensagem[u"dataenviou"]) ? mensagem[u"dataenviou"] : mensagem[u"dataenviouflex"];
    // Milliseconds, shown by the whole second.
    return comum::DataHora::formatarData(Value(qint64(std::floor(quando.toNumber() / 1000))), 8);
}

// Two curves, out to the tip and back to the bubble's side. From a base of (100, 50) the own tail
// has its tip at (109, 47) and returns at (100, 41); the other side mirrors it. It is 9 wide, just
// what `PadLeftOutro` leaves at the row's left edge.
QPainterPath Mensagem::cauda(QPointF b, bool proprio)
{
    const qreal lado = proprio ? 1 : -1;
    QPainterPath caminho(b);
    caminho.quadTo(QPointF(b.x() + lado * 2, b.y() - 2), QPointF(b.x() + lado * 9, b.y() - 3));
    caminho.quadTo(QPointF(b.x() + lado * 2, b.y() - 4), QPointF(b.x(), b.y() - 9));
    caminho.closeSubpath();
    return caminho;
}

// --- Renderer ---

MensagemRenderer::MensagemRenderer(QObject *parent)
    : ItemRenderer(parent)
{ }

QRect MensagemRenderer::retangulo(const Value &balao, int largura)
{
    return retanguloDe(balao, mede(balao, largura, false).balao, largura);
}

// The gap is part of the row and stays below the bubble, which is drawn from the row's top: a
// bubble 45 high makes a row of 53. The tail hangs into that gap.
int MensagemRenderer::recordHeight(const Value &record, int width) const
{
    return mede(record, width, false).balao.height() + Espaco;
}

void MensagemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    // The ground covers the whole row, gap included, and is painted even when the index holds no
    // record.
    painter->fillRect(option.rect, Fundo);
    const Value record = platform::RecordListModel::record(index);
    if (record.isRecord())
        paintRecord(painter, option.rect, record, option);
    painter->restore();
}

void MensagemRenderer::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                   const QStyleOptionViewItem &) const
{
    Value balao = record;
    const Medidas m = mede(balao, rect.width());
    const QRect caixa = retanguloDe(balao, m.balao, rect.width()).translated(rect.topLeft());
    const bool lado = proprio(balao);
    const Value mensagem = balao[u"mensagem"];
    painter->setRenderHint(QPainter::Antialiasing);

    // An empty text shows neither ground nor tail nor mark: only its time.
    if (!m.texto.isEmpty()) {
        // Must come before `imgStatus` is read for the footer below, or the mark drawn would be
        // that of the previous drawing.
        Mensagem::atualizaStatus(balao);
        const QColor cor = lado ? Mensagem::CorPropria : Mensagem::CorOutra;
        QPainterPath fundo;
        // The half pixel puts the thin outline on pixel centres, so that it stays within the
        // rectangle.
        fundo.addRoundedRect(QRectF(caixa).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        painter->fillPath(fundo, cor);
        painter->setPen(QPen(cor, 0));
        painter->drawPath(fundo);
        // QRect::right() is the last column inside the rectangle; the added 1 sets the own tail on
        // the outer edge.
        const qreal x = lado ? caixa.right() + 1 : caixa.left();
        const QPainterPath cauda = Mensagem::cauda(QPointF(x, caixa.top() + caixa.height() + 2), lado);
        painter->fillPath(cauda, cor);
        painter->save();
        painter->translate(0.5, 0.5);
        painter->drawPath(cauda);
        painter->restore();

        QTextLayout layout;
        // Laid out at the bubble's inner width, not the row's, so the lines stay within the
        // measured box.
        disposto(layout, m.texto, caixa.width() - 2 * MargemH);
        painter->setPen(QColor(0x30, 0x30, 0x30));
        layout.draw(painter, QPointF(caixa.left() + MargemH, caixa.top() + MargemV));
    }

    const int status = lado ? Mensagem::LarguraStatus : 0;
    // The 1 makes up for QRect::bottom() being the last row inside. In a bubble 45 high the footer
    // starts at 44 - 6 - 14 + 1 = 25, which is 6 + 17 + 2 as in the measure.
    const QRect rodape(caixa.left() + MargemH, caixa.bottom() - MargemV - AlturaRodape + 1,
                       caixa.width() - 2 * MargemH, AlturaRodape);
    painter->setFont(fonteHora());
    painter->setPen(QColor(0x7F, 0x8C, 0x8D));
    painter->drawText(rodape.adjusted(0, 0, -status, 0), Qt::AlignRight | Qt::AlignVCenter, Mensagem::hora(mensagem));
    const comum::Imagem marca = Mensagem::imgStatus(balao);
    if (status > 0 && !marca.isNull() && !m.texto.isEmpty()) {
        // The mark stands in the 20 pixels kept free to the right of the time: 6 after the time,
        // 10 for the mark, 4 to the footer's end.
        const QRect icone(rodape.right() - 13, rodape.top() + 2, 10, 10);
        painter->drawPixmap(icone, marca.pixmap(icone.size()));
    }
}

} // namespace korvana::comunicador
