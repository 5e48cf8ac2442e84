#include "comum/FotoColaborador.h"

namespace comum {

bool FotoColaborador::nomeValido(const QString &foto)
{
    return !foto.isEmpty() && !foto.startsWith(u'.') && !foto.contains(u'/') && !foto.contains(u'\\')
        && !foto.contains(u':') && !foto.contains(QChar(0));
}

QUrl FotoColaborador::endereco(const QString &prefixo, const QString &foto)
{
    if (!nomeValido(foto))
        return {};
    const QUrl url(prefixo + QString::fromLatin1(QUrl::toPercentEncoding(foto)), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != u"http" && esquema != u"https"))
        return {};
    return url;
}

} // namespace comum
