#include "comum/telefone/Discagem.h"

#include "comum/StringUtil.h"
#include "platform/device/ExternalBrowser.h"

#include <QUrl>

namespace comum::telefone {

QString numeroParaDiscar(const platform::Value &telefone)
{
    const QString texto = StringUtil::trim(telefone.toText());
    const QString digitos = StringUtil::getNumeros(texto);
    if (digitos.isEmpty())
        return QString();
    return texto.startsWith(QLatin1Char('+')) ? QStringLiteral("+") + digitos : digitos;
}

bool discar(const platform::Value &telefone)
{
    const QString numero = numeroParaDiscar(telefone);
    if (numero.isEmpty())
        return false;
    platform::ExternalBrowser::instance().open(QUrl(QStringLiteral("tel:") + numero), platform::Value());
    return true;
}

} // namespace comum::telefone
