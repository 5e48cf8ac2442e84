#include "korvana/comunicador/Chat.h"

#include "comum/DataHora.h"
#include "comum/MessageDlg.h"
#include "comum/Permissao.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Comunicacao.h"

namespace korvana::comunicador {

using platform::Value;

ChatTransporte *Chat::transporte()
{
    if (fms)
        return fms.data();
    return socket.data();
}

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
        instala(new ChatFms(sessaoAtual(), app));
    else if (destino.endsWith(u"_socket"))
        instala(new ChatSocket(sessaoAtual(), app));
}

void Chat::instala(ChatFms *transporte)
{
    esvazia();
    fms = transporte;
    liga(transporte);
}

void Chat::instala(ChatSocket *transporte)
{
    esvazia();
    socket = transporte;
    liga(transporte);
}

void Chat::liga(ChatTransporte *transporte)
{
    KorvanaMobile *app = KorvanaMobile::instance();
    ChatState *chat = &app->chat();
    QObject::connect(transporte, &ChatTransporte::statusAlterado, chat, &ChatState::informaStatus);
    QObject::connect(transporte, &ChatTransporte::conexaoIniciada, chat,
                     [app] { app->ChatCodigoUsuario = comum::Utils::CodUsuarioLogado().toText(); });
    QObject::connect(transporte, &ChatTransporte::operadoresPublicados, chat, [chat](const Value &operadores) {
        chat->aOperadores = operadores;
        chat->pblOperadoresSync();
    });
    QObject::connect(transporte, &ChatTransporte::mensagemRecebida, chat,
                     [chat](const Value &mensagem) { chat->comunicador().onEnviadoFromOperador(mensagem); });
    QObject::connect(transporte, &ChatTransporte::confirmacaoRecebida, chat,
                     [chat](const Value &confirmacao) { chat->comunicador().onEnviadoCRecFromOperador(confirmacao); });
    QObject::connect(transporte, &ChatTransporte::conectouOutroComputador, chat,
                     [] { comum::MessageDlg::show(comum::language::lg(10024), comum::MessageDlg::ATENCAO); });
    QObject::connect(transporte, &ChatTransporte::erroSeguranca, chat,
                     [] { comum::MessageDlg::show(comum::language::lg(10022), comum::MessageDlg::ATENCAO); });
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
    ChatTransporte *antigos[] = {fms.data(), socket.data()};
    fms.clear();
    socket.clear();
    bool soltou = false;
    KorvanaMobile *app = KorvanaMobile::instance();
    for (ChatTransporte *antigo : antigos) {
        if (!antigo)
            continue;
        if (app)
            QObject::disconnect(antigo, nullptr, &app->chat(), nullptr);
        antigo->soltar();
        soltou = true;
    }
    // The transport let go reports nothing any more: the chat of its session is over.
    if (soltou && app) {
        app->chat().informaStatus(false);
        if (!app->chat().aOperadores.isNull()) {
            app->chat().aOperadores = Value::null();
            app->chat().pblOperadoresSync();
        }
    }
}

void Chat::informaStatus(bool online)
{
    if (KorvanaMobile *app = KorvanaMobile::instance())
        app->chat().informaStatus(online);
}

SessaoChat Chat::sessaoAtual()
{
    SessaoChat sessao;
    if (const KorvanaMobile *app = KorvanaMobile::instance()) {
        sessao.host = app->strCaminhoFDS;
        sessao.porta = app->chatPorta;
        sessao.destino = app->strChatDestination;
    }
    sessao.empresa = empresaDaSessao();
    sessao.operador = operadorDaSessao();
    sessao.ramal = comum::Utils::userLogged()[u"drsramal"];
    sessao.horaServidor = comum::DataHora::getDataServidorMilisegundo();
    return sessao;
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

comum::Imagem Chat::imagemStatus(const Value &mensagem, const comum::Imagem &atual)
{
    using comum::Imagens;
    if (mensagem[u"mensagemRecebida"].truthy())
        return mensagem[u"monitorando"].truthy() ? comum::Imagem() : Imagens::imgSetaEsquerdaLaranja10;
    if (dataMarcada(mensagem[u"datarecebeu"]))
        return Imagens::imgChecks10ci;
    if (dataMarcada(mensagem[u"dataenviou"]))
        return Imagens::imgCheck10ci;
    if (const ChatTransporte *t = transporte())
        return t->conexaoConnected() && !(atual == Imagens::imgError10ci) ? Imagens::imgSend10ci
                                                                          : Imagens::imgError10ci;
    return atual;
}

bool Chat::dataMarcada(const Value &data)
{
    return !data.isNullish() && !data.looseEquals(Value(0));
}

void Chat::setImagemStatus(const Value &mensagem, comum::Imagem *imgStatus)
{
    if (!imgStatus || !mensagem.isRecord())
        return;
    *imgStatus = imagemStatus(mensagem, *imgStatus);
}

} // namespace korvana::comunicador
