#include "korvana/notificacoes/ListNotificationsItemRenderer.h"

#include "icons/Icon.h"
#include "korvana/notificacoes/TabelaPorRecurso.h"
#include "platform/shell/Fonts.h"

#include <QPainter>

namespace korvana::notificacoes {

namespace {

struct Linha
{
    const char *recurso;
    const char *icone;
    const char *campoTitulo;
    const char *prefixo = "";
};

// Codes compare exactly, case included.
constexpr Linha Linhas[] = {
    {"r", "icn_recados", "nomeremetente", "Novo recado de "},
    {"f", "icn_forum", "topico"},
    {"t", "icn_tarefas", "assunto"},
    {"i", "icn_conhecimento", "nomeramo"},
    {"m", "icn_conhecimento", "nomeramo"},
    {"p", "icn_conhecimento", "nomeramo"},
    {"l", "icn_conhecimento", "nomeramo"},
    {"s", "icn_solicitacoes", "assunto"},
    {"h", "icn_helpdesk", "assunto"},
    {"k", "icn_clientes", "nomecliente"},
    {"u", "icn_usuarios", "nomeusuario"},
    {"3", "calendar", "description"},
};

const QColor Tinta(0x34, 0x49, 0x5E);

} // namespace

ListNotificationsItemRenderer::ListNotificationsItemRenderer(QObject *parent)
    : ItemRenderer(parent)
{
    setRowHeight(Altura);
}

QString ListNotificationsItemRenderer::icone(const platform::Value &item)
{
    const Linha *linha = linhaDoRecurso(Linhas, item);
    return linha ? QString::fromLatin1(linha->icone) : QString();
}

QString ListNotificationsItemRenderer::titulo(const platform::Value &item)
{
    const Linha *linha = linhaDoRecurso(Linhas, item);
    if (!linha)
        return {};
    return QString::fromUtf8(linha->prefixo) + item[QLatin1StringView(linha->campoTitulo)].toText();
}

void ListNotificationsItemRenderer::paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                                                const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const QString nome = icone(record);
    if (nome.isEmpty())
        return;
    const QRect areaIcone(rect.left() + Margem, rect.top() + (rect.height() - LadoIcone) / 2, LadoIcone, LadoIcone);
    painter->setRenderHint(QPainter::Antialiasing);
    icons::Icon::paint(painter, nome, areaIcone);

    const QRect areaTitulo(areaIcone.right() + 1 + Margem, rect.top(), rect.right() - areaIcone.right() - 2 * Margem,
                           rect.height());
    painter->setFont(platform::Fonts::font(15));
    painter->setPen(Tinta);
    drawLine(painter, areaTitulo, titulo(record));
}

} // namespace korvana::notificacoes
