#include "comum/validators/CNPJValidator.h"

#include "comum/StringUtil.h"

namespace comum::validators {

namespace {

int checkDigit(const QString &digits, const QList<int> &weights)
{
    int sum = 0;
    for (int i = 0; i < weights.size(); ++i)
        sum += weights.at(i) * digits.at(i).digitValue();
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

} // namespace

bool CNPJValidator::CheckCNPJ(const platform::Value &value)
{
    const QString texto = value.toText();
    if (texto.isEmpty())
        return true;
    const QString digits = StringUtil::getNumeros(texto);
    if (digits.size() != 14)
        return false;
    const int first = checkDigit(digits, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const int second = checkDigit(digits, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return digits.at(12).digitValue() == first && digits.at(13).digitValue() == second;
}

QString CNPJValidator::formatar(const platform::Value &value)
{
    const QString digits = StringUtil::getNumeros(value.toText());
    if (digits.size() != 14)
        return value.toText();
    return digits.left(2) + QLatin1Char('.') + digits.mid(2, 3) + QLatin1Char('.') + digits.mid(5, 3) + QLatin1Char('/')
        + digits.mid(8, 4) + QLatin1Char('-') + digits.mid(12);
}

QList<Falha> CNPJValidator::doValidation(const platform::Value &value)
{
    QList<Falha> falhas = verificacoesComuns(value, true);
    if (falhas.isEmpty() && !value.toText().isEmpty() && !CheckCNPJ(value))
        falhas.append({QStringLiteral("CNPJInvalid"), mensagemInvalido()});
    return falhas;
}

} // namespace comum::validators
