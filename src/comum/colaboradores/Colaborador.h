#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace comum::colaboradores {

// Look-ups of the company's co-workers, as the signed-in user's profile lists them (`colaboradores`): photo
// addresses, the record by user code, the sex label and the active test. No state: each reads the session at the
// moment of the call.
//
// A photo is named by the record's `foto` and fetched from the sign-in's photo prefixes; a missing photo, or a
// `foto` that is not a bare file name, gives the built-in unavailable picture of that size instead. A photo record
// is {caminhoFoto: an http(s) address or the resource path of a built-in picture, nomeFoto: a cache name, "" when
// there is no photo}.
class Colaborador
{
public:
    Colaborador() = delete;

    // The photo's address for that file name: the large or small prefix followed by the name, "min_" before the
    // name for the very small size.
    static QString getNomeFotoGrande(const QString &foto);
    static QString getNomeFotoPequena(const QString &foto);
    static QString getNomeFotoMuitoPequena(const QString &foto);

    // The first co-worker of the profile whose code equals `codigo` loosely; absent when none matches.
    static platform::Value getColaborador(const platform::Value &codigo);

    // The photo record of a user code; the unavailable picture of the size when the profile does not list it.
    static platform::Value getFotoGrande(const platform::Value &codigo);
    static platform::Value getFotoPequena(const platform::Value &codigo);
    static platform::Value getFotoMuitoPequena(const platform::Value &codigo);

    // "M": the catalogue's "Homem", "F": "Mulher", anything else "" (letter case counts).
    static QString getSexo(const QString &letra);
    // The record is enabled: its `enabled` equals "1" loosely ("1", 1 and true pass).
    static bool isAtivo(const platform::Value &registro);

    // Whether a photo record's caminhoFoto is a built-in picture rather than an address.
    static bool ehImagemEmbutida(const QString &caminhoFoto);

private:
    enum class Tamanho { Grande, Pequena, MuitoPequena };
    static QString endereco(Tamanho tamanho, const QString &foto);
    static platform::Value foto(Tamanho tamanho, const platform::Value &codigo);
};

} // namespace comum::colaboradores
