/*
 * Shows the text of a knowledge item, either as rich text in a scrolling label or as a page in the
 * HTML view. Both screens build the same request from the data object's `conteudo`, call
 * marcaLida() before sending it and show a missing `texto` as empty. The rich text screen does
 * this once, in creationComplete(). The HTML screen sends creation and later resizes alike through
 * carrega(), and m_criada holds the resizes back until the first load.
 */
#include "korvana/conhecimento/GestaoCInformacaoView.h"

#include "comum/AMF.h"
#include "comum/Browser.h"
#include "korvana/conhecimento/Conhecimento.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/HtmlDocument.h"
#include "platform/shell/HtmlView.h"
#include "platform/shell/RichLabel.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvana::conhecimento {

using platform::Value;

namespace {

const QString Pasta = QStringLiteral("conhecimento");

void abreLink(const QUrl &url)
{
    comum::Browser::navigateToURL(Value(url.toString()));
}

// Qt draws label text with the WindowText role and document text with the Text role, so setting
// both lets one helper serve the label and the HTML view.
void pinta(QWidget *widget)
{
    QPalette cores = widget->palette();
    cores.setColor(QPalette::WindowText, Tinta);
    cores.setColor(QPalette::Text, Tinta);
    widget->setPalette(cores);
}

Value pedidoDoItem(const Value &entrada)
{
    return Value::record({{QStringLiteral("codconteudo"), entrada[u"conteudo"]}});
}

} // namespace

GestaoCInformacaoView::GestaoCInformacaoView(QWidget *parent)
    : TelaServico(parent)
    , rolagem(new QScrollArea(vExterno))
    , txtDescricao(new platform::RichLabel)
{
    txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    txtDescricao->setFont(platform::Fonts::font(15));
    txtDescricao->setContentsMargins(14, 12, 14, 12);
    pinta(txtDescricao);
    // The label was made without a parent; setWidget() hands it to the scroll area, which deletes
    // it with itself.
    rolagem->setWidget(txtDescricao);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    conteudo->addWidget(rolagem, 1);
    connect(txtDescricao, &platform::RichLabel::linkActivated, this, &abreLink);
}

void GestaoCInformacaoView::creationComplete()
{
    const Value entrada = data();
    setTitle(entrada[u"label"].toText());
    marcaLida(this, entrada);
    mostraOcupada();
    comum::AMF::send(
        this, Pasta, QStringLiteral("getInformacao"),
        [this](const Value &resposta) {
            txtDescricao->setText(resposta[u"texto"].isNullish() ? QString() : resposta[u"texto"].toText());
            terminaOcupada();
        },
        pedidoDoItem(entrada));
}

GestaoCInformacaoHTML::GestaoCInformacaoHTML(QWidget *parent)
    : TelaServico(parent)
    , webView(new platform::HtmlView(vExterno))
{
    webView->setObjectName(QStringLiteral("webView"));
    webView->setFrameShape(QFrame::NoFrame);
    webView->setFont(platform::Fonts::font(15));
    // The style sheet has to be set before a page is: a default style sheet applies only to HTML
    // loaded after it.
    webView->page()->setDefaultStyleSheet(QStringLiteral("body { color: #516270; }"));
    webView->page()->setDocumentMargin(12);
    pinta(webView);
    conteudo->addWidget(webView, 1);
    connect(webView, &platform::HtmlView::linkActivated, this, &abreLink);
}

void GestaoCInformacaoHTML::creationComplete()
{
    setTitle(data()[u"label"].toText());
    m_criada = true;
    carrega();
}

void GestaoCInformacaoHTML::resizeEvent(QResizeEvent *event)
{
    // Turning from 400x800 to 800x400 gives two valid, different sizes and so a new request. A
    // first sizing has the old size -1x-1, which is not valid, and asks for nothing.
    TelaServico::resizeEvent(event);
    // A new size (the device turned) asks for the page again; the first sizing comes before the view is complete.
    if (m_criada && !isRetired() && event->oldSize().isValid() && event->size() != event->oldSize())
        carrega();
}

void GestaoCInformacaoHTML::carrega()
{
    const Value entrada = data();
    marcaLida(this, entrada);
    mostraOcupada();
    comum::AMF::send(
        this, Pasta, QStringLiteral("getInformacao"),
        [this](const Value &resposta) {
            webView->setPage(resposta[u"texto"].isNullish() ? QString() : resposta[u"texto"].toText());
            terminaOcupada();
        },
        pedidoDoItem(entrada));
}

} // namespace korvana::conhecimento
