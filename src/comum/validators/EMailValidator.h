#pragma once

#include "comum/validators/Validator.h"

namespace comum::validators {

// An e-mail address. The syntax check reports the first fault of eight kinds, each with its catalogue text: no at
// sign, more than one, no user name before it, a character an address cannot hold (controls, blanks and
// ()<>,;:\"[] before the at sign; anything but letters, digits, "-" and "." in the domain), a domain in brackets that
// is no IP address, no dot in the domain, dots in a row in it, and any other malformed domain (an empty part, a part
// that begins or ends with "-", a last part of fewer than two letters). Then each "ç" or "Ç" before the at sign is one
// more invalid-character failure.
class EMailValidator : public Validator
{
    Q_OBJECT

public:
    using Validator::Validator;

    // The first syntax fault of the address; none when it is well formed.
    static std::optional<Falha> sintaxe(const QString &endereco);

protected:
    QList<Falha> doValidation(const platform::Value &value) override;
};

} // namespace comum::validators
