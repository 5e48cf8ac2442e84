#include "korvana/helpdesk/InteracaoDetalhes.h"

#include "comum/DataHora.h"
#include "comum/Utils.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/RichLabel.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace korvana::helpdesk {

using comum::Imagens;
using platform::Value;

namespace {

constexpr int Margem = 12;
constexpr int Topo = 8;
constexpr int LinhaCabecalho = 20;
constexpr int LadoIcone = 16;
constexpr int Espaco = 6;
constexpr int Pe = 10;

const QColor CorNome(0x2C, 0x3E, 0x50);
const QColor CorData(0x7F, 0x8C, 0x8D);
const QColor CorTexto(0x51, 0x62, 0x70);

bool marcado(const Value &campo)
{
    return campo.looseEquals(Value(1));
}

void desenhaIcone(QPainter *painter, const comum::Imagem &imagem, const QRect &area)
{
    if (!imagem.isNull())
        painter->drawPixmap(area, imagem.pixmap(area.size() * painter->device()->devicePixelRatioF()));
}

} // namespace

InteracaoDetalhes::InteracaoDetalhes(bool interno, QObject *parent)
    : ItemRenderer(parent)
    , m_interno(interno)
{ }

InteracaoDetalhes::Rotulos InteracaoDetalhes::rotulos(const Value &interacao, bool interno)
{
    Rotulos r;
    r.lblData = comum::DataHora::formatarData(interacao[u"dtitem"], 1);
    const Value autor = interacao[u"codusuario"];
    if (interno) {
        r.lblNome = interacao[u"nomeoperador"].toText();
        r.imgUsuario
            = autor.looseEquals(comum::Utils::CodUsuarioLogado()) ? Imagens::imgOperador16 : Imagens::imgUsuarios16;
        r.imgPrivado = marcado(interacao[u"privado"]) ? Imagens::imgNote16 : comum::Imagem();
        r.imgAnexo = marcado(interacao[u"arquivoanexo"]) ? Imagens::imgClip16 : comum::Imagem();
    } else if (autor.looseEquals(Value(0))) {
        // Written by the ticket's customer. Which name field the server fills for the customer is not fixed: the
        // customer's own, else the ticket's customer name that the screen copied into it.
        const QString cliente = interacao[u"nomecliente"].toText();
        r.lblNome = cliente.isEmpty() ? interacao[u"nomecompleto"].toText() : cliente;
        r.imgUsuario = Imagens::imgUsuarios16;
    } else {
        r.lblNome = interacao[u"nomeoperador"].toText();
        r.imgUsuario = Imagens::imgOperador16;
    }
    const Value descricao = interacao[u"descricao"];
    if (!descricao.isNullish())
        r.rtText = descricao.toText().replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("\r"));
    return r;
}

void InteracaoDetalhes::prepara(platform::RichTextDocument &documento, const Rotulos &r, int larguraLinha) const
{
    documento.setDefaultFont(platform::Fonts::font(14));
    documento.setRichText(r.rtText);
    documento.setTextWidth(std::max(1, larguraLinha - 2 * Margem));
}

int InteracaoDetalhes::recordHeight(const Value &record, int width) const
{
    const Rotulos r = rotulos(record, m_interno);
    int altura = Topo + LinhaCabecalho + Pe + 1;
    if (!r.rtText.isEmpty()) {
        platform::RichTextDocument documento;
        prepara(documento, r, width);
        altura += Espaco + int(std::ceil(documento.size().height()));
    }
    return altura;
}

void InteracaoDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                    const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const Rotulos r = rotulos(record, m_interno);
    const int y = rect.top() + Topo;
    int esquerda = rect.left() + Margem;
    int direita = rect.right() + 1 - Margem;
    const int iconeY = y + (LinhaCabecalho - LadoIcone) / 2;

    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    desenhaIcone(painter, r.imgUsuario, QRect(esquerda, iconeY, LadoIcone, LadoIcone));
    esquerda += LadoIcone + Espaco;

    // At the right: the date, and before it the request's marks.
    painter->setFont(platform::Fonts::font(12));
    painter->setPen(CorData);
    const int larguraData = painter->fontMetrics().horizontalAdvance(r.lblData);
    painter->drawText(QRect(direita - larguraData, y, larguraData, LinhaCabecalho), Qt::AlignRight | Qt::AlignVCenter,
                      r.lblData);
    direita -= larguraData + Espaco;
    for (const comum::Imagem &marca : {r.imgAnexo, r.imgPrivado}) {
        if (marca.isNull())
            continue;
        desenhaIcone(painter, marca, QRect(direita - LadoIcone, iconeY, LadoIcone, LadoIcone));
        direita -= LadoIcone + Espaco;
    }

    painter->setFont(platform::Fonts::font(14, true));
    painter->setPen(CorNome);
    drawLine(painter, QRect(esquerda, y, direita - esquerda, LinhaCabecalho), r.lblNome);

    if (r.rtText.isEmpty())
        return;
    platform::RichTextDocument documento;
    prepara(documento, r, rect.width());
    painter->translate(rect.left() + Margem, y + LinhaCabecalho + Espaco);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, CorTexto);
    documento.documentLayout()->draw(painter, contexto);
}

QUrl InteracaoDetalhes::linkAt(const Value &interacao, const QRect &linha, const QPoint &ponto) const
{
    const Rotulos r = rotulos(interacao, m_interno);
    if (r.rtText.isEmpty())
        return {};
    platform::RichTextDocument documento;
    prepara(documento, r, linha.width());
    const QPoint origem(linha.left() + Margem, linha.top() + Topo + LinhaCabecalho + Espaco);
    return documento.linkAt(QPointF(ponto - origem));
}

bool InteracaoDetalhes::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    // The date's tooltip is the date.
    if (event && event->type() == QEvent::ToolTip && view) {
        const Value record = platform::RecordListModel::record(index);
        const QString data = rotulos(record, m_interno).lblData;
        if (!data.isEmpty()) {
            QToolTip::showText(event->globalPos(), data, view);
            return true;
        }
    }
    return ItemRenderer::helpEvent(event, view, option, index);
}

} // namespace korvana::helpdesk
