#pragma once

#include "comum/validators/Validator.h"

namespace comum::validators {

// The Brazilian individual taxpayer number: its eleven digits (whatever else the text holds) must carry the right
// two check digits, and none of the repeated-digit numbers that fit them counts.
class CPFValidator : public Validator
{
    Q_OBJECT

public:
    using Validator::Validator;

    // The rule alone; the empty text passes.
    static bool CheckCPF(const platform::Value &value);
    // Eleven digits written NNN.NNN.NNN-NN; anything else as it is.
    static QString formatar(const platform::Value &value);

protected:
    QList<Falha> doValidation(const platform::Value &value) override;
};

} // namespace comum::validators
