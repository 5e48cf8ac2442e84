#include "korvana/RespostaLogin.h"

#include <QUrl>

#include <algorithm>

namespace korvana {

using platform::Value;

namespace {

const QString CaminhoCentral = QStringLiteral("/services/handlernew.php");
const QString CaminhoLocal = QStringLiteral("/korvana/services/handlernew.php");

// Host-name labels: letters, digits and hyphens, none empty, none beginning or ending with a hyphen.
bool rotulosValidos(QStringView host)
{
    if (host.isEmpty())
        return false;
    for (const QStringView rotulo : host.split(u'.')) {
        if (rotulo.isEmpty() || rotulo.startsWith(u'-') || rotulo.endsWith(u'-'))
            return false;
        for (const QChar c : rotulo) {
            const char16_t u = c.unicode();
            const bool valido = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-';
            if (!valido)
                return false;
        }
    }
    return true;
}

// The server's flags of the sign-in reply count as set exactly when they equal 1 (1, "1" and true).
bool flag(const Value &valor)
{
    return valor.looseEquals(Value(1));
}

} // namespace

QString RespostaLogin::gatewayDoDominio(const QString &dominio)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    if (dominio.startsWith(QLatin1StringView("localhost"))) {
        // The development form: the domain is the host itself, with a port of its own if it names one.
        const qsizetype doisPontos = dominio.indexOf(u':');
        const QString host = dominio.left(doisPontos);
        if (!rotulosValidos(host))
            return {};
        if (doisPontos >= 0) {
            const QString porta = dominio.mid(doisPontos + 1);
            bool numero = false;
            const uint valor = porta.toUInt(&numero);
            const bool soDigitos = !porta.isEmpty() && porta.size() <= 5
                && std::all_of(porta.cbegin(), porta.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
            if (!soDigitos || !numero || valor == 0 || valor > 65535)
                return {};
            url.setPort(int(valor));
        }
        url.setHost(host);
        url.setPath(CaminhoLocal);
    } else {
        if (!rotulosValidos(dominio))
            return {};
        url.setHost(QStringLiteral("www.") + dominio);
        url.setPath(CaminhoCentral);
    }
    // A host the address would not keep (QUrl drops one it finds no host name) is no gateway either.
    return url.isValid() && !url.host().isEmpty() ? url.toString() : QString();
}

bool RespostaLogin::semConta(const Value &data)
{
    return data[u"vazio"].looseEquals(Value(true));
}

bool RespostaLogin::senhaInvalida(const Value &data)
{
    return data[u"senha"].truthy();
}

bool RespostaLogin::ehEntrada(const Value &data)
{
    if (!data.isRecord())
        return false;
    const Value codigo = data[u"codusuario"];
    return codigo.isNumber() || (codigo.isText() && !codigo.textValue().trimmed().isEmpty());
}

RespostaLogin::Campos RespostaLogin::campos(const Value &data)
{
    const Value config = data[u"config"];
    const Value zona = data[u"timezone"];
    Campos campos;
    campos.codusuario = data[u"codusuario"].toText();
    campos.strCaminhoFDS = config[u"url_fds"].toText();
    campos.strCaminhoFotosPequenas = config[u"url_smallphotos"].toText();
    campos.strCaminhoFotosGrandes = config[u"url_largephotos"].toText();
    campos.strChatDestination = config[u"chat_destination"].toText();
    campos.chatPorta = config[u"chat_porta"].toText();
    campos.idioma = data[u"perfil"][u"idioma"].toText();
    campos.timezone = zona.isNullish() ? QStringLiteral("") : zona.toText();
    campos.ativo = flag(config[u"ativo"]);
    campos.multiUnidades = flag(config[u"multiunidades"]);
    campos.cadastroUnidades = flag(config[u"cadastrounidades"]);
    campos.administradorGeral = flag(data[u"administradorgeral"]);
    return campos;
}

QString RespostaLogin::semBrancos(const QString &texto)
{
    QString limpo;
    limpo.reserve(texto.size());
    for (const QChar c : texto) {
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            limpo.append(c);
    }
    return limpo;
}

} // namespace korvana
