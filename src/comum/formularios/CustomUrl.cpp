// URL-filled fields: a field whose definition names a web address ("url", with "[custom(field)]" placeholders) is
// filled from the text that address answers, each time a record is shown or edited.
//
// The address is the definition's, with the shown record's values put in, each percent-encoded so that a value
// can add no parameter or path of its own. Only http and https addresses are asked, by a request of this form's
// own that carries no cookie, no credential and no session of the app; the reply is capped in size and time. A
// request that fails, and any other address, leaves the control as the fill left it. A reply that comes after the
// form moved on to another fill, or after its control is gone, is dropped.

#include "comum/clientes/Component.h"
#include "comum/formularios/Custom.h"
#include "comum/usuarios/Component.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
#include "controls/ComboBox.h"
#include "controls/DateInput.h"
#include "controls/MonthYearInput.h"
#include "controls/NumberInput.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "platform/wire/Settings.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace comum::formularios {

using platform::Value;
using definicao::preenchido;

namespace {

// The most of a reply that a field takes; a longer one fails like a failed request.
constexpr qint64 TamanhoMaximoResposta = 64 * 1024;
constexpr int RedirecionamentosMaximos = 5;

// A record value as it goes into an address: the text "null" for one the record lacks, a picked record's code.
QString textoDoValor(const Value &valor)
{
    if (valor.isNullish())
        return QStringLiteral("null");
    if (valor.isRecord())
        return valor[u"valor"].toText();
    return valor.toText();
}

// The address with every placeholder replaced by the record's value, encoded as a URI component.
QString enderecoComValores(const QString &modelo, const Value &registro)
{
    QString endereco;
    qsizetype fim = 0;
    for (const QRegularExpressionMatch &m : definicao::regExpCustom().globalMatch(modelo)) {
        endereco += modelo.mid(fim, m.capturedStart() - fim);
        const Value valor = registro.isRecord() ? registro.get(m.captured(1)) : Value();
        endereco += QString::fromLatin1(QUrl::toPercentEncoding(textoDoValor(valor), "!'()*"));
        fim = m.capturedEnd();
    }
    return endereco + modelo.mid(fim);
}

bool enderecoWeb(const QUrl &url)
{
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
           && !url.host().isEmpty();
}

// The leading whole number of a text, 0 when it has none ("12;Nome" is 12).
qint64 inteiroInicial(const QString &texto)
{
    const QString t = texto.trimmed();
    qsizetype n = (t.startsWith(u'-') || t.startsWith(u'+')) ? 1 : 0;
    while (n < t.size() && t[n].isDigit() && t[n].unicode() < 128)
        ++n;
    bool ok = false;
    const qint64 numero = t.first(n).toLongLong(&ok);
    return ok ? numero : 0;
}

// Puts the reply into the control by its kind; every kind it is applies. Then its change is raised.
void aplicaResposta(QWidget *controle, const QString &texto)
{
    if (auto *t = qobject_cast<controls::TextInput *>(controle))
        t->setText(texto);
    if (auto *c = qobject_cast<controls::ComboBox *>(controle))
        c->setIndexData(Value(texto));
    if (auto *empresa = qobject_cast<clientes::Component *>(controle)) {
        const QStringList partes = texto.split(u';');
        empresa->setCodEmpresa(inteiroInicial(partes.at(0)));
        if (partes.size() > 1)
            empresa->setNomeEmpresa(partes.at(1));
    }
    if (auto *usuario = qobject_cast<usuarios::Component *>(controle)) {
        const QStringList partes = texto.split(u';');
        usuario->codCliente = inteiroInicial(partes.at(0));
        if (partes.size() > 1)
            usuario->setNomeCompleto(partes.at(1));
    }
    if (auto *a = qobject_cast<controls::TextArea *>(controle))
        a->setText(texto);
    if (auto *l = qobject_cast<controls::CheckBoxList *>(controle)) {
        QStringList itens = texto.split(u';');
        itens.removeAll(QString());
        l->setValues(Value(itens.join(u';')));
    }
    if (auto *chk = qobject_cast<controls::CheckBox *>(controle))
        chk->setChecked(inteiroInicial(texto) == 1);
    if (auto *d = qobject_cast<controls::DateInput *>(controle))
        d->setValue(inteiroInicial(texto));
    if (auto *n = qobject_cast<controls::NumberInput *>(controle))
        n->setValue(Value(texto));
    if (auto *m = qobject_cast<controls::MonthYearInput *>(controle))
        m->setValue(texto);
    if (controle->metaObject()->indexOfMethod("change()") >= 0)
        QMetaObject::invokeMethod(controle, "change");
}

} // namespace

void Custom::locExecutarUrl(const Value &campo, QWidget *controle)
{
    if (!campo.isRecord() || !controle || !preenchido(campo[u"url"]))
        return;
    QUrl url(enderecoComValores(campo[u"url"].toText(), oItem));
    if (!enderecoWeb(url))
        return;
    // The definition's address may name a user; the request carries no credential at all.
    url.setUserInfo(QString());

    if (!m_urlRede)
        m_urlRede = new QNetworkAccessManager(this);
    QNetworkRequest pedido(url);
    pedido.setTransferTimeout(platform::settings::transferTimeoutMs());
    pedido.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    pedido.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    pedido.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    pedido.setMaximumRedirectsAllowed(RedirecionamentosMaximos);
    QNetworkReply *resposta = nullptr;
    if (campo[u"enviarvalorporpost"].toNumber() != 0) {
        pedido.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        resposta = m_urlRede->post(pedido, QByteArray());
    } else {
        resposta = m_urlRede->get(pedido);
    }
    // A reply that trickles in past the deadline, or grows past the cap, fails like one that does not come.
    QTimer::singleShot(platform::settings::callDeadlineMs(), resposta, &QNetworkReply::abort);
    connect(resposta, &QNetworkReply::readyRead, resposta, [resposta] {
        if (resposta->bytesAvailable() > TamanhoMaximoResposta)
            resposta->abort();
    });
    const quint64 preenchimento = m_preenchimentoUrl;
    const QPointer<QWidget> alvo = controle;
    connect(resposta, &QNetworkReply::finished, this, [this, resposta, preenchimento, alvo] {
        resposta->deleteLater();
        // A request cut short (also by the form going away) ends here.
        if (resposta->error() != QNetworkReply::NoError)
            return;
        const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (preenchimento != m_preenchimentoUrl || !alvo || status < 200 || status > 299)
            return;
        const QByteArray corpo = resposta->readAll();
        if (corpo.size() > TamanhoMaximoResposta)
            return;
        aplicaResposta(alvo, QString::fromUtf8(corpo));
    });
}

void Custom::locDescartarUrls()
{
    ++m_preenchimentoUrl;
    if (!m_urlRede)
        return;
    for (QNetworkReply *resposta : m_urlRede->findChildren<QNetworkReply *>())
        resposta->abort();
}

} // namespace comum::formularios
