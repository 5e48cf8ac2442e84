#include "comum/AMF.h"

#include "comum/MessageDlg.h"
#include "comum/RequisicaoAMF.h"
#include "comum/RespostaAMF.h"
#include "comum/Sessao.h"
#include "comum/Utils.h"
#include "comum/Waiting.h"
#include "comum/language.h"
#include "platform/wire/Callback.h"

namespace comum {

using platform::GatewayFailure;
using platform::Value;

namespace {

constexpr int TextoErroDados = 10110;
constexpr int TextoErroConexao = 10108;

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
    , showError(opcoes.showError)
    , getError(vinculado(owner, std::move(opcoes.getError)))
    , m_rede(std::move(opcoes.rede))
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

    const Sessao *sessao = Sessao::atual();
    platform::GatewayJob::start(
        this, sessao ? sessao->strCaminhoGateway : QString(), requisicao,
        [this](const platform::GatewayResult &resultado) { termina(resultado); }, std::move(m_rede));
}

void AMF::termina(const platform::GatewayResult &resultado)
{
    // Every reply restarts the idle timer, error replies and unreadable ones included; a call that brought none
    // back does not.
    if (resultado || resultado.error().kind == GatewayFailure::Kind::Reply) {
        if (Sessao *sessao = Sessao::atual())
            sessao->avisaResposta();
    }
    if (showWait)
        Waiting::hide(container);
    // Gone at the next turn of the event loop; members stay valid until the callbacks return.
    deleteLater();
    if (resultado)
        respondida(resultado.value());
    else
        falhou(resultado.error());
}

void AMF::respondida(const Value &registro)
{
    const RespostaAMF resposta(registro);
    const Value data = resposta.data();
    if (resposta.isErro()) {
        mostraErroServidor(data);
        if (const Callback erro = getError)
            erro(data);
        return;
    }
    Value perfil = Utils::userLogged();
    resposta.sincroniza(perfil);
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
        MessageDlg::erro(language::lg(TextoErroDados));
}

void AMF::falhou(const GatewayFailure &falha)
{
    if (showError) {
        switch (falha.kind) {
        case GatewayFailure::Kind::Connection:
            MessageDlg::erro(language::lg(TextoErroConexao));
            break;
        case GatewayFailure::Kind::Key:
        case GatewayFailure::Kind::Fault:
        case GatewayFailure::Kind::Reply:
            MessageDlg::erro(language::lg(TextoErroDados));
            break;
        case GatewayFailure::Kind::Security:
            break; // no box of its own
        }
    }
    if (const Callback erro = getError)
        erro(falha.detail);
}

} // namespace comum
