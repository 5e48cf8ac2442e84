#pragma once

#include <QString>
#include <QtGlobal>

namespace comum {

// The signed-in user's rights and business-unit rules, from the application's `multiUnidades`,
// `administradorGeral` and `cadastroUnidades` flags and the profile's `permissoes` (bit value 2: administrator) and
// `opcoesgerais.clienteusuarioporunidade`. Read at every call; before sign-in every predicate answers false.
class Permissao
{
public:
    Permissao() = delete;

    static bool isMultiUnidades();
    // A multi-unit company whose customer records belong to units (the option counts as set by truthiness, so
    // the text "0" sets it).
    static bool isClienteUsuarioPorUnidade();
    // An administrator in a company without units.
    static bool isAdministrador();
    static bool isAdministradorGeral();
    // An administrator of a multi-unit company who is not the general administrator.
    static bool isAdministradorLocal();
    static bool isAdministradorOrAdministradorGeral();
    static bool isAdministradorOrAdministradorLocal();
    static bool podeCadastrarUnidades();

    // The refusal text: catalogue texts 10090 and 10091 in the current language.
    static QString frasePermissao();

    // The bit set with the bits of `bit` switched on (`ligar`) or off.
    static qint64 calcularAtributos(qint64 atributos, qint64 bit, bool ligar);

private:
    static bool temBitAdministrador();
};

} // namespace comum
