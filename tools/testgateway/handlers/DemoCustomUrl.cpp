// The web addresses of the demo account's URL-filled fields: GET or POST /campos/<formulario>/<campo>?<key>=<code>
// answers the field's text for that record. The form, the field and its address are checked against the held
// definition and the record against the held records; the query's values are only compared.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

#include <QUrl>
#include <QUrlQuery>

namespace testgateway::handlers {

using platform::Value;
using testutil::HttpAnswer;
using testutil::HttpRequest;

namespace {

const QString Prefixo = QStringLiteral("/campos/");

// What each URL-filled field of the demo answers.
QString textoDoCampo(const QString &campo)
{
    if (campo == QLatin1String("cotacao_dolar"))
        return QStringLiteral("R$ 5,43");
    return {};
}

HttpAnswer naoEncontrado()
{
    return HttpAnswer{404, "text/plain", "not found"};
}

} // namespace

void customUrl(testutil::TestGateway &gateway, const DemoData &demo)
{
    gateway.route(Prefixo, [demo](const HttpRequest &pedido) {
        const QStringList partes = pedido.path.mid(Prefixo.size()).split(u'/');
        if (partes.size() != 2)
            return naoEncontrado();
        FormulariosDemo &formularios = demo.formularios();
        const QString &formulario = partes.at(0);
        const QString &campo = partes.at(1);
        const Value definicao = formularios.definicao(formulario);
        bool comEndereco = false;
        for (const Value &c : definicao[u"campos"].items())
            comEndereco = comEndereco || (c[u"nomecampo"].toText() == campo && !c[u"url"].toText().isEmpty());
        const QString texto = textoDoCampo(campo);
        if (!comEndereco || texto.isEmpty())
            return naoEncontrado();
        const QString chave = formularios.chave(formulario);
        const QUrlQuery consulta(QUrl(QString::fromLatin1(pedido.target)).query(QUrl::FullyEncoded));
        const Value codigo(consulta.queryItemValue(chave, QUrl::FullyDecoded));
        if (!formularios.registro(formulario, codigo))
            return naoEncontrado();
        return HttpAnswer{200, "text/plain; charset=utf-8", texto.toUtf8()};
    });
}

} // namespace testgateway::handlers
