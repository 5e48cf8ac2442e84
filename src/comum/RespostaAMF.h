#pragma once

#include "platform/wire/Value.h"

namespace comum {

// A decoded gateway reply: the record {data, sincronia, sincroniaAmazon, timezone}. `data` is what the caller's
// reply callback receives; an error record {error, errno, msg, tipo} in its place marks a failed request, and
// {vazio: true} an empty result, which is passed on untouched.
class RespostaAMF
{
public:
    explicit RespostaAMF(platform::Value registro)
        : m_registro(std::move(registro))
    { }

    const platform::Value &registro() const { return m_registro; }
    platform::Value data() const { return m_registro["data"]; }
    // The request failed: `data` carries a truthy `error`.
    bool isErro() const { return data()["error"].truthy(); }

    // The reply carries the server's clock: `sincronia` and `sincroniaAmazon` set (not 0, "", false or null) and a
    // `timezone`, which counts when it is any number, 0 included (a company at UTC sends 0); all three within the
    // range of a clock (DataHora::valorDeRelogio).
    bool temSincronia() const;
    // Copies the server's clock into the profile and starts the clock's measurement afresh from now:
    // sincronia, sincroniaAmazon, timezone, sincroniaanterior, then dataservidor and dataservidoranterior as the
    // server time now in whole seconds. Does nothing for a reply without the clock or a profile that is not a record.
    void sincroniza(platform::Value &perfil) const;

private:
    platform::Value m_registro;
};

} // namespace comum
