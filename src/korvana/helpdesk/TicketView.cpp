#include "korvana/helpdesk/TicketView.h"

#include "comum/AMF.h"
#include "comum/Browser.h"
#include "comum/MessageDlg.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "korvana/helpdesk/InteracaoDetalhes.h"
#include "korvana/helpdesk/TipoTicket.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace korvana::helpdesk {

using platform::Value;

namespace {

constexpr int TipoConsultaServidor = 4;

// The flag of a request's read mark: the operator named in the item is the signed-in user.
int leuDoUsuario(const Value &operador)
{
    const qint64 usuario = inteiroInicial(comum::Utils::CodUsuarioLogado());
    return usuario != 0 && inteiroInicial(operador) == usuario ? 1 : 0;
}

} // namespace

TicketView::TicketView(const TipoTicket &tipo, InteracaoDetalhes *renderer, QWidget *parent)
    : TelaServico(parent)
    , m_tipo(tipo)
    , lblTicket(new QLabel(vExterno))
    , lblTitulo(new QLabel(vExterno))
    , listinteracoes(novaLista(QStringLiteral("listinteracoes"), renderer))
    , m_renderer(renderer)
{
    auto *cabecalho = new QWidget(vExterno);
    cabecalho->setObjectName(QStringLiteral("cabecalho"));
    cabecalho->setStyleSheet(QStringLiteral("#cabecalho { background: #F4F6F7; border-bottom: 1px solid #E5E8E8; }"));
    auto *linhas = new QVBoxLayout(cabecalho);
    linhas->setContentsMargins(12, 10, 12, 10);
    linhas->setSpacing(2);
    for (QLabel *rotulo : {lblTicket, lblTitulo}) {
        rotulo->setParent(cabecalho);
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setWordWrap(true);
        linhas->addWidget(rotulo);
    }
    lblTicket->setObjectName(QStringLiteral("lblTicket"));
    lblTicket->setFont(platform::Fonts::font(13));
    lblTicket->setStyleSheet(QStringLiteral("color: #7F8C8D;"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setFont(platform::Fonts::font(16, true));
    lblTitulo->setStyleSheet(QStringLiteral("color: #2C3E50;"));
    conteudo->addWidget(cabecalho);

    listinteracoes->setSelectionMode(QAbstractItemView::NoSelection);
    listinteracoes->viewport()->installEventFilter(this);
    conteudo->addWidget(listinteracoes, 1);
}

void TicketView::creationComplete()
{
    setTitle(m_tipo.interno ? QStringLiteral("Solicitação") : QStringLiteral("Ticket"));
    mostraCabecalho(data());
    mostraControles(false);
    pblMostraComponente();
}

void TicketView::mostraCabecalho(const Value &item)
{
    QString numero = QStringLiteral("Nº ") + QString::number(inteiroInicial(data()[u"codticket"]));
    if (const QString status = item[u"status"].toText(); !status.isEmpty())
        numero += QStringLiteral("  ·  ") + status;
    lblTicket->setText(numero);
    const QString titulo = item[u"titulo"].toText();
    lblTitulo->setText(titulo);
    lblTitulo->setVisible(!titulo.isEmpty());
}

void TicketView::pblMostraComponente()
{
    mostraOcupada();
    pblCarregaTicket(inteiroInicial(data()[u"codticket"]));
}

void TicketView::pblCarregaTicket(qint64 intCodTicket)
{
    Value pedido = Value::record({
        {QStringLiteral("codticket"), intCodTicket},
        {QStringLiteral("operadorleu"), 1},
        {QStringLiteral("checarpermissao"), m_tipo.tipoAcesso() == TipoConsultaServidor ? 1 : 0},
    });
    if (m_tipo.interno) {
        pedido.set(QStringLiteral("deleu"), leuDoUsuario(data()[u"codoperadorde"]));
        pedido.set(QStringLiteral("paraleu"), leuDoUsuario(data()[u"codoperadorpara"]));
    }
    comum::AMF::send(
        this, m_tipo.pasta, QStringLiteral("getTicketCompleto"),
        [this](const Value &resposta) { lisCarregaTicket(resposta); }, pedido);
}

void TicketView::lisCarregaTicket(const Value &resposta)
{
    // Nothing found: an empty list and the screen usable again, without a word.
    if (!resposta[u"vazio"].looseEquals(Value(true))) {
        const Value item = resposta[u"dadosticket"][0];
        if (!locPermissoes(resposta, item))
            return;
        mostraCabecalho(item.isRecord() ? item : data());
        Value interacoes = resposta[u"dadosticketitems"];
        if (!interacoes.isList())
            interacoes = Value::list();
        if (!m_tipo.interno) {
            // The customer's interactions carry the ticket's customer name too.
            const Value cliente = data()[u"nomecompleto"];
            for (Value interacao : interacoes.items()) {
                if (interacao.isRecord() && interacao[u"codusuario"].looseEquals(Value(0)))
                    interacao.set(QStringLiteral("nomecompleto"), cliente);
            }
        }
        listinteracoes->setList(interacoes);
        mostraControles(data()[u"podeEditar"].truthy());
    }
    terminaOcupada();
}

bool TicketView::locPermissoes(const Value &resposta, const Value &item)
{
    Value dados = data();
    bool podeEditar = false;
    const int tipo = m_tipo.tipoAcesso();
    switch (tipo) {
    case 0:
    case 3:
        podeEditar = m_tipo.proprio(item, false);
        break;
    case 1:
        podeEditar = true;
        break;
    case 2:
        podeEditar = m_tipo.proprio(item, true);
        break;
    case TipoConsultaServidor:
        // Only the server's own verdicts, and only when it gives them.
        podeEditar = contaComoVerdadeiro(resposta[u"podeEditar"]);
        dados.set(QStringLiteral("podeAcessar"), resposta[u"podeAcessar"]);
        break;
    default:
        break;
    }
    dados.set(QStringLiteral("podeEditar"), podeEditar);
    if (tipo == TipoConsultaServidor && !contaComoVerdadeiro(resposta[u"podeAcessar"])) {
        // Refused: nothing of the item shows, and the screen stays as it is until the user goes back.
        comum::MessageDlg::atencao(comum::language::lg(m_tipo.textoRecusa));
        return false;
    }
    return true;
}

void TicketView::mostraControles(bool podeEditar)
{
    Q_UNUSED(podeEditar)
}

bool TicketView::eventFilter(QObject *watched, QEvent *event)
{
    // A tap on a link of an interaction opens it in the browser.
    if (watched == listinteracoes->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *toque = static_cast<QMouseEvent *>(event);
        const QPoint ponto = toque->position().toPoint();
        const QModelIndex linha = listinteracoes->indexAt(ponto);
        if (toque->button() == Qt::LeftButton && linha.isValid()) {
            const QUrl link = m_renderer->linkAt(listinteracoes->records()->record(linha.row()),
                                                 listinteracoes->visualRect(linha), ponto);
            if (!link.isEmpty())
                comum::Browser::navigateToURL(link.toString());
        }
    }
    return TelaServico::eventFilter(watched, event);
}

} // namespace korvana::helpdesk
