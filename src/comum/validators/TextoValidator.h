#pragma once

#include "comum/validators/Validator.h"

namespace comum::validators {

// Required text with length limits, and nothing more.
class TextoValidator : public Validator
{
    Q_OBJECT

public:
    using Validator::Validator;

protected:
    QList<Falha> doValidation(const platform::Value &value) override { return verificacoesComuns(value, true); }
};

} // namespace comum::validators
