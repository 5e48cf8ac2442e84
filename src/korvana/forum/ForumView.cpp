/*
 * Lists the forum topics and searches them on the server. The full load and the search both end in
 * lisGetResultados, which swaps list and notice and ends the busy state. A tapped topic is passed
 * on as a small record with its code and title, which the interactions view uses as its data. The
 * row delegate keeps no state of its own per topic: its static helpers work out each text and flag
 * from the record whenever a row is painted.
 */
#include "korvana/forum/ForumView.h"

#include "comum/AMF.h"
#include "comum/DataHora.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/TextInput.h"
#include "icons/Icon.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/conhecimento/Conhecimento.h"
#include "platform/device/Screen.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace korvana::forum {

using platform::Value;

namespace {

constexpr int AlturaAviso = 40;
constexpr int Altura = 64;
constexpr int Margem = 12;
constexpr int LadoNovo = 16;

Value listaVazia()
{
    const KorvanaMobile *app = KorvanaMobile::instance();
    return app ? app->aArrayVazio : Value::list();
}

} // namespace

ForumView::ForumView(QWidget *parent)
    : TelaServico(parent)
    , searchTxt(new controls::TextInput(vExterno))
    , lblNenhumForum(novoAviso(QStringLiteral("Nenhum tópico encontrado.")))
    , forumList(novaLista(QStringLiteral("forumList"), new ForumDetalhes))
{
    setTitle(QStringLiteral("Fórum"));
    searchTxt->setObjectName(QStringLiteral("searchTxt"));
    searchTxt->setPrompt(QStringLiteral("Pesquisar tópicos"));
    lblNenhumForum->setObjectName(QStringLiteral("lblNenhumForum"));
    auto *busca = new QVBoxLayout;
    busca->setContentsMargins(8, 8, 8, 8);
    busca->addWidget(searchTxt);
    conteudo->addLayout(busca);
    conteudo->addWidget(lblNenhumForum);
    conteudo->addWidget(forumList, 1);
    connect(searchTxt, &controls::TextInput::enter, this, &ForumView::doSearch);
    connect(forumList, &platform::RecordList::itemClicked, this,
            [this](const Value &topico) { locabrirTopico(topico); });
}

// Static because ForumItemsView sends this same request before it asks for a topic's interactions.
Value ForumView::pedidoCompleto()
{
    return Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()},
                          {QStringLiteral("palavrachave"), Value::null()},
                          {QStringLiteral("textobusca"), Value::null()}});
}

void ForumView::creationComplete()
{
    pblCarregaForum();
}

void ForumView::pblCarregaForum()
{
    mostraOcupada();
    // Emptied before the request goes out, so earlier topics don't stay listed while it runs;
    // doSearch keeps them until its reply.
    forumList->setList(listaVazia());
    comum::AMF::send(
        this, QStringLiteral("forum"), QStringLiteral("getForums"),
        [this](const Value &data) { lisGetResultados(data); }, pedidoCompleto());
}

// An empty field goes back to the full load, which sends null as the search text instead of an
// empty string.
void ForumView::doSearch()
{
    mostraOcupada();
    // The soft keyboard closes with the focus.
    if (QWidget *foco = QApplication::focusWidget())
        foco->clearFocus();
    const QString texto = searchTxt->text();
    if (texto.isEmpty()) {
        pblCarregaForum();
        return;
    }
    comum::AMF::send(
        this, QStringLiteral("forum"), QStringLiteral("getForums"),
        [this](const Value &data) { lisGetResultados(data); },
        Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()},
                       {QStringLiteral("palavrachave"), Value::null()},
                       {QStringLiteral("textobusca"), texto},
                       {QStringLiteral("codtopico"), Value::null()},
                       {QStringLiteral("todos"), false},
                       {QStringLiteral("desativados"), false}}));
}

void ForumView::lisGetResultados(const Value &data)
{
    const Value topicos = data[u"data"];
    // Three replies count as no topics: vazio loosely true, data that isn't a list, and a list of
    // size 0.
    const bool nenhum = topicos[u"vazio"].looseEquals(Value(true)) || !topicos.isList() || topicos.size() == 0;
    forumList->setList(nenhum ? listaVazia() : topicos);
    forumList->setVisible(!nenhum);
    lblNenhumForum->setFixedHeight(nenhum ? AlturaAviso : 0);
    lblNenhumForum->setVisible(nenhum);
    terminaOcupada();
}

void ForumView::locabrirTopico(const Value &topico)
{
    if (!topico.isRecord())
        return;
    mostraOcupada();
    abre(QStringLiteral("ForumItemsView"), Value::record({{QStringLiteral("codtopico"), topico[u"codtopico"]},
                                                          {QStringLiteral("titulo"), topico[u"titulo"]}}));
}

ForumDetalhes::ForumDetalhes(QObject *parent)
    : LinhaAlternada(parent)
{
    setRowHeight(Altura);
}

// Looser than novo below: a naolido of "0" makes the title bold but doesn't bring the marker.
bool ForumDetalhes::negrito(const Value &topico)
{
    return topico[u"naolido"].truthy();
}

bool ForumDetalhes::novo(const Value &topico)
{
    return topico[u"naolido"].looseEquals(Value(true));
}

QString ForumDetalhes::lblInteracoes(const Value &topico)
{
    const Value n = topico[u"interacoes"];
    return comum::language::lg(8041) + QStringLiteral(" ") + (n.isNullish() ? QString() : n.toText());
}

// A missing, non-numeric or zero dtmodificacao gives an empty text instead of a date.
QString ForumDetalhes::lblData(const Value &topico)
{
    const double segundos = topico[u"dtmodificacao"].toNumber();
    if (std::isnan(segundos) || segundos == 0)
        return {};
    return comum::DataHora::formatarData(Value(qint64(segundos)), 15);
}

// A row 400 wide leaves 200 in portrait and 275 in landscape. The result can be negative, as 150 -
// 200 = -50 in portrait, so paintRecord raises it to at least 1.
int ForumDetalhes::larguraTitulo(int larguraLinha)
{
    const QSize tela = platform::Screen::resolution();
    return larguraLinha - (tela.height() > tela.width() ? 200 : 125);
}

void ForumDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                const QStyleOptionViewItem &option) const
{
    pintaFundo(painter, rect, option);
    // The extra 20 on the right keeps the texts clear of the arrow: in a row 400 wide starting at
    // 0 they end at 367 and the arrow begins at 374.
    const QRect area = rect.adjusted(Margem, 8, -Margem - 20, -8);
    int x = area.left();
    if (novo(record)) {
        const QRect marca(x, area.top() + 3, LadoNovo, LadoNovo);
        painter->drawPixmap(marca, KorvanaMobile::imgNovoo.pixmap(marca.size()));
        x = marca.right() + 1 + 6;
    }
    painter->setPen(conhecimento::Tinta);
    painter->setFont(platform::Fonts::font(15, negrito(record)));
    // The smaller of two limits: what is left after the marker and what larguraTitulo allows. In
    // that same row in portrait, with a marker, these are 334 and 200, so the title gets 200.
    const int largura = std::min(area.right() + 1 - x, std::max(1, larguraTitulo(rect.width())));
    const Value titulo = record[u"titulo"];
    drawLine(painter, QRect(x, area.top(), largura, 22), titulo.isNullish() ? QString() : titulo.toText());
    painter->setFont(platform::Fonts::font(12, negrito(record)));
    painter->setPen(QColor(0x7F, 0x8C, 0x8D));
    const QRect linha(area.left(), area.top() + 26, area.width(), 18);
    const QString data = lblData(record);
    // The count and the date share this line, the first from the left and the second aligned to
    // the right.
    drawLine(painter, linha, lblInteracoes(record));
    painter->drawText(linha, Qt::AlignRight | Qt::AlignVCenter, data);
    // The arrow that says the row leads on.
    painter->setRenderHint(QPainter::Antialiasing);
    icons::Icon::paint(painter, QStringLiteral("arrow"),
                       QRect(rect.right() - Margem - 14 + 1, rect.top() + (rect.height() - 14) / 2, 14, 14));
}

} // namespace korvana::forum
