#include "korvana/historico/LinhaHistorico.h"

#include "comum/DataHora.h"
#include "platform/shell/Fonts.h"

#include <QPainter>

namespace korvana::historico {

using platform::Value;

namespace {

const QColor Tinta(0x51, 0x62, 0x70);
const QColor Legenda(0x7F, 0x8C, 0x8D);

QString texto(const Value &valor)
{
    return valor.isNullish() ? QString() : valor.toText().trimmed();
}

} // namespace

LinhaHistorico::LinhaHistorico(QStringList titulo, QList<Detalhe> detalhes, QObject *parent)
    : platform::ItemRenderer(parent)
    , m_titulo(std::move(titulo))
    , m_detalhes(std::move(detalhes))
{
    setRowHeight(m_detalhes.isEmpty() ? 40 : 56);
}

LinhaHistorico *LinhaHistorico::usuario()
{
    return new LinhaHistorico({QStringLiteral("nomecompleto")}, {{QString(), QStringLiteral("nomeempresa")}});
}

QString LinhaHistorico::textoTitulo(const Value &linha) const
{
    QStringList partes;
    for (const QString &nome : m_titulo) {
        const bool numero = nome.startsWith(u'#');
        const QString valor = texto(linha[numero ? nome.mid(1) : nome]);
        if (!valor.isEmpty())
            partes << (numero ? u'#' + valor : valor);
    }
    return partes.join(u' ');
}

QString LinhaHistorico::textoDetalhes(const Value &linha) const
{
    QStringList partes;
    for (const Detalhe &d : m_detalhes) {
        const Value valor = linha[d.campo];
        QString escrito;
        if (d.data) {
            if (valor.toNumber() > 0)
                escrito = comum::DataHora::formatarData(valor, 1);
        } else {
            escrito = texto(valor);
        }
        if (!escrito.isEmpty())
            partes << (d.legenda.isEmpty() ? escrito : d.legenda + QStringLiteral(": ") + escrito);
    }
    return partes.join(QStringLiteral("  ·  "));
}

void LinhaHistorico::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                 const QStyleOptionViewItem &) const
{
    const QRect area = rect.adjusted(12, 6, -12, -6);
    painter->setPen(Tinta);
    painter->setFont(platform::Fonts::font(14, true));
    if (m_detalhes.isEmpty()) {
        drawLine(painter, area, textoTitulo(record));
        return;
    }
    const int meio = area.height() / 2;
    drawLine(painter, QRect(area.left(), area.top(), area.width(), meio), textoTitulo(record));
    painter->setPen(Legenda);
    painter->setFont(platform::Fonts::font(12));
    drawLine(painter, QRect(area.left(), area.top() + meio, area.width(), area.height() - meio),
             textoDetalhes(record));
}

} // namespace korvana::historico
