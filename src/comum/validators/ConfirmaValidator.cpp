#include "comum/validators/ConfirmaValidator.h"

#include "comum/language.h"

namespace comum::validators {

QList<Falha> ConfirmaValidator::doValidation(const platform::Value &value)
{
    QList<Falha> falhas = verificacoesComuns(value, true);
    if (ValorCampoOriginal.toText() != value.toText())
        falhas.append({language::lg(1673), language::lg(194) + NomeCampoOriginal + QStringLiteral(".")});
    return falhas;
}

} // namespace comum::validators
