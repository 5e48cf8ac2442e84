/*
 * Shows a topic's interactions page by page, draws their rows and sends replies. Requests leave
 * through pede, and recebe takes each reply together with the paging request it answers, then
 * updates the list, the counter, the notice and the end mark. The busy state set before a request
 * also holds back scrolling and taps until recebe clears it. The row delegate measures, paints and
 * hit-tests with the same column and the same cached document, so these three must change
 * together. The reply view works apart from this and shares only the service folder and the topic
 * code.
 */
#include "korvana/forum/ForumItemsView.h"

#include "comum/AMF.h"
#include "comum/Browser.h"
#include "comum/DataHora.h"
#include "comum/Html.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/TextArea.h"
#include "korvana/CacheFotosColaboradores.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/conhecimento/Conhecimento.h"
#include "korvana/forum/ForumView.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/RichLabel.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace korvana::forum {

using comum::PaginacaoLista;
using platform::Value;

namespace {

const QString Pasta = QStringLiteral("forum");
constexpr int AlturaAviso = 70;

// Row geometry.
constexpr int Margem = 12;
constexpr int LadoFoto = 40;
constexpr int Espaco = 10;
constexpr int LadoNovo = 16;
constexpr int AlturaCabecalho = 24;
constexpr int TamanhoTexto = 14;

PaginacaoLista::Opcoes opcoesDaLista()
{
    PaginacaoLista::Opcoes opcoes;
    opcoes.maxlimit = ForumItemsView::LimiteCatalogo;
    opcoes.chave = QStringLiteral("coditem");
    opcoes.membroLinhas = QStringLiteral("interacoes");
    opcoes.novasInvertidas = true;
    return opcoes;
}

// The application's one shared empty list, when there is an application object. recebe later
// recognises it by identity, not by its size, so rows must not be added to it.
Value listaVazia()
{
    const KorvanaMobile *app = KorvanaMobile::instance();
    return app ? app->aArrayVazio : Value::list();
}

// Finds the author among the logged user's colaboradores by a loose match of codusuario, so a
// number and its text form can agree. Without a match it returns an empty Value, which apelido and
// foto turn into empty strings.
Value colaborador(const Value &item)
{
    const Value colaboradores = comum::Utils::userLogged()[u"colaboradores"];
    for (const Value &c : colaboradores.items()) {
        if (c.isRecord() && c[u"codusuario"].looseEquals(item[u"codusuario"]))
            return c;
    }
    return {};
}

// The text column, right of the photo and with a margin at the row's end. For a row at 0 that is
// 300 wide, it starts at 12 + 40 + 10 = 62 and is 299 - 12 - 62 + 1 = 226 wide. The minimum of 1
// keeps the width positive in very narrow rows.
QRect coluna(const QRect &rect)
{
    const int esquerda = rect.left() + Margem + LadoFoto + Espaco;
    return QRect(esquerda, rect.top(), std::max(1, rect.right() - Margem - esquerda + 1), rect.height());
}

} // namespace

ForumItemsView::ForumItemsView(QWidget *parent)
    : TelaServico(parent)
    , m_paginacao(opcoesDaLista())
    , lblContador(new platform::RichLabel(vExterno))
    , noScraps(novoAviso(QStringLiteral("Nenhuma interação neste tópico. Toque para atualizar.")))
    , forumItemsList(novaLista(QStringLiteral("forumItemsList"), new ForumItemsDetalhes))
    , btnResponder(new controls::Button(QStringLiteral("Responder"), vExterno))
{
    lblContador->setObjectName(QStringLiteral("lblContador"));
    lblContador->setFont(platform::Fonts::font(13));
    btnResponder->setObjectName(QStringLiteral("btnResponder"));
    btnResponder->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButton"));
    btnResponder->setHeight(36);
    noScraps->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter picks the tap out of the label's events.
    noScraps->installEventFilter(this);
    forumItemsList->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows differ in height and may be taller than the viewport; scrolling by pixel lets such a
    // row be read in full.
    forumItemsList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(12, 6, 8, 6);
    barra->addWidget(lblContador, 1);
    barra->addWidget(btnResponder);
    conteudo->addLayout(barra);
    conteudo->addWidget(noScraps);
    conteudo->addWidget(forumItemsList, 1);

    connect(btnResponder, &controls::Button::clicked, this, [this] { abre(QStringLiteral("ResponderForumView"), data()); });
    connect(forumItemsList->verticalScrollBar(), &QScrollBar::valueChanged, this, &ForumItemsView::rolou);
    // The cast relies on the renderer being the ForumItemsDetalhes handed to novaLista above.
    auto *linhas = static_cast<ForumItemsDetalhes *>(forumItemsList->itemRenderer());
    connect(linhas, &ForumItemsDetalhes::linkActivated, this,
            [](const QUrl &url) { comum::Browser::navigateToURL(Value(url.toString())); });
}

// With 25 rows and a total of 60 the numbers read "1 - 25" and "60", both bold. The total comes
// from a reply and goes into a rich text label, so it passes through cutTags first.
QString ForumItemsView::contador(qsizetype linhas, const Value &total)
{
    return comum::language::lg(5561) + QStringLiteral("<b>1 - ") + QString::number(linhas) + QStringLiteral("</b> de <b>")
        + comum::Html::cutTags(total.toText()) + QStringLiteral("</b>");
}

void ForumItemsView::creationComplete()
{
    if (!data().has(u"titulo"))
        setTitle(QStringLiteral("Notificações"));
    else
        setTitle(data()[u"titulo"].toText());
    pblCarregaForumItem();
}

void ForumItemsView::pblCarregaForumItem()
{
    mostraAviso(false);
    mostraOcupada();
    // The topic list first (its reply is not read), then the interactions.
    comum::AMF::send(
        this, Pasta, QStringLiteral("getForums"), [this](const Value &) { pede(PaginacaoLista::Tipo::Primeira); },
        ForumView::pedidoCompleto());
}

// Hides the notice while the request runs; recebe brings it back if the topic still has no rows.
void ForumItemsView::pblCarregaForumItemNovos()
{
    mostraAviso(false);
    pede(PaginacaoLista::Tipo::Novas);
}

void ForumItemsView::pblCarregaForumItemProximo()
{
    pede(PaginacaoLista::Tipo::Proxima);
}

// Common path of the three kinds of page request. The pager gets the record first and returns its
// own description of the request, which the reply handler keeps, so that recebe can tell which
// page a reply belongs to.
void ForumItemsView::pede(PaginacaoLista::Tipo tipo)
{
    mostraOcupada();
    Value pedido = Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()}});
    const PaginacaoLista::Pedido enviado = m_paginacao.pedir(tipo, pedido);
    pedido.set(QStringLiteral("codtopico"), data()[u"codtopico"]);
    comum::AMF::send(
        this, Pasta, QStringLiteral("getInteracoes"),
        [this, enviado](const Value &resposta) { recebe(enviado, resposta); }, pedido);
}

void ForumItemsView::recebe(const PaginacaoLista::Pedido &pedido, const Value &data)
{
    // The pager must take the reply before anything else here, since the row count read below has
    // to include the new rows. A reply it doesn't apply changes nothing on screen and just ends
    // the busy state.
    const PaginacaoLista::Pagina pagina = m_paginacao.receber(pedido, data);
    if (!pagina.aplicada) {
        terminaOcupada();
        return;
    }
    const qsizetype linhas = m_paginacao.quantidade();
    // The first page counts from its qtderegistros, the later ones from ultimo.qtde; without one, the rows held.
    const Value total = pedido.tipo == PaginacaoLista::Tipo::Primeira ? data[u"qtderegistros"] : data[u"ultimo"][u"qtde"];
    // With 25 rows held and no total in the reply, or an empty one, the counter shows 25 as the
    // total too.
    const Value mostrado = total.isNullish() || total.toText().isEmpty() ? Value(qint64(linhas)) : total;
    if (pedido.tipo == PaginacaoLista::Tipo::Primeira) {
        if (pagina.vazia) {
            forumItemsList->setList(listaVazia());
            mostraAviso(true);
            lblContador->setText(QString());
        } else {
            forumItemsList->setList(m_paginacao.linhas());
            lblContador->setText(contador(linhas, mostrado));
        }
    } else if (!pagina.vazia) {
        // Rows were added to the list the model already holds, so a refresh is enough and the list
        // object stays the same. A next page that adds no row ends the paging, as does an empty
        // one further down.
        if (pagina.quantas > 0) {
            // A list showing the shared empty one gets its own.
            if (forumItemsList->list().isSame(listaVazia()))
                forumItemsList->setList(m_paginacao.linhas());
            else
                forumItemsList->records()->refresh();
        } else if (pedido.tipo == PaginacaoLista::Tipo::Proxima) {
            m_fim = true;
        }
        if (linhas > 0)
            lblContador->setText(contador(linhas, mostrado));
    } else if (pedido.tipo == PaginacaoLista::Tipo::Proxima) {
        m_fim = true;
    }
    // Nothing listed: the notice again, so that another refresh can be asked for.
    if (linhas == 0)
        mostraAviso(true);
    // Cleared last, so that scroll events caused by the changes above find the view busy and can't
    // ask for another page.
    terminaOcupada();
}

// While a request runs the release isn't taken, so repeated taps don't start further requests. A
// release that is taken stops here and doesn't reach the label.
bool ForumItemsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == noScraps && event->type() == QEvent::MouseButtonRelease && !ocupada()) {
        pblCarregaForumItemNovos();
        return true;
    }
    return TelaServico::eventFilter(watched, event);
}

// The height goes to 0 together with the visibility, and back to 70 when the notice is shown.
void ForumItemsView::mostraAviso(bool mostra)
{
    noScraps->setFixedHeight(mostra ? AlturaAviso : 0);
    noScraps->setVisible(mostra);
}

// Asks for the next page when the bar reaches its end: with a maximum of 500, a value of 499 does
// nothing and 500 asks. A maximum of 0 means that all rows fit and there is nothing to scroll.
void ForumItemsView::rolou(int valor)
{
    const QScrollBar *barra = forumItemsList->verticalScrollBar();
    if (valor < barra->maximum() || barra->maximum() <= 0 || m_fim || ocupada() || m_paginacao.quantidade() == 0)
        return;
    pblCarregaForumItemProximo();
}

// The cache holds up to 64 laid out documents, as each is inserted with the default cost of 1.
ForumItemsDetalhes::ForumItemsDetalhes(QObject *parent)
    : LinhaAlternada(parent)
    , m_documentos(64)
{ }

ForumItemsDetalhes::~ForumItemsDetalhes() = default;

QString ForumItemsDetalhes::apelido(const Value &item)
{
    const Value quem = colaborador(item)[u"apelido"];
    return quem.isNullish() ? QString() : quem.toText();
}

// Gives a path only if the file exists on disk, so paintRecord leaves the photo's place blank for
// an author without one.
QString ForumItemsDetalhes::foto(const Value &item)
{
    const Value nome = colaborador(item)[u"foto"];
    const QString arquivo = CacheFotosColaboradores::arquivo(nome.isNullish() ? QString() : nome.toText());
    return !arquivo.isEmpty() && QFileInfo(arquivo).isFile() ? arquivo : QString();
}

bool ForumItemsDetalhes::novo(const Value &item)
{
    return item[u"naolido"].looseEquals(Value(true));
}

// The comparison is between texts: an empty one and "0" give no date, while "1700000000" sorts
// after "0" and is formatted.
QString ForumItemsDetalhes::lblData(const Value &item)
{
    const Value data = item[u"data"];
    const QString texto = data.isNullish() ? QString() : data.toText();
    return texto > u"0" ? comum::DataHora::formatarData(Value(data.toInt()), 1) : QString();
}

QString ForumItemsDetalhes::textoRico(const Value &item)
{
    const Value texto = item[u"texto"];
    QString bruto = texto.isNullish() ? QString() : texto.toText();
    // Done before sanitising and on the escaped form of the tag, since that is how the breaks
    // stand in the stored text.
    bruto.replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("\r"));
    return platform::RichText::sanitise(bruto);
}

// Returns the text laid out for one width, from the cache if possible. The key joins width and
// text, so a resized list or a changed text gets a new layout. The cache owns the documents and
// may delete one on a later insertion, so use the reference at once and don't keep it.
const platform::RichTextDocument &ForumItemsDetalhes::documento(const Value &item, int largura) const
{
    const QString texto = textoRico(item);
    const QString chave = QString::number(largura) + QChar(0x1F) + texto;
    if (const platform::RichTextDocument *feito = m_documentos.object(chave))
        return *feito;
    auto *novoDocumento = new platform::RichTextDocument;
    novoDocumento->setDefaultFont(platform::Fonts::font(TamanhoTexto));
    novoDocumento->setRichText(texto);
    novoDocumento->setTextWidth(largura);
    m_documentos.insert(chave, novoDocumento);
    return *novoDocumento;
}

// The larger of photo height and text height, plus one pixel. A text 10 high gives max(64, 58) + 1
// = 65, one 20 high gives max(64, 68) + 1 = 69.
int ForumItemsDetalhes::recordHeight(const Value &record, int width) const
{
    const QRect col = coluna(QRect(0, 0, width, 0));
    const int texto = int(std::ceil(documento(record, col.width()).size().height()));
    return std::max(Margem + LadoFoto + Margem, Margem + AlturaCabecalho + texto + Margem) + 1;
}

void ForumItemsDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                     const QStyleOptionViewItem &option) const
{
    pintaFundo(painter, rect, option);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect retrato(rect.left() + Margem, rect.top() + Margem, LadoFoto, LadoFoto);
    const QString arquivo = foto(record);
    if (!arquivo.isEmpty()) {
        // QPixmapCache is shared by the whole application; the prefix keeps these scaled photos
        // apart from other entries for the same path. An image that fails to load isn't cached, so
        // the next paint tries it again.
        const QString chave = QStringLiteral("forum:") + arquivo;
        QPixmap imagem;
        if (!QPixmapCache::find(chave, &imagem)) {
            imagem = QPixmap(arquivo).scaled(2 * LadoFoto, 2 * LadoFoto, Qt::KeepAspectRatioByExpanding,
                                             Qt::SmoothTransformation);
            if (!imagem.isNull())
                QPixmapCache::insert(chave, imagem);
        }
        if (!imagem.isNull())
            painter->drawPixmap(retrato, imagem);
    }

    const QRect col = coluna(rect);
    int x = col.left();
    if (novo(record)) {
        const QRect marca(x, rect.top() + Margem + 2, LadoNovo, LadoNovo);
        painter->drawPixmap(marca, KorvanaMobile::imgNovoo.pixmap(marca.size()));
        // The nickname moves right by the marker's width and a gap of 6: from 62 to 62 + 16 + 6 =
        // 84.
        x = marca.right() + 1 + 6;
    }
    const QRect cabecalho(x, rect.top() + Margem, col.right() + 1 - x, 20);
    painter->setFont(platform::Fonts::font(12));
    painter->setPen(QColor(0x7F, 0x8C, 0x8D));
    const QString data = lblData(record);
    // Measured while the date's font is set, because the nickname's larger bold font comes next.
    // The nickname then stops 8 pixels short of the date.
    const int larguraData = painter->fontMetrics().horizontalAdvance(data);
    painter->drawText(cabecalho, Qt::AlignRight | Qt::AlignVCenter, data);
    painter->setFont(platform::Fonts::font(14, true));
    painter->setPen(conhecimento::Tinta);
    drawLine(painter, cabecalho.adjusted(0, 0, -larguraData - 8, 0), apelido(record));

    const platform::RichTextDocument &doc = documento(record, col.width());
    // The layout draws from its own origin, so the painter is moved to the text's corner and put
    // back afterwards for the rows that follow.
    painter->save();
    painter->translate(col.left(), rect.top() + Margem + AlturaCabecalho);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, conhecimento::Tinta);
    doc.documentLayout()->draw(painter, contexto);
    painter->restore();
}

// Looks for a link under a left button release. It returns false even after emitting one, so the
// view goes on handling the event.
bool ForumItemsDetalhes::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    Q_UNUSED(model)
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const Value item = platform::RecordListModel::record(index);
    if (mouse->button() != Qt::LeftButton || !item.isRecord())
        return false;
    const QRect col = coluna(option.rect);
    // Must equal the translation in paintRecord, or taps would be matched against the wrong part
    // of the text.
    const QPoint topo(col.left(), option.rect.top() + Margem + AlturaCabecalho);
    const QUrl link = documento(item, col.width()).linkAt(QPointF(mouse->position().toPoint() - topo));
    if (!link.isEmpty())
        emit linkActivated(link);
    return false;
}

ResponderForumView::ResponderForumView(QWidget *parent)
    : TelaServico(parent)
    , edtMensagem(new controls::TextArea(vExterno))
    , btnEnviar(new controls::Button(QStringLiteral("Enviar"), vExterno))
{
    setTitle(QStringLiteral("Responder Fórum"));
    edtMensagem->setObjectName(QStringLiteral("edtMensagem"));
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnEnviar->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButton"));
    btnEnviar->setHeight(40);
    auto *caixa = new QVBoxLayout;
    caixa->setContentsMargins(12, 12, 12, 12);
    caixa->setSpacing(10);
    caixa->addWidget(edtMensagem, 1);
    caixa->addWidget(btnEnviar);
    conteudo->addLayout(caixa, 1);
    connect(btnEnviar, &controls::Button::clicked, this, &ResponderForumView::locEnviarMensagem);
}

void ResponderForumView::locEnviarMensagem()
{
    mostraOcupada();
    comum::AMF::Opcoes opcoes;
    // A failed send leaves the text for another try.
    opcoes.getError = [this](const Value &) { terminaOcupada(); };
    comum::AMF::send(
        this, Pasta, QStringLiteral("setInteracao"),
        [this](const Value &) {
            // If the view is already retired when the reply arrives, a pop could close some other
            // view.
            if (platform::ViewNavigator *nav = navigator(); nav && !isRetired())
                nav->popView();
        },
        Value::record({{QStringLiteral("codtopico"), data()[u"codtopico"]},
                       // Every reader shows the text as rich text: what was typed is sent escaped.
                       {QStringLiteral("texto"), comum::Html::desabilitarTags(edtMensagem->text())},
                       {QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()},
                       {QStringLiteral("integracao"), QString()}}),
        opcoes);
}

} // namespace korvana::forum
