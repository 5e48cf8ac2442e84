#include "korvana/historico/UsuariosPop.h"

#include "korvana/historico/LinhaHistorico.h"

namespace korvana::historico {

using platform::Value;

UsuariosPop::UsuariosPop(QWidget *parent)
    : ListaHistorico({.nomeLista = "listConsulta", .titulo = QStringLiteral("Usuários do Cliente"),
                      .textoAviso = QStringLiteral("Nenhum usuário encontrado.")},
                     LinhaHistorico::usuario(), parent)
{
}

std::optional<UsuariosPop::Pedido> UsuariosPop::pedido(const Value &dados)
{
    codempresa = dados[u"codempresa"].toInt();
    nomeempresa = dados[u"nomeempresa"].toText();
    if (dados[u"title"].isText())
        setTitle(dados[u"title"].toText());
    // The server answers the rows themselves, or {vazio: true}.
    return Pedido{QStringLiteral("clientes"), QStringLiteral("getClientes"),
                  Value::record({{QStringLiteral("codempresa"), codempresa}}), QString()};
}

void UsuariosPop::tocou(const Value &linha, qsizetype)
{
    abreHistorico(linha);
}

} // namespace korvana::historico
