#include "comum/Browser.h"

#include "comum/RequisicaoAMF.h"
#include "comum/Sessao.h"
#include "comum/StringUtil.h"
#include "platform/device/ExternalBrowser.h"

#include <QUrl>

namespace comum {

using platform::Value;

void Browser::navigateToURL(const Value &url, Value variables, bool post)
{
    const bool semEndereco = url.isNullish();
    QString endereco = url.toText();
    if (semEndereco) {
        const Sessao *sessao = Sessao::atual();
        endereco = sessao ? sessao->strCaminhoGateway : QString();
        if (!variables.isRecord())
            variables = Value::record();
        RequisicaoAMF::escreveEnvelope(variables);
    }
    if (semEndereco || variables["mostrarcarregando"].truthy() || post)
        endereco = StringUtil::replace(endereco, QStringLiteral("handlernew.php"), QStringLiteral("engine.php"));

    // Typed addresses often hold blanks or a stray "%"; the tolerant reading encodes them rather than refusing
    // the address.
    const QUrl alvo(endereco.trimmed());
    const QString esquema = alvo.scheme();
    if (!alvo.isValid() || alvo.host().isEmpty()
        || (esquema != QLatin1StringView("http") && esquema != QLatin1StringView("https")))
        return;
    platform::ExternalBrowser::instance().open(alvo, variables);
}

} // namespace comum
