#pragma once

namespace testutil {
class TestGateway;
}

namespace testgateway {

class DemoData;

// The server folders whose demo replies are written in code, one line each: X(folder) stands for
// handlers/<folder>.cpp, which defines testgateway::handlers::<folder>(TestGateway &, const DemoData &) and there
// registers the folder's methods with TestGateway::on(). Replies that a file can give need no code: a file
// demo/<folder>.<metodo>.json is enough. A handler in code answers before the file of its method.
// One folder a line, so that each module adds its own line.
#define KORVANA_DEMO_HANDLER_FOLDERS(X)                                                                                \
    X(recados)                                                                                                         \
    X(hd_ticket)                                                                                                       \
    X(solicitacao_ticket)                                                                                              \
    X(tf_tarefa)                                                                                                       \
    X(projetos)                                                                                                        \
    X(login)                                                                                                           \
    X(forum)                                                                                                          \
    X(hd_classificacao)                                                                                               \
    X(hd_status)                                                                                                      \
    X(hd_departamento)                                                                                                \
    X(hd_categoria)                                                                                                    \
    X(custom)                                                                                                          \
    X(formularios)                                                                                                     \
    X(clientes)

namespace handlers {
#define KORVANA_DEMO_HANDLER_DECLARATION(folder) void folder(testutil::TestGateway &gateway, const DemoData &demo);
KORVANA_DEMO_HANDLER_FOLDERS(KORVANA_DEMO_HANDLER_DECLARATION)
#undef KORVANA_DEMO_HANDLER_DECLARATION
} // namespace handlers

// Registers the handlers of every folder listed above on the gateway.
void registerDemoHandlers(testutil::TestGateway &gateway, const DemoData &demo);

} // namespace testgateway
