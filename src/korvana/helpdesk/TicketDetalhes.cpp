#include "korvana/helpdesk/TicketDetalhes.h"

#include "comum/ArrayUtil.h"
#include "comum/DataHora.h"
#include "korvana/helpdesk/TipoTicket.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordListModel.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace korvana::helpdesk {

using comum::Imagens;
using platform::Value;

namespace {

constexpr int Margem = 12;
constexpr int LadoFlag = 16;
constexpr int LinhaTitulo = 20;
constexpr int Linha = 17;
constexpr int Espaco = 6;

const QColor Azul(0x17, 0x7D, 0xE3);
const QColor Verde(0x07, 0x9F, 0x05);
const QColor Vermelho(0xFF, 0x39, 0x03);
const QColor PrevisaoNoPrazo(0x00, 0x00, 0xFF);
const QColor PrevisaoVencida(0xFF, 0x00, 0x00);
const QColor Texto(TicketDetalhes::TextoPadrao);
const QColor Titulo(0x2C, 0x3E, 0x50);
const QColor Legenda(0x95, 0xA5, 0xA6);

// The description of the first entry of one of the branch's lists whose code equals the row's; "" when none does
// (also for a branch without that list, or with a list marked vazio).
QString descricaoDe(const Value &ramo, const char *lista, const char *campo, const Value &codigo)
{
    const Value entradas = ramo[QLatin1StringView(lista)];
    if (!entradas.isList())
        return {};
    return comum::ArrayUtil::searchArray(entradas, QString::fromLatin1(campo), QStringLiteral("descricao"), codigo)
        .toText();
}

// "Caption: value" in one line, the caption lighter; nothing at all for an empty value. Answers the width used.
int desenhaCampo(QPainter *painter, const QRect &area, const QString &legenda, const QString &valor,
                 const QColor &cor = Texto)
{
    if (valor.isEmpty() || area.width() <= 0)
        return 0;
    int x = area.left();
    if (!legenda.isEmpty()) {
        painter->setPen(Legenda);
        const QString texto = legenda + QStringLiteral(" ");
        const int largura = painter->fontMetrics().horizontalAdvance(texto);
        painter->drawText(QRect(x, area.top(), area.width(), area.height()), Qt::AlignLeft | Qt::AlignVCenter, texto);
        x += largura;
    }
    painter->setPen(cor);
    const QString mostrado = painter->fontMetrics().elidedText(valor, Qt::ElideRight, area.right() + 1 - x);
    painter->drawText(QRect(x, area.top(), area.right() + 1 - x, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      mostrado);
    return x + painter->fontMetrics().horizontalAdvance(mostrado) - area.left();
}

// The first line of a row drawn in `rect`: the flag, the number (as `numero` on `dispositivo`) and, at the right,
// the status.
struct Cabecalho
{
    QRect flag;
    QRect numero;
    QRect status;
};

Cabecalho cabecalho(const QRect &rect, const QString &numero, const QPaintDevice *dispositivo)
{
    const QRect area = rect.adjusted(Margem, 8, -Margem, -6);
    const int y = area.top();
    Cabecalho c;
    c.flag = QRect(area.left(), y + (LinhaTitulo - LadoFlag) / 2, LadoFlag, LadoFlag);
    const int larguraNumero = QFontMetrics(platform::Fonts::font(14, true), dispositivo).horizontalAdvance(numero);
    c.numero = QRect(c.flag.right() + 1 + Espaco, y, larguraNumero, LinhaTitulo);
    const int inicioStatus = c.numero.right() + 1 + Espaco;
    c.status = QRect(inicioStatus, y, area.right() + 1 - inicioStatus, LinhaTitulo);
    return c;
}

QString numeroDe(const TicketDetalhes::Rotulos &r)
{
    return QStringLiteral("Nº ") + r.lblTicket;
}

// Two values on one line, separated by a dot; either may be empty.
QString juntos(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + QStringLiteral("  ·  ") + b;
}

} // namespace

TicketDetalhes::TicketDetalhes(const TipoTicket &tipo, QObject *parent)
    : ItemRenderer(parent)
    , m_tipo(tipo)
{
    setRowHeight(Altura);
}

TicketDetalhes::Rotulos TicketDetalhes::rotulos(const Value &linha, const Value &ramo, bool interno)
{
    Rotulos r;
    const qint64 codstatus = linha[u"codstatus"].toInt();
    switch (codstatus) {
    case 2:
        r.imgStatus = Imagens::imgFlagAzul;
        r.corStatus = Azul;
        break;
    case 3:
        r.imgStatus = Imagens::imgFlagVerde;
        r.corStatus = Verde;
        break;
    default:
        r.imgStatus = Imagens::imgFlagVermelha;
        r.corStatus = Vermelho;
        break;
    }
    r.lblStatus = linha[u"status"].toText();
    r.lblTicket = linha[u"codticket"].toText();
    r.lblTitulo = linha[u"titulo"].toText();
    r.lblSetor = descricaoDe(ramo, "departamentos", "coddepartamento", linha[u"coddepartamento"]);
    r.lblCategoria = descricaoDe(ramo, "categorias", "codcategoria", linha[u"codcategoria"]);
    r.lblUsuario = linha[interno ? u"usuariode" : u"nomecompleto"].toText();
    r.lblEmpresa = linha[u"empresa"].toText();
    r.dtOperador = linha[interno ? u"usuariopara" : u"usuario"].toText();

    // Compared as texts, as the row has always done: "0", "" and a negative number show no date.
    const Value abertura = linha[u"dtabertura"];
    r.dtCriado
        = abertura.toText() > QStringLiteral("0") ? comum::DataHora::formatarData(abertura, 1) : QStringLiteral(" - ");
    const qint64 alteracao = linha[u"tempoalteracao"].toInt();
    r.dtAlterado = alteracao > 0 ? comum::DataHora::formatarTempoDecorrido(alteracao) : QString();

    const qint64 dtprevisao = linha[u"dtprevisao"].toInt();
    const qint64 tempoprevisao = linha[u"tempoprevisao"].toInt();
    if (dtprevisao > 0 && tempoprevisao > 0 && codstatus != 3) {
        const bool comoData = ramo[u"configuracoes"][u"previsaodatahoragrid"].looseEquals(Value(1));
        r.lblPrevisao = comoData ? comum::DataHora::formatarData(Value(dtprevisao), 1)
                                 : comum::DataHora::formatarTempoDecorrido(tempoprevisao);
        r.corPrevisao = dtprevisao > linha[u"agora"].toInt() ? PrevisaoNoPrazo : PrevisaoVencida;
    } else {
        r.corPrevisao = Qt::black;
    }
    r.lblClassificacao = linha[u"classificacao"].toText();
    return r;
}

TicketDetalhes::Rotulos TicketDetalhes::rotulos(const Value &linha) const
{
    return rotulos(linha, m_tipo.ramoPerfil(), m_tipo.interno);
}

void TicketDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                 const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const Rotulos r = rotulos(record);
    const QRect area = rect.adjusted(Margem, 8, -Margem, -6);
    int y = area.top();

    // The flag, the number and, at the right, the status in its colour.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QString numero = numeroDe(r);
    const Cabecalho c = cabecalho(rect, numero, painter->device());
    painter->drawPixmap(c.flag, r.imgStatus.pixmap(c.flag.size() * painter->device()->devicePixelRatioF()));
    painter->setFont(platform::Fonts::font(14, true));
    painter->setPen(Titulo);
    painter->drawText(c.numero, Qt::AlignLeft | Qt::AlignVCenter, numero);
    painter->setFont(platform::Fonts::font(13, true));
    painter->setPen(r.corStatus);
    drawLine(painter, c.status, r.lblStatus, Qt::AlignRight | Qt::AlignVCenter);
    y += LinhaTitulo;

    painter->setFont(platform::Fonts::font(15, true));
    painter->setPen(Titulo);
    drawLine(painter, QRect(area.left(), y, area.width(), LinhaTitulo + 2), r.lblTitulo);
    y += LinhaTitulo + 2;

    painter->setFont(platform::Fonts::font(13));
    desenhaCampo(painter, QRect(area.left(), y, area.width(), Linha),
                 m_tipo.interno ? QStringLiteral("De:") : QStringLiteral("Cliente:"),
                 juntos(r.lblUsuario, r.lblEmpresa));
    y += Linha;
    painter->setPen(Texto);
    drawLine(painter, QRect(area.left(), y, area.width(), Linha),
             juntos(juntos(r.lblSetor, r.lblCategoria), r.lblClassificacao));
    y += Linha;
    // The operator, and at the right the forecast in its colour.
    const QRect operador(area.left(), y, area.width(), Linha);
    int direita = operador.right() + 1;
    if (!r.lblPrevisao.isEmpty()) {
        const QString previsao = r.lblPrevisao.trimmed();
        painter->setFont(platform::Fonts::font(13, true));
        const int largura = painter->fontMetrics().horizontalAdvance(previsao);
        painter->setPen(r.corPrevisao);
        painter->drawText(QRect(direita - largura, y, largura, Linha), Qt::AlignRight | Qt::AlignVCenter, previsao);
        direita -= largura;
        painter->setFont(platform::Fonts::font(13));
        const QString legenda = QStringLiteral("Previsão ");
        const int larguraLegenda = painter->fontMetrics().horizontalAdvance(legenda);
        painter->setPen(Legenda);
        painter->drawText(QRect(direita - larguraLegenda, y, larguraLegenda, Linha), Qt::AlignRight | Qt::AlignVCenter,
                          legenda);
        direita -= larguraLegenda + 2 * Espaco;
    }
    painter->setFont(platform::Fonts::font(13));
    desenhaCampo(painter, operador.adjusted(0, 0, direita - operador.right() - 1, 0),
                 m_tipo.interno ? QStringLiteral("Para:") : QStringLiteral("Operador:"), r.dtOperador);
    y += Linha;

    // When it was created and how long ago it changed.
    const QRect datas(area.left(), y, area.width(), Linha);
    int x = desenhaCampo(painter, datas, QStringLiteral("Criado:"), r.dtCriado);
    if (!r.dtAlterado.isEmpty()) {
        x += 2 * Espaco;
        desenhaCampo(painter, datas.adjusted(x, 0, 0, 0), QStringLiteral("Alterado há"), r.dtAlterado.trimmed());
    }
}

bool TicketDetalhes::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip && view) {
        const Value record = platform::RecordListModel::record(index);
        const Rotulos r = rotulos(record);
        const QRect linha = option.rect.adjusted(0, 0, 0, -1);
        if (!r.lblStatus.isEmpty() && cabecalho(linha, numeroDe(r), view->viewport()).status.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), r.lblStatus, view);
            return true;
        }
    }
    return ItemRenderer::helpEvent(event, view, option, index);
}

} // namespace korvana::helpdesk
