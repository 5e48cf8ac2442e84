#pragma once

#include "comum/validators/Validator.h"

namespace comum::validators {

// The Brazilian company taxpayer number: its fourteen digits must carry the right two check digits. No number is
// refused for repeated digits (fourteen zeros pass).
class CNPJValidator : public Validator
{
    Q_OBJECT

public:
    using Validator::Validator;

    // The rule alone; the empty text passes.
    static bool CheckCNPJ(const platform::Value &value);
    // Fourteen digits written NN.NNN.NNN/NNNN-NN; anything else as it is.
    static QString formatar(const platform::Value &value);

protected:
    QList<Falha> doValidation(const platform::Value &value) override;
};

} // namespace comum::validators
