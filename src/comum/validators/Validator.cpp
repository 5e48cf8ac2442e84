#include "comum/validators/Validator.h"

#include "comum/StringUtil.h"
#include "comum/language.h"

#include <QMetaMethod>

namespace comum::validators {

Validator::Validator(QObject *parent)
    : QObject(parent)
{ }

void Validator::setSource(QWidget *source)
{
    disconnect(m_commit);
    m_source = source;
    if (!source)
        return;
    const QMetaObject *meta = source->metaObject();
    const int signal = meta->indexOfSignal("valueCommit()");
    if (signal < 0)
        return;
    const int slot = metaObject()->indexOfSlot("validate()");
    m_commit = connect(source, meta->method(signal), this, metaObject()->method(slot));
}

platform::Value Validator::valor() const
{
    if (!m_source)
        return platform::Value(QString());
    if (m_leitura)
        return m_leitura(m_source);
    const QVariant value = m_source->property(m_property.toUtf8().constData());
    // A member the control does not have reads as the empty text.
    if (!value.isValid())
        return platform::Value(QString());
    return platform::Value::fromVariant(value);
}

QList<Falha> Validator::validate()
{
    if (!enabled)
        return {};
    const platform::Value value = valor();
    QList<Falha> falhas;
    if (!value.isNullish() || required)
        falhas = doValidation(value);
    if (m_source) {
        QStringList mensagens;
        for (const Falha &falha : std::as_const(falhas))
            mensagens << falha.mensagem;
        m_source->setProperty("errorString", mensagens.join(QLatin1Char('\n')));
        if (!falhas.isEmpty() && drsSetaFoco)
            m_source->setFocus(Qt::OtherFocusReason);
    }
    emit validated(falhas.isEmpty());
    return falhas;
}

QString Validator::mensagemObrigatorio() const
{
    return language::lg(10111) + NomeCampo + language::lg(10114);
}

QString Validator::mensagemInvalido() const
{
    return NomeCampo + language::lg(10138);
}

QList<Falha> Validator::verificacoesComuns(const platform::Value &value, bool comprimento) const
{
    const QString texto = value.toText();
    if (required && StringUtil::trim(texto).isEmpty())
        return {{QStringLiteral("requiredField"), mensagemObrigatorio()}};
    if (!comprimento || (texto.isEmpty() && !required))
        return {};
    if (maxLength >= 0 && texto.size() > maxLength) {
        return {{QStringLiteral("tooLong"),
                 language::lg(195) + QString::number(maxLength) + language::lg(197) + NomeCampo + QStringLiteral(".")}};
    }
    if (minLength >= 0 && texto.size() < minLength) {
        return {{QStringLiteral("tooShort"),
                 language::lg(196) + QString::number(minLength) + language::lg(197) + NomeCampo + QStringLiteral(".")}};
    }
    return {};
}

} // namespace comum::validators
