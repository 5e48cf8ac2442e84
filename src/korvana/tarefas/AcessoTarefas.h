#pragma once

#include "platform/wire/Value.h"

#include <QString>

class QObject;

namespace korvana::tarefas {

// What the task screens read of the signed-in user's profile (the rights to the task module, the user's own code,
// the co-workers' names), each at the moment of the call, and the alert mark they send.
class AcessoTarefas
{
public:
    AcessoTarefas() = delete;

    // Bit of the task module in the module sets `modulosnegados` (denied to the user) and `modulos.modulos` (the
    // company's).
    static constexpr qint64 BitTarefas = 2;
    // Bit of `permissoes` that lets the project list ask for every project.
    static constexpr qint64 BitTodosProjetos = 8192;

    // The task module is denied to the user.
    static bool moduloNegado();
    // The user's company has the task module.
    static bool moduloDaEmpresa();
    // The user's access type for tasks, `tf_codtipo` (0 to 4).
    static qint64 tipoAcesso();
    // The profile's rights allow the project list to ask for every project.
    static bool podeVerTodosProjetos();
    // The code names the signed-in user, whether it comes as text or as a number.
    static bool ehUsuario(const platform::Value &codusuario);
    // The nickname of the co-worker of that code among the profile's co-workers; "" when there is none.
    static QString apelido(const platform::Value &codusuario);
    // Marks the alert attached to an item read on the server when the item says it is unread ({naolida, codigo}).
    // The reply is not awaited: the mark reaches the server even when `dono`, the screen, is gone by then.
    static void marcaAlertaLido(QObject *dono, const platform::Value &item);
    // The server's "nothing": no reply (or a false or empty one), or a record whose `vazio` is set.
    static bool vazio(const platform::Value &data);
};

} // namespace korvana::tarefas
