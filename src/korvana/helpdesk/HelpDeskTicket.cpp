#include "korvana/helpdesk/HelpDeskTicket.h"

#include "controls/Button.h"
#include "korvana/helpdesk/HD_interacoes.h"
#include "korvana/helpdesk/TipoTicket.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korvana::helpdesk {

HelpDeskTicket::HelpDeskTicket(QWidget *parent)
    : TicketView(TipoTicket::helpDesk(), new HD_interacoes, parent)
    , btnInserirPrivada(new controls::Button(QStringLiteral("Nota privada"), vExterno))
{
    btnInserirPrivada->setObjectName(QStringLiteral("btnInserirPrivada"));
    btnInserirPrivada->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButton"));
    btnInserirPrivada->setHeight(40);
    auto *rodape = new QHBoxLayout;
    rodape->setContentsMargins(12, 8, 12, 12);
    rodape->addWidget(btnInserirPrivada);
    conteudo->addLayout(rodape);
    connect(btnInserirPrivada, &controls::Button::clicked, this, &HelpDeskTicket::btnInserirPrivadaTouchClick);
}

void HelpDeskTicket::btnInserirPrivadaTouchClick()
{
    abre(QStringLiteral("HelpDeskMsgPrivada"), data());
}

void HelpDeskTicket::mostraControles(bool podeEditar)
{
    btnInserirPrivada->setVisible(podeEditar);
}

} // namespace korvana::helpdesk
