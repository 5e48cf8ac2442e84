#include "korvana/historico/Usuarios.h"

#include "korvana/historico/LinhaHistorico.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "controls/Button.h"
#include "platform/shell/ViewNavigator.h"

#include <QBoxLayout>

namespace korvana::historico {

using platform::Value;

Usuarios::Usuarios(QWidget *parent)
    : ListaHistorico({.nomeLista = "listConsulta", .titulo = QStringLiteral("Usuários do Cliente"),
                      .textoAviso = QStringLiteral("Nenhum usuário encontrado.")},
                     LinhaHistorico::usuario(), parent)
{
    controls::Button *fechar = tarefas::tela::botao(QStringLiteral("Fechar"), "btnFechar", "TDrsButtonLabel", this);
    static_cast<QBoxLayout *>(layout())->addWidget(fechar);
    connect(fechar, &QAbstractButton::clicked, this, [this] {
        if (platform::ViewNavigator *nav = navigator())
            nav->popView();
    });
}

std::optional<Usuarios::Pedido> Usuarios::pedido(const Value &dados)
{
    const Value oItem = dados[u"oItem"];
    if (tipoBusca(oItem) == 0)
        return std::nullopt;
    Value campos = camposComuns(ordemCampo, ordemDesc);
    campos.set(QStringLiteral("codempresa"), oItem[u"parametros"][u"codempresa"]);
    campos.set(QStringLiteral("camposgrid"), QStringLiteral("codempresa"));
    primeiraPagina(campos);
    return Pedido{QStringLiteral("clientes"), QStringLiteral("getHistoricoClienteUsuarios"), campos};
}

void Usuarios::tocou(const Value &linha, qsizetype)
{
    abreHistorico(linha);
}

} // namespace korvana::historico
