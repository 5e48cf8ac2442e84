#include "korvana/helpdesk/HelpDeskMsgPrivada.h"

#include "comum/AMF.h"
#include "comum/Html.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/TextArea.h"
#include "korvana/helpdesk/TipoTicket.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ViewNavigator.h"

#include <QVBoxLayout>

namespace korvana::helpdesk {

using platform::Value;

namespace {
constexpr int TextoSemPermissao = 6151;
} // namespace

HelpDeskMsgPrivada::HelpDeskMsgPrivada(QWidget *parent)
    : TelaServico(parent)
    , edtMsgPrivada(new controls::TextArea(vExterno))
    , btnGravarPrivada(new controls::Button(QStringLiteral("Gravar"), vExterno))
{
    setTitle(QStringLiteral("Nota privada"));

    edtMsgPrivada->setObjectName(QStringLiteral("edtMsgPrivada"));
    edtMsgPrivada->setTextPrompt(QStringLiteral("Escreva a nota privada"));
    edtMsgPrivada->setFont(platform::Fonts::font(15));

    btnGravarPrivada->setObjectName(QStringLiteral("btnGravarPrivada"));
    btnGravarPrivada->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButton"));
    btnGravarPrivada->setHeight(40);

    conteudo->setContentsMargins(12, 12, 12, 12);
    conteudo->setSpacing(10);
    conteudo->addWidget(edtMsgPrivada, 1);
    conteudo->addWidget(btnGravarPrivada);
    connect(btnGravarPrivada, &controls::Button::clicked, this, &HelpDeskMsgPrivada::btnGravarPrivada_click);
}

void HelpDeskMsgPrivada::creationComplete()
{
    // Only a ticket the screen below found editable: a right it never worked out is no right.
    if (contaComoVerdadeiro(data()[u"podeEditar"]))
        return;
    platform::ViewNavigator *nav = navigator();
    if (nav)
        nav->popView();
    // Over the ticket screen, which the box lives on.
    comum::MessageDlg::atencao(comum::language::lg(TextoSemPermissao));
}

void HelpDeskMsgPrivada::activate()
{
    edtMsgPrivada->setFocus();
}

void HelpDeskMsgPrivada::btnGravarPrivada_click()
{
    if (ocupada())
        return;
    mostraOcupada();
    // The editor ends its lines with LF; the rich text wants each line break as a CR, which becomes "<br>".
    QString texto = edtMsgPrivada->text();
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    comum::AMF::Opcoes opcoes;
    // The gateway has told the user why; the typed note stays, and the form can send it again.
    opcoes.getError = [this](const Value &) {
        terminaOcupada();
    };
    comum::AMF::send(
        this, TipoTicket::helpDesk().pasta, QStringLiteral("setFalaPrivada"),
        [this](const Value &) {
            if (platform::ViewNavigator *nav = navigator())
                nav->popView();
        },
        Value::record({{QStringLiteral("codticket"), data()[u"codticket"]},
                       {QStringLiteral("descricao"), comum::Html::cutTagsAndPutMyTags(texto)}}),
        opcoes);
}

} // namespace korvana::helpdesk
