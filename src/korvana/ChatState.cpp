#include "korvana/ChatState.h"

#include "comum/ArrayUtil.h"
#include "comum/Utils.h"
#include "korvana/BlinkTimer.h"
#include "korvana/ChatRoster.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/Comunicacao.h"
#include "skins/SkinnableButton.h"

namespace korvana {

using platform::Value;

ChatState::ChatState(QWidget *janela)
    : QObject(janela)
    , btnStatusConexao(new skins::SkinnableButton(janela))
    , m_comunicador(new comunicador::Comunicacao(*this, this))
{
    btnStatusConexao->setObjectName(QStringLiteral("btnStatusConexao"));
    btnStatusConexao->setLabel(comunicador::Chat::Offline);
    btnStatusConexao->setSkinClass(QStringLiteral("TDrsButtonChat"));
    btnStatusConexao->setProperty("colorchat", colorchat.value());
    m_notificaCor = colorchat.addNotifier([this] { btnStatusConexao->setProperty("colorchat", colorchat.value()); });
    btnStatusConexao->hide();
}

ChatState::~ChatState() = default;

void ChatState::informaStatus(bool online)
{
    m_online = online;
    btnStatusConexao->setLabel(online ? comunicador::Chat::Online : comunicador::Chat::Offline);
    labelConexao = online ? QStringLiteral("Desconectar") : QStringLiteral("Conectar");
    colorchat = online ? comunicador::Chat::CorOnline : comunicador::Chat::CorOffline;
}

void ChatState::pblOperadoresSync()
{
    if (aOperadores.isNullish()) {
        dpColaboradores = Value::null();
    } else {
        aOperadoresComPermissaoComunicador
            = ChatRoster::monta(aOperadores, comum::Utils::userLogged(), comum::Utils::CodUsuarioLogado(),
                                comunicador::Chat::temTransporte());
        dpColaboradores = comum::ArrayUtil::toArrayCollection(aOperadoresComPermissaoComunicador);
    }
    emit dpColaboradoresChanged();
}

void ChatState::pblOperadoresMensagemNova()
{
    if (oMsgNova.size() == 0)
        return;
    if (timerChat)
        timerChat->para();
    ChatRoster::marcaMensagensNovas(oMsgNova, dpColaboradores);
    countMessage = int(oMsgNova.size());
}

void ChatState::pblSairSistemaApplication()
{
    aOperadores = Value::null();
    aOperadoresComPermissaoComunicador = Value::null();
    dpColaboradores = Value::null();
    emit dpColaboradoresChanged();
    if (m_online)
        comunicador::Chat::desconecta();
    comunicador::Chat::esvazia();
    oMsgNova.clear();
    m_comunicador->esvaziaHistorico();
}

} // namespace korvana
