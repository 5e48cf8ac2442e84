// The sign-in's reading of the server: a company's domain, as any text, gives no gateway or an http address with a
// host and one of the two gateway paths; a getLogin reply of any shape either signs in with a user code or does not.
#include "korvana/RespostaLogin.h"
#include "platform/wire/Value.h"
#include "Require.h"

#include <QUrl>

#include <cstdint>
#include <cstdlib>

using korvana::RespostaLogin;
using platform::Value;

namespace {


void dominio(const QString &texto)
{
    const QString gateway = RespostaLogin::gatewayDoDominio(texto);
    if (gateway.isNull())
        return;
    const QUrl url(gateway, QUrl::StrictMode);
    require(url.isValid() && url.scheme() == u"http" && !url.host().isEmpty());
    require(url.path() == u"/services/handlernew.php" || url.path() == u"/korvana/services/handlernew.php");
    require(url.query().isEmpty() && url.fragment().isEmpty() && url.userInfo().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    dominio(QString::fromUtf8(bytes));
    const auto lido = Value::fromJson(bytes);
    if (!lido)
        return 0;
    const Value resposta = lido.value();
    dominio(resposta["dominio"].toText());
    const QString sigla = RespostaLogin::semBrancos(resposta["sigla"].toText());
    require(!sigla.contains(u' ') && !sigla.contains(u'\t') && !sigla.contains(u'\n') && !sigla.contains(u'\r'));
    if (RespostaLogin::semConta(resposta) || RespostaLogin::senhaInvalida(resposta) || !RespostaLogin::ehEntrada(resposta))
        return 0;
    const RespostaLogin::Campos campos = RespostaLogin::campos(resposta);
    require(!campos.codusuario.trimmed().isEmpty());
    require(!campos.timezone.isNull());
    return 0;
}
