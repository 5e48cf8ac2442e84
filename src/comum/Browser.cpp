#include "comum/Browser.h"

#include "comum/AMF.h"
#include "comum/StringUtil.h"
#include "comum/Utils.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/ExternalBrowser.h"

#include <QUrl>

namespace comum {

using platform::Value;

void Browser::navigateToURL(const Value &url, Value variables, bool post)
{
    const bool semEndereco = url.isNullish();
    QString endereco = url.toText();
    if (semEndereco) {
        const korvana::KorvanaMobile *app = Utils::application();
        endereco = app ? app->strCaminhoGateway : QString();
        if (!variables.isRecord())
            variables = Value::record();
        AMF::setPostData(variables);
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
