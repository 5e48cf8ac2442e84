#include "comum/validators/EMailValidator.h"

#include "comum/language.h"

#include <algorithm>

namespace comum::validators {

namespace {

Falha falha(const char *codigo, int chave)
{
    return {QString::fromLatin1(codigo), language::lg(chave)};
}

bool ipAddress(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok);
        if (!ok || part.isEmpty() || part.size() > 3 || number < 0 || number > 255 || part.startsWith(u'+'))
            return false;
    }
    return true;
}

} // namespace

std::optional<Falha> EMailValidator::sintaxe(const QString &endereco)
{
    const qsizetype ats = endereco.count(QLatin1Char('@'));
    if (ats == 0)
        return falha("missingAtSign", 10120);
    if (ats > 1)
        return falha("tooManyAtSigns", 10123);
    const qsizetype at = endereco.indexOf(QLatin1Char('@'));
    const QString usuario = endereco.left(at);
    const QString dominio = endereco.mid(at + 1);
    if (usuario.isEmpty())
        return falha("missingUsername", 10122);
    static const QString recusados = QStringLiteral("()<>,;:\\\"[] ");
    for (const QChar c : usuario) {
        if (c.unicode() < 32 || c.unicode() == 127 || recusados.contains(c))
            return falha("invalidChar", 10116);
    }
    if (dominio.startsWith(QLatin1Char('['))) {
        if (!dominio.endsWith(QLatin1Char(']')) || !ipAddress(dominio.mid(1, dominio.size() - 2)))
            return falha("invalidIPDomain", 10118);
        return std::nullopt;
    }
    for (const QChar c : dominio) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return falha("invalidChar", 10116);
    }
    if (!dominio.contains(QLatin1Char('.')))
        return falha("missingPeriodInDomain", 10121);
    if (dominio.contains(QLatin1String("..")))
        return falha("invalidPeriodsInDomain", 10119);
    const QStringList partes = dominio.split(QLatin1Char('.'));
    for (const QString &parte : partes) {
        if (parte.isEmpty() || parte.startsWith(QLatin1Char('-')) || parte.endsWith(QLatin1Char('-')))
            return falha("invalidDomain", 10117);
    }
    const QString ultima = partes.last();
    if (ultima.size() < 2 || std::all_of(ultima.cbegin(), ultima.cend(), [](QChar c) { return c.isDigit(); }))
        return falha("invalidDomain", 10117);
    return std::nullopt;
}

QList<Falha> EMailValidator::doValidation(const platform::Value &value)
{
    QList<Falha> falhas = verificacoesComuns(value, false);
    if (!falhas.isEmpty())
        return falhas;
    const QString texto = value.toText();
    if (texto.isEmpty() && !required)
        return falhas;
    if (const std::optional<Falha> erro = sintaxe(texto))
        return {*erro};
    const qsizetype at = texto.indexOf(QLatin1Char('@'));
    for (const QChar c : QStringView(texto).left(at)) {
        if (c == QChar(0x00E7) || c == QChar(0x00C7))
            falhas.append(falha("invalidChar", 10116));
    }
    return falhas;
}

} // namespace comum::validators
