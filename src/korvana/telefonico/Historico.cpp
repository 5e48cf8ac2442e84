#include "korvana/telefonico/Historico.h"

#include "korvana/historico/LinhaHistorico.h"

namespace korvana::telefonico {

using historico::LinhaHistorico;
using platform::Value;

Historico::Historico(QWidget *parent)
    : ListaHistorico({.titulo = QStringLiteral("Histórico de Ligações")},
                     new LinhaHistorico({QStringLiteral("telefone"), QStringLiteral("nomecompleto")},
                                        {{QStringLiteral("Início"), QStringLiteral("horainicio"), true},
                                         {QStringLiteral("Duração"), QStringLiteral("duracao")},
                                         {QStringLiteral("Atendente"), QStringLiteral("apelido")},
                                         {QStringLiteral("Assunto"), QStringLiteral("assunto")}}),
                     parent)
{
}

std::optional<Historico::Pedido> Historico::pedido(const Value &dados)
{
    const Value oItem = dados[u"oItem"];
    const Value parametros = oItem[u"parametros"];
    // The calls ask for every column and for all their rows at once.
    Value campos = camposComuns(ordemCampo, ordemDesc);
    campos.set(QStringLiteral("camposgrid"), QStringLiteral("*"));
    switch (tipoBusca(oItem)) {
    case 1:
        campos.set(QStringLiteral("codcliente"), parametros[u"codcliente"]);
        return Pedido{QStringLiteral("clientes"), QStringLiteral("getHistoricoUsuarioTelefonico"), campos};
    case 5:
        campos.set(QStringLiteral("codempresa"), parametros[u"codempresa"]);
        return Pedido{QStringLiteral("clientes"), QStringLiteral("getHistoricoClienteTelefonico"), campos};
    default:
        return std::nullopt;
    }
}

} // namespace korvana::telefonico
