#pragma once

#include "comum/validators/Validator.h"

namespace comum::validators {

// The confirmation of another field: the value must equal ValorCampoOriginal, both read as text (two empty values
// pass). Its message names the other field's caption, NomeCampoOriginal. The required and length checks run too,
// with the messages of a text field.
class ConfirmaValidator : public Validator
{
    Q_OBJECT

public:
    using Validator::Validator;

    QString NomeCampoOriginal;
    platform::Value ValorCampoOriginal;

protected:
    QList<Falha> doValidation(const platform::Value &value) override;
};

} // namespace comum::validators
