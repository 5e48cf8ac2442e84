/*
 * Shows the questions and answers of one item in rows whose height depends on their text. The
 * screen makes one request and hands the reply's `items` to the list; the rest is layout.
 * recordHeight() and paintRecord() measure with the same helpers and the same fonts, so a change
 * to spacing or font must reach both, or texts get cut off or leave gaps.
 */
#include "korvana/conhecimento/GestaoCPerguntasRespostas.h"

#include "comum/AMF.h"
#include "korvana/conhecimento/Conhecimento.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"

#include <QPainter>
#include <QVBoxLayout>

namespace korvana::conhecimento {

using platform::Value;

namespace {

constexpr int Margem = 12;
// This width includes the gap before the question: the number itself gets 34 - 6 = 28.
constexpr int LarguraOrdem = 34;
constexpr int Espaco = 6;
constexpr int TamanhoTexto = 14;

struct Partes
{
    QString ordem;
    QString pergunta;
    QString resposta;
};

Partes partes(const Value &item)
{
    const auto texto = [&item](const char16_t *campo) {
        const Value v = item[campo];
        return v.isNullish() ? QString() : v.toText();
    };
    return {texto(u"ordem"), texto(u"pergunta"), texto(u"resposta")};
}

// The column shared by question and answer, right of the number. A row 320 wide starting at 0
// gives a left edge of 46 and a width of 320 - 46 - 12 = 262.
QRect coluna(const QRect &rect)
{
    return rect.adjusted(Margem + LarguraOrdem, Margem, -Margem, -Margem);
}

// The wrapped height of a text at this width. The 100000 is only a height roomy enough not to
// limit the measurement; an empty text takes no room.
int alturaDe(const QFont &fonte, const QString &texto, int largura)
{
    if (texto.isEmpty())
        return 0;
    return QFontMetrics(fonte).boundingRect(QRect(0, 0, largura, 100000), Qt::TextWordWrap, texto).height();
}

} // namespace

GestaoCPerguntasRespostas::GestaoCPerguntasRespostas(QWidget *parent)
    : TelaServico(parent)
    , list(novaLista(QStringLiteral("list"), new GC_PRDetalhes))
{
    list->setSelectionMode(QAbstractItemView::NoSelection);
    conteudo->addWidget(list, 1);
}

void GestaoCPerguntasRespostas::creationComplete()
{
    const Value entrada = data();
    setTitle(entrada[u"label"].toText());
    marcaLida(this, entrada);
    mostraOcupada();
    comum::AMF::send(
        this, QStringLiteral("conhecimento"), QStringLiteral("getPerguntasRespostas"),
        [this](const Value &resposta) {
            const Value itens = resposta[u"items"];
            list->setList(itens.isList() ? itens : Value::list());
            terminaOcupada();
        },
        Value::record({{QStringLiteral("codconteudo"), entrada[u"conteudo"]}}));
}

GC_PRDetalhes::GC_PRDetalhes(QObject *parent)
    : LinhaAlternada(parent)
{ }

int GC_PRDetalhes::recordHeight(const Value &record, int width) const
{
    const Partes p = partes(record);
    // A row 58 wide or less leaves the column no width, so the measurement uses at least 1.
    const int largura = std::max(1, coluna(QRect(0, 0, width, 0)).width());
    // A question 40 high and an answer 60 high give 12 + 40 + 6 + 60 + 12 + 1 = 131.
    return Margem + alturaDe(platform::Fonts::font(TamanhoTexto, true), p.pergunta, largura) + Espaco
        + alturaDe(platform::Fonts::font(TamanhoTexto), p.resposta, largura) + Margem + 1;
}

void GC_PRDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                const QStyleOptionViewItem &option) const
{
    // The ground goes first, since it would cover anything painted before it. Its colour needs the
    // row number that LinhaAlternada::paint() put into the option.
    pintaFundo(painter, rect, option);
    const Partes p = partes(record);
    const QRect col = coluna(rect);
    painter->setPen(Tinta);
    const QFont negrito = platform::Fonts::font(TamanhoTexto, true);
    painter->setFont(negrito);
    // One line high in the question's bold font and at the same top, so the number sits level with
    // the question's first line.
    drawLine(painter, QRect(rect.left() + Margem, col.top(), LarguraOrdem - Espaco, QFontMetrics(negrito).height()),
             p.ordem);
    const int alturaPergunta = alturaDe(negrito, p.pergunta, col.width());
    painter->drawText(QRect(col.left(), col.top(), col.width(), alturaPergunta), Qt::TextWordWrap, p.pergunta);
    const QFont normal = platform::Fonts::font(TamanhoTexto);
    painter->setFont(normal);
    const int topo = col.top() + alturaPergunta + Espaco;
    painter->drawText(QRect(col.left(), topo, col.width(), alturaDe(normal, p.resposta, col.width())),
                      Qt::TextWordWrap, p.resposta);
}

} // namespace korvana::conhecimento
