#pragma once

#include "comum/validators/Validator.h"

namespace comum::validators {

// A CPF or a CNPJ, told apart by the number of digits: eleven or fewer are judged as a CPF, more as a CNPJ.
class CPFCNPJValidator : public Validator
{
    Q_OBJECT

public:
    using Validator::Validator;

    static QString formatar(const platform::Value &value);

protected:
    QList<Falha> doValidation(const platform::Value &value) override;
};

} // namespace comum::validators
