#include "korvana/helpdesk/HelpDeskAlertas.h"

#include "comum/AMF.h"
#include "comum/Utils.h"
#include "korvana/helpdesk/HD_AlertasDetalhes.h"
#include "korvana/helpdesk/TipoTicket.h"
#include "platform/shell/ListPull.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"

#include <QEvent>
#include <QLabel>

namespace korvana::helpdesk {

using comum::PaginacaoLista;
using platform::Value;

namespace {

PaginacaoLista::Opcoes opcoesDaLista()
{
    PaginacaoLista::Opcoes opcoes;
    opcoes.maxlimit = 25;
    opcoes.chave = QStringLiteral("codigo");
    opcoes.membroLinhas = QStringLiteral("alertas");
    return opcoes;
}

} // namespace

HelpDeskAlertas::HelpDeskAlertas(QWidget *parent)
    : AlertasTickets(TipoTicket::helpDesk(), new HD_AlertasDetalhes, QStringLiteral("listTarefas"), parent)
    , m_paginacao(opcoesDaLista())
    , m_puxar(new platform::ListPull(m_lista))
{
    m_puxar->indicator()->setText(QStringLiteral("Solte para atualizar"));
    noScraps->setText(QStringLiteral("Nenhum alerta. Toque para atualizar."));
    noScraps->setCursor(Qt::PointingHandCursor);
    noScraps->installEventFilter(this);
    atualizaAoPuxar(m_puxar, [this] { pblAlertaNovo(); });
}

bool HelpDeskAlertas::pblPodeAcessarTicket(const Value &alerta)
{
    return TipoTicket::helpDesk().pblPodeAcessarTicket(alerta);
}

void HelpDeskAlertas::creationComplete()
{
    // The rows are the data object's list itself (a new one when it came without).
    if (!data().isList())
        setData(Value::list());
    m_paginacao.adotaLinhas(data());
    m_lista->setList(m_paginacao.linhas());
    mostraAviso(m_paginacao.quantidade() == 0);
    terminaOcupada();
}

bool HelpDeskAlertas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == noScraps && event->type() == QEvent::MouseButtonRelease && !ocupada()) {
        pblAlertaNovo();
        return true;
    }
    return AlertasTickets::eventFilter(watched, event);
}

void HelpDeskAlertas::pblAlertaNovo()
{
    locPede(PaginacaoLista::Tipo::Novas);
}

void HelpDeskAlertas::pblAlertaProximo()
{
    locPede(PaginacaoLista::Tipo::Proxima);
}

void HelpDeskAlertas::locPede(PaginacaoLista::Tipo tipo)
{
    mostraOcupada();
    mostraAviso(false);
    Value pedido = Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()}});
    const PaginacaoLista::Pedido pagina = m_paginacao.pedir(tipo, pedido);
    pedido.set(QStringLiteral("naolida"), bAtivos);
    comum::AMF::send(
        this, QStringLiteral("alertas"), QStringLiteral("getAlertasTicket"),
        [this, pagina](const Value &resposta) {
            const PaginacaoLista::Pagina feita = m_paginacao.receber(pagina, resposta);
            if (feita.quantas > 0)
                m_lista->records()->refresh();
            if (feita.mostraVazio)
                mostraAviso(true);
            terminaOcupada();
        },
        pedido);
}

} // namespace korvana::helpdesk
