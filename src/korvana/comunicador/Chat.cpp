#include "korvana/comunicador/Chat.h"

#include "comum/Permissao.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"

namespace korvana::comunicador {

using platform::Value;

bool Chat::temTransporte()
{
    return fms || socket;
}

bool Chat::detem(const QObject *transporte)
{
    return transporte && (transporte == fms.data() || transporte == socket.data());
}

void Chat::criaTransporteDaSessao()
{
    KorvanaMobile *app = KorvanaMobile::instance();
    if (!app)
        return;
    desconecta();
    esvazia();
    const QString destino = app->strChatDestination;
    if (destino.endsWith(u"_novo"))
        fms = new ChatFms(app);
    else if (destino.endsWith(u"_socket"))
        socket = new ChatSocket(app);
}

void Chat::desconecta()
{
    if (socket)
        socket->pblDesconectar();
    else if (fms)
        fms->pblDesconectar();
}

void Chat::esvazia()
{
    if (ChatFms *antigo = fms.data()) {
        fms.clear();
        antigo->soltar();
    }
    if (ChatSocket *antigo = socket.data()) {
        socket.clear();
        antigo->soltar();
    }
}

void Chat::informaStatus(bool online)
{
    if (KorvanaMobile *app = KorvanaMobile::instance())
        app->chat().informaStatus(online);
}

Value Chat::empresaDaSessao()
{
    const Value perfil = comum::Utils::userLogged();
    return Value::record({
        {QStringLiteral("sigla"), comum::Utils::glbEmpresaLogada()},
        {QStringLiteral("hash"), perfil[u"modulos"][u"hash"]},
        {QStringLiteral("iphost"), perfil[u"iphost"]},
        {QStringLiteral("isMultiUnidades"), comum::Permissao::isMultiUnidades()},
        {QStringLiteral("tipoqtdcli_filaautomatica"), perfil[u"inf_chat"][u"config"][u"tipoqtdcli_filaautomatica"]},
    });
}

Value Chat::operadorDaSessao()
{
    const Value perfil = comum::Utils::userLogged();
    return Value::record({
        {QStringLiteral("sigla"), comum::Utils::glbEmpresaLogada()},
        {QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado().toText()},
        {QStringLiteral("nome"), perfil[u"nome"].toText() + u' ' + perfil[u"sobrenome"].toText()},
        {QStringLiteral("codgrupo"), perfil[u"codgrupoamigos"]},
        {QStringLiteral("depart"), perfil[u"nomegrupo"]},
        {QStringLiteral("codunidade"), comum::Utils::CodUnidadeDefault()},
        {QStringLiteral("idioma"), comum::language::idioma},
    });
}

} // namespace korvana::comunicador
