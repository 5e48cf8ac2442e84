#include "korvana/helpdesk/AlertaDetalhes.h"

#include "comum/DataHora.h"
#include "comum/language.h"
#include "platform/shell/Fonts.h"

#include <QPainter>

namespace korvana::helpdesk {

using comum::Imagem;
using comum::Imagens;
using platform::Value;

namespace {

constexpr int Margem = 12;
constexpr int Topo = 8;
constexpr int LinhaMotivo = 18;
constexpr int LinhaTitulo = 22;
constexpr int Linha = 17;
constexpr int Pe = 8;
constexpr int LadoIcone = 16;
constexpr int Espaco = 6;

const QColor CorMotivo(0xD3, 0x54, 0x00);
const QColor CorData(0x7F, 0x8C, 0x8D);
const QColor CorTitulo(0x2C, 0x3E, 0x50);
const QColor CorTexto(0x51, 0x62, 0x70);
const QColor CorLegenda(0x95, 0xA5, 0xA6);

struct Motivo
{
    int tipo;
    Imagem icone;
    int texto;
};

constexpr Motivo MotivosTicket[] = {
    {2, Imagens::imgAlarm16, 1307}, // "Não lido"
    {3, Imagens::imgInformation16, 1308}, // "Modificado"
    {5, Imagem(), 1309}, // "Novo Ticket"
};

constexpr Motivo MotivosSolicitacao[] = {
    {1, Imagens::imgSelecionar, 1300}, // "Concluída"
    {2, Imagens::imgAlarm16, 1307}, // "Não lido"
    {3, Imagens::imgInformation16, 1308}, // "Modificado"
    {4, Imagens::imgSolicitacao16, 234}, // "Interação"
    {5, Imagens::imgNovaTarefa16, 1330}, // "Nova Solicitação"
    {99, Imagens::imgCalendar16, 9518}, // "Agendado"
};

template<std::size_t N>
const Motivo *motivoDe(const Motivo (&tabela)[N], const Value &tipo)
{
    for (const Motivo &motivo : tabela) {
        if (tipo.looseEquals(Value(motivo.tipo)))
            return &motivo;
    }
    return nullptr;
}

// The alert names a company or project: neither missing, null nor empty.
bool nomeia(const Value &campo)
{
    return !campo.isNullish() && !campo.toText().isEmpty();
}

void desenhaCampo(QPainter *painter, const QRect &area, const QString &legenda, const QString &valor)
{
    const QString texto = legenda + QStringLiteral(" ");
    const int largura = painter->fontMetrics().horizontalAdvance(texto);
    painter->setPen(CorLegenda);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, texto);
    painter->setPen(CorTexto);
    const QRect resto = area.adjusted(largura, 0, 0, 0);
    painter->drawText(resto, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(valor, Qt::ElideRight, resto.width()));
}

} // namespace

AlertaDetalhes::AlertaDetalhes(bool interno, QObject *parent)
    : ItemRenderer(parent)
    , m_interno(interno)
{ }

AlertaDetalhes::Rotulos AlertaDetalhes::rotulos(const Value &alerta, bool interno)
{
    Rotulos r;
    const Value tipo = alerta[u"tipo"];
    if (const Motivo *motivo = interno ? motivoDe(MotivosSolicitacao, tipo) : motivoDe(MotivosTicket, tipo)) {
        r.imgMotivo = motivo->icone;
        r.lblMotivo = comum::language::lg(motivo->texto);
    }
    const Value data = alerta[u"data"];
    r.lblData = data.toNumber() > 0 ? comum::DataHora::formatarData(data, 1) : QStringLiteral(" - ");
    r.lblTitulo = alerta[u"titulo"].toText();
    const Value linha = alerta[interno ? u"nomeprojeto" : u"nomeempresa"];
    r.linhaCliente = nomeia(linha);
    r.lblCliente = r.linhaCliente ? linha.toText() : QString();
    if (interno) {
        r.lblDe = alerta[u"usuariode"].toText();
        r.lblPara = alerta[u"usuariopara"].toText();
    } else {
        r.lblDe = alerta[u"nomecompleto"].toText();
        const qint64 alterado = alerta[u"tempoalteracao"].toInt();
        r.lblAlterado = alterado > 0 ? comum::DataHora::formatarTempoDecorrido(alterado) : QString();
    }
    return r;
}

int AlertaDetalhes::recordHeight(const Value &record, int width) const
{
    Q_UNUSED(width)
    const Rotulos r = rotulos(record, m_interno);
    return Topo + LinhaMotivo + LinhaTitulo + (r.linhaCliente ? Linha : 0) + Linha + Pe + 1;
}

void AlertaDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                 const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const Rotulos r = rotulos(record, m_interno);
    const QRect area = rect.adjusted(Margem, Topo, -Margem, -Pe);
    int y = area.top();

    // Why, and when.
    int x = area.left();
    if (!r.imgMotivo.isNull()) {
        const QRect icone(x, y + (LinhaMotivo - LadoIcone) / 2, LadoIcone, LadoIcone);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(icone, r.imgMotivo.pixmap(icone.size() * painter->device()->devicePixelRatioF()));
        x = icone.right() + 1 + Espaco;
    }
    painter->setFont(platform::Fonts::font(12));
    painter->setPen(CorData);
    const int larguraData = painter->fontMetrics().horizontalAdvance(r.lblData);
    painter->drawText(QRect(area.right() + 1 - larguraData, y, larguraData, LinhaMotivo),
                      Qt::AlignRight | Qt::AlignVCenter, r.lblData);
    painter->setFont(platform::Fonts::font(12, true));
    painter->setPen(CorMotivo);
    drawLine(painter, QRect(x, y, area.right() + 1 - larguraData - Espaco - x, LinhaMotivo), r.lblMotivo);
    y += LinhaMotivo;

    painter->setFont(platform::Fonts::font(15, true));
    painter->setPen(CorTitulo);
    drawLine(painter, QRect(area.left(), y, area.width(), LinhaTitulo), r.lblTitulo);
    y += LinhaTitulo;

    painter->setFont(platform::Fonts::font(13));
    if (r.linhaCliente) {
        painter->setPen(CorTexto);
        drawLine(painter, QRect(area.left(), y, area.width(), Linha), r.lblCliente);
        y += Linha;
    }
    if (m_interno) {
        const int metade = area.width() / 2;
        desenhaCampo(painter, QRect(area.left(), y, metade - Espaco, Linha), QStringLiteral("De:"), r.lblDe);
        desenhaCampo(painter, QRect(area.left() + metade, y, area.width() - metade, Linha), QStringLiteral("Para:"),
                     r.lblPara);
    } else {
        int largura = area.width();
        if (!r.lblAlterado.isEmpty()) {
            painter->setPen(CorData);
            const QString alterado = QStringLiteral("há ") + r.lblAlterado.trimmed();
            const int larguraAlterado = painter->fontMetrics().horizontalAdvance(alterado);
            painter->drawText(QRect(area.right() + 1 - larguraAlterado, y, larguraAlterado, Linha),
                              Qt::AlignRight | Qt::AlignVCenter, alterado);
            largura -= larguraAlterado + Espaco;
        }
        desenhaCampo(painter, QRect(area.left(), y, largura, Linha), QStringLiteral("De:"), r.lblDe);
    }
}

} // namespace korvana::helpdesk
