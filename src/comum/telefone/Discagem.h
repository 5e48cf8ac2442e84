#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace comum::telefone {

// The number to dial for a stored phone: its digits, after a "+" when the text starts with one; "" when it holds
// no digit.
QString numeroParaDiscar(const platform::Value &telefone);

// Hands the phone's number to the device's dialler as a tel: address; false, and nothing opened, when it holds no
// digit. Only the digits (and the leading "+") reach the address.
bool discar(const platform::Value &telefone);

} // namespace comum::telefone
