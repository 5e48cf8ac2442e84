#include "korvana/comunicador/Chat.h"

namespace korvana::comunicador {

void Chat::criaTransporteDaSessao()
{
    // The transports come with the chat work.
}

} // namespace korvana::comunicador
