#include "comum/validators/CPFCNPJValidator.h"

#include "comum/StringUtil.h"
#include "comum/validators/CNPJValidator.h"
#include "comum/validators/CPFValidator.h"

namespace comum::validators {

namespace {
bool asCPF(const platform::Value &value)
{
    return StringUtil::getNumeros(value.toText()).size() <= 11;
}
} // namespace

QString CPFCNPJValidator::formatar(const platform::Value &value)
{
    return asCPF(value) ? CPFValidator::formatar(value) : CNPJValidator::formatar(value);
}

QList<Falha> CPFCNPJValidator::doValidation(const platform::Value &value)
{
    QList<Falha> falhas = verificacoesComuns(value, true);
    if (!falhas.isEmpty() || value.toText().isEmpty())
        return falhas;
    if (asCPF(value)) {
        if (!CPFValidator::CheckCPF(value))
            falhas.append({QStringLiteral("CPFInvalid"), mensagemInvalido()});
    } else if (!CNPJValidator::CheckCNPJ(value)) {
        falhas.append({QStringLiteral("CNPJInvalid"), mensagemInvalido()});
    }
    return falhas;
}

} // namespace comum::validators
