#include "comum/AMF.h"

#include "comum/MessageDlg.h"
#include "comum/RequisicaoAMF.h"
#include "comum/RespostaAMF.h"
#include "comum/Utils.h"
#include "comum/Waiting.h"
#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "platform/wire/Callback.h"
#include "platform/wire/GatewayCall.h"
#include "platform/wire/RemotingConnection.h"

#include <QTimer>

namespace comum {

using platform::Value;

namespace {

// What the error callback receives for a failure found on this side of the wire. The reason never quotes the key.
Value falhaLocal(const char *codigo, const QString &motivo)
{
    return Value::record({{"faultCode", codigo}, {"faultString", motivo}, {"faultDetail", ""}});
}

AMF::Callback vinculado(QObject *owner, AMF::Callback callback)
{
    if (!callback)
        return {};
    return platform::bindTo(owner, std::move(callback));
}

} // namespace

int AMF::s_emAndamento = 0;

void AMF::send(QObject *owner, const QString &folder, const QString &metodo, Callback getResposta, Value postData,
               Opcoes opcoes)
{
    auto *request = new AMF(owner, folder, metodo, std::move(getResposta), std::move(opcoes));
    request->envia(std::move(postData));
}

void AMF::setPostData(Value &objeto)
{
    RequisicaoAMF::escreveEnvelope(objeto);
}

AMF::AMF(QObject *owner, const QString &folder, const QString &metodo, Callback getResposta, Opcoes opcoes)
    // The application object holds the requests it has not seen end, so none outlives it.
    : QObject(Utils::application())
    , folder(folder)
    , metodo(metodo)
    , getResposta(vinculado(owner, std::move(getResposta)))
    , container(opcoes.container)
    , showWait(opcoes.showWait)
    , showCursorBusy(opcoes.showCursorBusy)
    , showProgress(opcoes.showProgress)
    , showError(opcoes.showError)
    , getError(vinculado(owner, std::move(opcoes.getError)))
    , gateway(new platform::RemotingConnection(this))
{
    ++s_emAndamento;
}

AMF::~AMF()
{
    --s_emAndamento;
}

void AMF::envia(Value postData)
{
    const Value requisicao = RequisicaoAMF::prepara(std::move(postData), folder, metodo, showWait);

    if (showWait)
        Waiting::show(container, showCursorBusy);

    const korvana::KorvanaMobile *app = Utils::application();
    gateway->open(app ? app->strCaminhoGateway : QString());
    connect(gateway, &platform::RemotingConnection::result, this, &AMF::lisResult);
    connect(gateway, &platform::RemotingConnection::fault, this, &AMF::lisFault);
    connect(gateway, &platform::RemotingConnection::status, this, &AMF::lisStatus);
    connect(gateway, &platform::RemotingConnection::securityError, this, &AMF::lisSecurityError);

    // Each request builds its own cipher. Without a valid key nothing is sent: the request fails as a fault would,
    // after send() has returned, like every other ending.
    platform::Result<platform::Envelope> envelope = platform::Envelope::fromSettings();
    if (!envelope) {
        const Value motivo = falhaLocal("Client.Key", envelope.errorMessage());
        QTimer::singleShot(0, this, [this, motivo] { falha(10110, motivo); });
        return;
    }
    cryptoCipher.emplace(std::move(envelope).value());
    platform::GatewayCall::send(*gateway, cryptoCipher->seal(requisicao));
}

bool AMF::encerra()
{
    if (m_encerrado)
        return false;
    m_encerrado = true;
    gateway->close();
    if (showWait)
        Waiting::hide(container);
    // Gone at the next turn of the event loop; members stay valid until this handler returns.
    deleteLater();
    return true;
}

void AMF::lisResult(const Value &resultado)
{
    if (m_encerrado)
        return;
    // Every reply restarts the idle timer, error replies included.
    if (korvana::KorvanaMobile *app = Utils::application())
        app->reiniciaTimerIdle();

    const platform::Result<RespostaAMF> resposta = RespostaAMF::abre(*cryptoCipher, resultado);
    if (!resposta) {
        // A reply that cannot be read is a failed request, not an empty success.
        falha(10110, falhaLocal("Client.Data", resposta.errorMessage()));
        return;
    }

    encerra();
    const Value data = resposta.value().data();
    if (resposta.value().isErro()) {
        mostraErroServidor(data);
        if (const Callback erro = getError)
            erro(data);
        return;
    }
    Value perfil = Utils::userLogged();
    resposta.value().sincroniza(perfil);
    if (const Callback callback = getResposta)
        callback(data);
}

void AMF::mostraErroServidor(const Value &data) const
{
    if (data["errno"].toNumber() == -1000) {
        // The server's own words, in the kind of box it asks for.
        const Value tipo = data["tipo"];
        MessageDlg::show(data["msg"], tipo.truthy() ? tipo : Value(MessageDlg::ERRO));
        return;
    }
    if (data["msg"].isText() && data["msg"].textValue() == QLatin1StringView("inativada")) {
        MessageDlg::erro(language::lg(10152) + QStringLiteral(" #1072\n\n") + language::lg(10000));
        return;
    }
    if (showError)
        MessageDlg::erro(language::lg(10110));
}

void AMF::falha(int chaveTexto, const Value &valor)
{
    if (!encerra())
        return;
    if (showError)
        MessageDlg::erro(language::lg(chaveTexto));
    if (const Callback erro = getError)
        erro(valor);
}

void AMF::lisFault(const Value &fault)
{
    falha(10110, fault);
}

void AMF::lisStatus(const Value &evento)
{
    // Only errors end the request; any other status leaves it waiting for its reply.
    if (evento["level"].toText() == QLatin1StringView("error"))
        falha(10108, evento);
}

void AMF::lisSecurityError(const Value &evento)
{
    if (!encerra())
        return;
    if (const Callback erro = getError)
        erro(evento);
}

} // namespace comum
