#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace comum {

// A gateway request as it is sent: the caller's own record with the request's address and the common envelope
// written onto it. The fields are written onto the caller's record itself, so the caller still sees them after the
// call, and sending the same record again overwrites them with fresh values; a caller field of the same name is
// overwritten too.
class RequisicaoAMF
{
public:
    RequisicaoAMF() = delete;

    // Writes folder, metodo, requestnotgetalerta and the envelope onto the record and gives it back; anything that
    // is not a record (an absent one included) is replaced by a new empty record first.
    static platform::Value prepara(platform::Value postData, const QString &folder, const QString &metodo,
                                   bool showWait);

    // The common envelope, read from the session at this moment: codusuario, codgrupoacesso, empresalogada,
    // horacliente (the device clock in ms), ativo, timezone, idioma, mobile, versaomobile, osmobile.
    static void escreveEnvelope(platform::Value &objeto);

    // Background requests (without the busy indicator) are marked so, except sign-in's and the idle probe.
    static bool marcaSemAlerta(const QString &folder, const QString &metodo, bool showWait);
};

} // namespace comum
