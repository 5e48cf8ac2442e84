#pragma once

// Helpers of the socket transport's tests.

#include "korvana/comunicador/ChatSocket.h"
#include "platform/wire/Value.h"

namespace chatteste {

constexpr qint64 Relogio = 1798277561000;
// The company key that the test chat server accepts, and a profile whose company has it.
inline const QString Chave = QStringLiteral("k3y-of-acme");
inline const char *const Perfil = R"({"codusuario":"12","nome":"Ana","sobrenome":"Souza","codgrupoamigos":3,
  "nomegrupo":"Suporte","drsramal":"201","iphost":"10.0.0.5",
  "modulos":{"modulos":4,"hash":"k3y-of-acme"},"inf_chat":{"config":{"tipoqtdcli_filaautomatica":"2"}},
  "colaboradores":[{"codusuario":57,"modulosnegados":0},{"codusuario":60}]})";

// The transport's waits, scaled down.
inline korvana::comunicador::ChatSocket::Tempos rapidos()
{
    korvana::comunicador::ChatSocket::Tempos t;
    t.conexao = 300;
    t.sinalizarConectado = 250;
    t.obterObjetos = 200;
    t.reenvio = 60;
    t.fila = 30;
    t.reconexao = 400;
    t.desconexao = 60;
    return t;
}

// A chat object of one kind.
inline platform::Value marca(const char *kind)
{
    return platform::Value::record({{QString::fromLatin1(kind), true}});
}

} // namespace chatteste
