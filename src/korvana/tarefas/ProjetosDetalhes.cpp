#include "korvana/tarefas/ProjetosDetalhes.h"

#include "comum/Numero.h"
#include "icons/Icon.h"
#include "korvana/tarefas/TarefasDetalhes.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/Fonts.h"

#include <QPainter>

namespace korvana::tarefas {

using platform::Value;

namespace {

constexpr int Margem = 12;
constexpr int AlturaLinha = 20;

} // namespace

ProjetosDetalhes::ProjetosDetalhes(QObject *parent)
    : ItemRenderer(parent)
{
    setRowHeight(Altura);
}

QString ProjetosDetalhes::icone(const Value &perconclusao)
{
    // The whole part of the percentage as the user reads it ("24,996" is "25,00%"), up to its decimal mark.
    const QString formatado = comum::Numero::getPercentualFormatado(perconclusao.toText(), 2);
    QString inteiro = formatado;
    inteiro.chop(1); // the "%"
    const qsizetype marca = inteiro.indexOf(comum::Numero::separadorDecimal());
    if (marca >= 0)
        inteiro.truncate(marca);
    bool ok = false;
    const int inteira = inteiro.toInt(&ok);
    if (!ok || inteira < 0 || inteira > 100)
        return {};
    if (inteira == 100)
        return QStringLiteral("pcnt100");
    if (inteira >= 75)
        return QStringLiteral("pcnt75");
    if (inteira >= 50)
        return QStringLiteral("pcnt50");
    if (inteira >= 25)
        return QStringLiteral("pcnt25");
    return QStringLiteral("pcnt0");
}

QString ProjetosDetalhes::periodo(const Value &projeto)
{
    return TarefasDetalhes::data(projeto[u"inicio"]) + QStringLiteral(" a ") + TarefasDetalhes::data(projeto[u"final"]);
}

void ProjetosDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                   const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const QRect pizza(rect.right() - Margem - LadoPizza, rect.top() + (rect.height() - LadoPizza) / 2, LadoPizza,
                      LadoPizza);
    if (const QString nome = icone(record[u"perconclusao"]); !nome.isEmpty()) {
        painter->setRenderHint(QPainter::Antialiasing);
        icons::Icon::paint(painter, nome, pizza);
    }
    const int esquerda = rect.left() + Margem;
    const int largura = pizza.left() - Margem - esquerda;
    int y = rect.top() + 8;
    painter->setFont(platform::Fonts::font(15, true));
    painter->setPen(tela::Tinta);
    drawLine(painter, QRect(esquerda, y, largura, AlturaLinha + 2), record[u"nomeprojeto"].toText());
    y += AlturaLinha + 2;
    tela::campo(painter, QRect(esquerda, y, largura, AlturaLinha), QStringLiteral("Período: "), periodo(record));
    y += AlturaLinha;
    tela::campo(painter, QRect(esquerda, y, largura, AlturaLinha), QStringLiteral("Tarefas: "),
                record[u"qtdetarefas"].toText());
}

} // namespace korvana::tarefas
