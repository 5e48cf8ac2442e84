#include "korvana/tarefas/TarefasDetalhes.h"

#include "comum/DataHora.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/tarefas/AcessoTarefas.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/Fonts.h"

#include <QDateTime>
#include <QPainter>

#include <cmath>

namespace korvana::tarefas {

using platform::Value;

namespace {

constexpr int LarguraTraco = 6;
constexpr int Margem = 12;
constexpr int AlturaLinha = 19;
constexpr int LadoNovo = 16;

// A whole hour or minute of the schedule; absent or null is 0, anything else that is not a whole number in range
// cannot form a time.
bool parteDaHora(const Value &valor, int maximo, int &parte)
{
    if (valor.isNullish()) {
        parte = 0;
        return true;
    }
    const double numero = valor.toNumber();
    if (!std::isfinite(numero) || numero != std::floor(numero) || numero < 0 || numero > maximo)
        return false;
    parte = int(numero);
    return true;
}

} // namespace

TarefasDetalhes::TarefasDetalhes(QObject *parent)
    : ItemRenderer(parent)
{
    setRowHeight(Altura);
}

QString TarefasDetalhes::data(const Value &segundos, int formato)
{
    // The server's own rule: a value greater than "0" as text is a date.
    if (segundos.toText() > QLatin1StringView("0"))
        return comum::DataHora::formatarData(segundos, formato);
    return QStringLiteral(" - ");
}

QColor TarefasDetalhes::corDoTraco(const Value &tarefa)
{
    const bool comHora = tarefa[u"usahoraminuto"].looseEquals(Value(1));
    const qint64 ref = comum::DataHora::getDataServidor(!comHora);
    const qint64 hoje = comum::DataHora::getDataServidor(true);

    // The schedule's day and moment in the device's zone; a time that cannot be formed is 0, so it counts as late.
    qint64 dia = 0;
    qint64 momento = 0;
    const double agendamento = tarefa[u"dtagendamento"].toNumber();
    int hora = 0;
    int minuto = 0;
    if (std::isfinite(agendamento) && agendamento > 0 && parteDaHora(tarefa[u"agendahora"], 23, hora)
        && parteDaHora(tarefa[u"agendaminuto"], 59, minuto)) {
        const QDate data = QDateTime::fromSecsSinceEpoch(qint64(agendamento)).date();
        dia = data.startOfDay().toSecsSinceEpoch();
        momento = QDateTime(data, QTime(hora, minuto)).toSecsSinceEpoch();
    }

    QColor cor;
    const bool atrasada = momento < ref;
    if (atrasada)
        cor = QColor(Atrasada);
    if (momento > ref)
        cor = QColor(Adiantada);
    if (!atrasada && dia == hoje)
        cor = QColor(Hoje);
    if (tarefa[u"dtexecucao"].toInt() != 0)
        cor = QColor(Executada);
    const qint64 tipo = tarefa[u"agendatipo"].toInt();
    if (tipo == 2 || tipo == 3)
        cor = QColor(Repetida);
    if (tarefa[u"dtcancelamento"].toInt() != 0)
        cor = QColor(Cancelada);
    return cor;
}

TarefasDetalhes::Linha TarefasDetalhes::linha(const Value &tarefa)
{
    Linha l;
    l.lblCodigo = QStringLiteral("Código: ") + tarefa[u"codtarefa"].toText();
    l.lblAssunto = tarefa[u"assunto"].toText();
    l.lblProjeto = tarefa[u"nomeprojeto"].toText();
    l.lblDe = AcessoTarefas::apelido(tarefa[u"de"]);
    l.lblPara = AcessoTarefas::apelido(tarefa[u"para"]);
    l.dtCriada = data(tarefa[u"dtcriacao"]);
    l.dtLida = data(tarefa[u"dtleitura"]);
    l.dtAgendada = data(tarefa[u"dtagendamento"]);
    l.lblCliente = tarefa[u"nomeempresa"].toText();
    l.strokeColor = corDoTraco(tarefa);
    l.naoLida = tarefa[u"naolida"].looseEquals(Value(1));
    return l;
}

void TarefasDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                  const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const Linha l = linha(record);
    if (l.strokeColor.isValid())
        painter->fillRect(QRect(rect.left(), rect.top(), LarguraTraco, rect.height()), l.strokeColor);

    const int esquerda = rect.left() + LarguraTraco + Margem;
    const int largura = rect.right() - esquerda - Margem;
    const int meio = esquerda + largura / 2;
    int y = rect.top() + 6;
    const auto linhaDeTexto = [&](int x, int w) {
        return QRect(x, y, w, AlturaLinha);
    };

    painter->setFont(platform::Fonts::font(12));
    painter->setPen(tela::Legenda);
    drawLine(painter, linhaDeTexto(esquerda, largura - LadoNovo - 4), l.lblCodigo);
    if (l.naoLida) {
        const QRect marca(rect.right() - Margem - LadoNovo, y + (AlturaLinha - LadoNovo) / 2, LadoNovo, LadoNovo);
        painter->drawPixmap(marca, KorvanaMobile::imgNovoo.pixmap(marca.size()));
    }
    y += AlturaLinha;
    painter->setFont(platform::Fonts::font(15, true));
    painter->setPen(tela::Tinta);
    drawLine(painter, QRect(esquerda, y, largura, AlturaLinha + 2), l.lblAssunto);
    y += AlturaLinha + 3;
    tela::campo(painter, linhaDeTexto(esquerda, largura / 2 - 4), QStringLiteral("Projeto: "), l.lblProjeto);
    tela::campo(painter, linhaDeTexto(meio, largura / 2), QStringLiteral("Cliente: "), l.lblCliente);
    y += AlturaLinha;
    tela::campo(painter, linhaDeTexto(esquerda, largura / 2 - 4), QStringLiteral("De: "), l.lblDe);
    tela::campo(painter, linhaDeTexto(meio, largura / 2), QStringLiteral("Para: "), l.lblPara);
    y += AlturaLinha;
    const int terco = largura / 3;
    tela::campo(painter, linhaDeTexto(esquerda, terco - 4), QStringLiteral("Criada "), l.dtCriada);
    tela::campo(painter, linhaDeTexto(esquerda + terco, terco - 4), QStringLiteral("Lida "), l.dtLida);
    tela::campo(painter, linhaDeTexto(esquerda + 2 * terco, largura - 2 * terco), QStringLiteral("Agenda "),
                l.dtAgendada);
}

} // namespace korvana::tarefas
