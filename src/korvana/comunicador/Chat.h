#pragma once

namespace korvana::comunicador {

// Holder of the signed-in user's chat transport.
class Chat
{
public:
    Chat() = delete;

    // Creates the transport that the session's chat destination names, right after the profile is installed.
    static void criaTransporteDaSessao();
};

} // namespace korvana::comunicador
