/*
 * Shows the knowledge alerts, fetches newer ones when the list is pulled and opens the one
 * clicked. The rows belong to `m_paginacao`: `creationComplete` gives it the alerts passed to the
 * screen and hands its list to `listTarefas`, and a refresh adds to those rows and has the view
 * read them again. Each action first shows the busy state, and the paths that stay on this screen
 * end it. `GC_AlertasDetalhes` draws a row from the alert's record alone, apart from the
 * co-worker's nickname.
 */
#include "korvana/conhecimento/GestaoCAlertas.h"

#include "comum/AMF.h"
#include "comum/DataHora.h"
#include "comum/Utils.h"
#include "korvana/conhecimento/Conhecimento.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ListPull.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace korvana::conhecimento {

using comum::Imagens;
using comum::PaginacaoLista;
using platform::Value;

namespace {

constexpr int Altura = 86;
constexpr int Margem = 12;
constexpr int Linha = 18;
constexpr int LadoIcone = 16;

PaginacaoLista::Opcoes opcoesDaLista()
{
    PaginacaoLista::Opcoes opcoes;
    opcoes.maxlimit = GestaoCAlertas::LimiteCatalogo;
    opcoes.chave = QStringLiteral("codigo");
    opcoes.membroLinhas = QStringLiteral("alertas");
    opcoes.novasInvertidas = true;
    return opcoes;
}

QString texto(const Value &v)
{
    return v.isNullish() ? QString() : v.toText();
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order here. `m_puxar`
// is built on `listTarefas`, so the list must be declared before it.
GestaoCAlertas::GestaoCAlertas(QWidget *parent)
    : TelaServico(parent)
    , m_paginacao(opcoesDaLista())
    , listTarefas(novaLista(QStringLiteral("listTarefas"), new GC_AlertasDetalhes))
    , m_puxar(new platform::ListPull(listTarefas))
    , noScraps(novoAviso(QStringLiteral("Nenhum alerta.")))
{
    setTitle(QStringLiteral("ALERTAS"));
    conteudo->addWidget(noScraps);
    conteudo->addWidget(listTarefas, 1);
    m_puxar->indicator()->setText(QStringLiteral("Solte para atualizar"));
    connect(listTarefas, &platform::RecordList::itemClicked, this,
            [this](const Value &alerta) { listTarefas_clickHandler(alerta); });
    atualizaAoPuxar(m_puxar, [this] { pblAlertaNovo(); });
}

void GestaoCAlertas::creationComplete()
{
    terminaOcupada();
    // A list of the screen's own: what a refresh adds is gone when the screen is built anew.
    m_paginacao.adotaLinhas(Value::list(std::vector<Value>(data().items())));
    listTarefas->setList(m_paginacao.linhas());
    noScraps->setVisible(m_paginacao.quantidade() == 0);
}

void GestaoCAlertas::pblAlertaNovo()
{
    mostraOcupada();
    Value pedido = Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()}});
    // The paging works on the request before it is sent. What it returns is kept with the reply
    // handler, so that `receber` knows which request the rows answer.
    const PaginacaoLista::Pedido pagina = m_paginacao.pedir(PaginacaoLista::Tipo::Novas, pedido);
    pedido.set(QStringLiteral("naolida"), bAtivos);
    comum::AMF::send(
        this, QStringLiteral("alertas"), QStringLiteral("getAlertasConhecimento"),
        [this, pagina](const Value &resposta) {
            // The list and the notice are touched only when rows came in. The busy state ends
            // either way, also for a reply without news.
            if (m_paginacao.receber(pagina, resposta).quantas > 0) {
                listTarefas->records()->refresh();
                noScraps->hide();
            }
            terminaOcupada();
        },
        pedido);
}

void GestaoCAlertas::listTarefas_clickHandler(const Value &alerta)
{
    // A click that brings no record is dropped before the busy state is shown, so nothing has to
    // be undone.
    if (!alerta.isRecord())
        return;
    mostraOcupada();
    Value entrada = alerta;
    // The entry is opened by `conteudo` and `label`, while an alert carries these as `codconteudo`
    // and `nomeramo`.
    entrada.set(QStringLiteral("conteudo"), alerta[u"codconteudo"]);
    entrada.set(QStringLiteral("label"), alerta[u"nomeramo"]);
    // The item view marks the alert read; a kind without a view leaves the list as it was.
    if (abreEntrada(this, entrada) != Abertura::Aberta)
        terminaOcupada();
}

GC_AlertasDetalhes::GC_AlertasDetalhes(QObject *parent)
    : ItemRenderer(parent)
{
    setRowHeight(Altura);
}

comum::Imagem GC_AlertasDetalhes::geraImg(const Value &alerta)
{
    return alerta[u"tipo"].looseEquals(Value(1)) ? Imagens::imgInformation16 : comum::Imagem();
}

QString GC_AlertasDetalhes::geraMotivo(const Value &alerta)
{
    return alerta[u"tipo"].looseEquals(Value(1)) ? QStringLiteral("MODIFICADO") : QString();
}

// In text order "" and "0" do not come after "0" and show as a dash, while a date such as
// "2024-01-31" does and is formatted.
QString GC_AlertasDetalhes::lblData(const Value &alerta)
{
    // Compared as text, as the server's dates always were.
    const QString data = texto(alerta[u"data"]);
    return data > u"0" ? comum::DataHora::formatarData(alerta[u"data"], 1) : QStringLiteral(" - ");
}

// Three lines in a fixed row: the reason and the date, the branch name, then the tree name with
// the nickname. Of the 86 pixels 70 remain inside the margins, and the lines take 0 to 18, 20 to
// 40 and 42 to 60 of them, so a larger font or another line has to be checked against `Altura`.
void GC_AlertasDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                     const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const QRect area = rect.adjusted(Margem, 8, -Margem, -8);
    int x = area.left();
    const comum::Imagem icone = geraImg(record);
    if (!icone.isNull()) {
        const QRect onde(x, area.top() + (Linha - LadoIcone) / 2, LadoIcone, LadoIcone);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is asked for in device pixels, so it stays sharp on a dense screen: at a
        // ratio of 2 the 16 by 16 icon is fetched as 32 by 32.
        painter->drawPixmap(onde, icone.pixmap(onde.size() * painter->device()->devicePixelRatioF()));
        // The reason starts 6 after the icon; without an icon it starts at the margin.
        x = onde.right() + 1 + 6;
    }
    painter->setFont(platform::Fonts::font(12));
    painter->setPen(QColor(0x7F, 0x8C, 0x8D));
    const QString data = lblData(record);
    // The date is measured first because the reason gets what it leaves. In a row 320 wide, a date
    // of 60 starts at 308 - 60 = 248; with an icon the reason starts at 34 and has 308 - 60 - 6 -
    // 34 = 208, ending 6 before the date.
    const int larguraData = painter->fontMetrics().horizontalAdvance(data);
    painter->drawText(QRect(area.right() + 1 - larguraData, area.top(), larguraData, Linha),
                      Qt::AlignRight | Qt::AlignVCenter, data);
    painter->setFont(platform::Fonts::font(12, true));
    painter->setPen(QColor(0xD3, 0x54, 0x00));
    drawLine(painter, QRect(x, area.top(), area.right() + 1 - larguraData - 6 - x, Linha), geraMotivo(record));

    painter->setPen(Tinta);
    painter->setFont(platform::Fonts::font(14, true));
    drawLine(painter, QRect(area.left(), area.top() + Linha + 2, area.width(), Linha + 2), texto(record[u"nomeramo"]));
    painter->setFont(platform::Fonts::font(13));
    // Looked up at each drawing. The separator is added only when a nickname is found, so an
    // unknown code leaves the tree name alone.
    const QString de = apelido(record[u"codusuariorelativo"]);
    drawLine(painter, QRect(area.left(), area.top() + 2 * Linha + 6, area.width(), Linha),
             texto(record[u"nomearvore"]) + (de.isEmpty() ? QString() : QStringLiteral(" · ") + de));
}

} // namespace korvana::conhecimento
