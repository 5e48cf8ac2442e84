#pragma once

#include "platform/wire/Value.h"

namespace korvana {

// The rules by which the application object turns what the chat transport reports into the roster that the chat
// screen shows, and marks the roster's entries that have unread messages. No state of their own: the lists are
// the application's, and the entries are the transport's own records, which gain display fields in place.
class ChatRoster
{
public:
    ChatRoster() = delete;

    // Every entry of `operadores` gets `nomeSort` (its name without accents) and `descricaoStatus` (the description
    // of its chat status in the profile's `inf_chat.status`, "" when none). The answer is a new list of the entries
    // kept, sorted on `nomeSort` by character codes: those whose co-worker is in the profile's `colaboradores` and
    // may use the communicator (bit 4 of its `modulosnegados` clear). With a transport held an entry is known by its
    // `codusuario` and the signed-in user's own entry is left out; without one, by its `codigo` less the first two
    // characters. Codes compare loosely.
    static platform::Value monta(platform::Value &operadores, const platform::Value &perfil,
                                 const platform::Value &codUsuarioLogado, bool haTransporte);

    // Marks the roster's entries from which messages wait in `fila`: `msgnova` true and `countmessage` the number of
    // queued messages from that co-worker. Entries with none waiting are left as they are.
    static void marcaMensagensNovas(const platform::Value &fila, platform::Value &roster);

    // The bit of `modulosnegados` that denies the communicator.
    static constexpr qint64 BitComunicador = 4;
};

} // namespace korvana
