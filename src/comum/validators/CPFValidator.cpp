#include "comum/validators/CPFValidator.h"

#include "comum/StringUtil.h"

namespace comum::validators {

namespace {

int checkDigit(const QString &digits, int firstWeight)
{
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += (firstWeight - i) * digits.at(i).digitValue();
    const int rest = sum % 11;
    return rest > 1 ? 11 - rest : 0;
}

} // namespace

bool CPFValidator::CheckCPF(const platform::Value &value)
{
    const QString texto = value.toText();
    if (texto.isEmpty())
        return true;
    const QString digits = StringUtil::getNumeros(texto);
    if (digits.size() != 11)
        return false;
    static const QStringList refused{"00000000000", "01234567890", "11111111111", "22222222222",
                                     "33333333333", "44444444444", "55555555555", "66666666666",
                                     "77777777777", "88888888888", "99999999999", "98765432100"};
    if (refused.contains(digits))
        return false;
    const int first = checkDigit(digits.left(9), 10);
    const int second = checkDigit(digits.left(9) + QString::number(first), 11);
    return digits.at(9).digitValue() == first && digits.at(10).digitValue() == second;
}

QString CPFValidator::formatar(const platform::Value &value)
{
    const QString digits = StringUtil::getNumeros(value.toText());
    if (digits.size() != 11)
        return value.toText();
    return digits.left(3) + QLatin1Char('.') + digits.mid(3, 3) + QLatin1Char('.') + digits.mid(6, 3) + QLatin1Char('-')
        + digits.mid(9);
}

QList<Falha> CPFValidator::doValidation(const platform::Value &value)
{
    QList<Falha> falhas = verificacoesComuns(value, true);
    if (falhas.isEmpty() && !CheckCPF(value))
        falhas.append({QStringLiteral("CPFInvalid"), mensagemInvalido()});
    return falhas;
}

} // namespace comum::validators
