#include "korvana/tarefas/TarefasAlertasDetalhes.h"

#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/tarefas/TarefasDetalhes.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/Fonts.h"

#include <QPainter>

#include <cmath>

namespace korvana::tarefas {

using platform::Value;

namespace {

constexpr int Margem = 12;
constexpr int AlturaLinha = 20;
constexpr int LadoIcone = 16;

struct Motivo
{
    comum::Imagem imagem;
    int texto;
};

// By reason, 1 to 8.
const Motivo Motivos[] = {
    {comum::Imagens::imgSelecionar, 1300},    {comum::Imagens::imgAlarm16, 1301},
    {comum::Imagens::imgInformation16, 1302}, {comum::Imagens::imgDelete, 1303},
    {comum::Imagens::imgNovaTarefa16, 1304},  {comum::Imagens::imgTarefa16add, 1305},
    {comum::Imagens::imgFlagVerde, 1306},     {comum::Imagens::imgCalendar16, 1405},
};

const Motivo *motivo(const Value &tipo)
{
    const double numero = tipo.toNumber();
    if (!std::isfinite(numero) || numero != std::floor(numero) || numero < 1 || numero > 8)
        return nullptr;
    return &Motivos[int(numero) - 1];
}

} // namespace

TarefasAlertasDetalhes::TarefasAlertasDetalhes(QObject *parent)
    : ItemRenderer(parent)
{ }

comum::Imagem TarefasAlertasDetalhes::geraImg(const Value &tipo)
{
    const Motivo *m = motivo(tipo);
    return m ? m->imagem : comum::Imagem();
}

QString TarefasAlertasDetalhes::geraMotivo(const Value &tipo)
{
    const Motivo *m = motivo(tipo);
    return m ? comum::language::lg(m->texto) : QString();
}

QString TarefasAlertasDetalhes::data(const Value &alerta)
{
    return TarefasDetalhes::data(alerta[u"data"], 1);
}

bool TarefasAlertasDetalhes::temProjeto(const Value &alerta)
{
    return !alerta[u"nomeprojeto"].isNullish();
}

int TarefasAlertasDetalhes::recordHeight(const Value &record, int width) const
{
    Q_UNUSED(width)
    return 8 + AlturaLinha * (temProjeto(record) ? 4 : 3) + 8;
}

void TarefasAlertasDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                         const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const int esquerda = rect.left() + Margem;
    const int largura = rect.width() - 2 * Margem;
    int y = rect.top() + 8;

    const comum::Imagem imagem = geraImg(record[u"tipo"]);
    int x = esquerda;
    if (!imagem.isNull()) {
        const QRect icone(x, y + (AlturaLinha - LadoIcone) / 2, LadoIcone, LadoIcone);
        painter->drawPixmap(icone, imagem.pixmap(icone.size()));
        x += LadoIcone + 6;
    }
    painter->setFont(platform::Fonts::font(12));
    const QString quando = data(record);
    const int larguraData = painter->fontMetrics().horizontalAdvance(quando) + 4;
    painter->setPen(tela::Legenda);
    int direita = rect.right() - Margem;
    if (record[u"naolida"].looseEquals(Value(1))) {
        const QRect marca(direita - LadoIcone, y + (AlturaLinha - LadoIcone) / 2, LadoIcone, LadoIcone);
        painter->drawPixmap(marca, KorvanaMobile::imgNovoo.pixmap(marca.size()));
        direita -= LadoIcone + 6;
    }
    drawLine(painter, QRect(direita - larguraData, y, larguraData, AlturaLinha), quando,
             Qt::AlignRight | Qt::AlignVCenter);
    painter->setFont(platform::Fonts::font(13, true));
    painter->setPen(tela::Tinta);
    drawLine(painter, QRect(x, y, direita - larguraData - x - 4, AlturaLinha), geraMotivo(record[u"tipo"]));
    y += AlturaLinha;

    painter->setFont(platform::Fonts::font(15));
    drawLine(painter, QRect(esquerda, y, largura, AlturaLinha), record[u"assunto"].toText());
    y += AlturaLinha;

    if (temProjeto(record)) {
        tela::campo(painter, QRect(esquerda, y, largura, AlturaLinha), QStringLiteral("Projeto: "),
                    record[u"nomeprojeto"].toText());
        y += AlturaLinha;
    }
    tela::campo(painter, QRect(esquerda, y, largura / 2 - 4, AlturaLinha), QStringLiteral("De: "),
                record[u"apelidode"].toText());
    tela::campo(painter, QRect(esquerda + largura / 2, y, largura / 2, AlturaLinha), QStringLiteral("Para: "),
                record[u"apelidopara"].toText());
}

} // namespace korvana::tarefas
