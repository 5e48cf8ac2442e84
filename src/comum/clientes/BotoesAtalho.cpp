#include "comum/clientes/BotoesAtalho.h"

#include "comum/Utils.h"
#include "comum/clientes/Atalho.h"
#include "comum/horas/Hora.h"
#include "comum/language.h"
#include "controls/Button.h"

#include <QVBoxLayout>

namespace comum::clientes {

using platform::Value;

BotoesAtalho::BotoesAtalho(QWidget *parent)
    : QWidget(parent)
    , btnUsuarios(atalho::botao(language::lg(1668), "btnUsuarios", this))
    , btnHistorico(atalho::botao(QStringLiteral("Histórico"), "btnHistorico", this))
    , btnHora(atalho::botao(language::lg(90), "btnHora", this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(btnUsuarios);
    layout->addWidget(btnHistorico);
    layout->addWidget(btnHora);

    connect(btnUsuarios, &QAbstractButton::clicked, this,
            [this] { atalho::abre(QStringLiteral("UsuariosPop"), dadosUsuarios()); });
    connect(btnHistorico, &QAbstractButton::clicked, this,
            [this] { atalho::abre(QStringLiteral("HistoricoView"), dadosHistorico()); });
    connect(btnHora, &QAbstractButton::clicked, this, [this] {
        horas::Hora::mostrarPop(QStringLiteral("f:1"), oItem[u"dadoscustom"][u"codempresa"], oItem,
                                Utils::CodUsuarioLogado());
    });
}

Value BotoesAtalho::dadosUsuarios() const
{
    const Value dados = oItem[u"dadoscustom"];
    const Value nome = dados[u"nomeempresa"];
    return Value::record({{QStringLiteral("codempresa"), dados[u"codempresa"]},
                          {QStringLiteral("nomeempresa"), nome},
                          {QStringLiteral("title"), language::lg(1668) + u'-' + (nome.isNullish() ? QString() : nome.toText())}});
}

Value BotoesAtalho::dadosHistorico()
{
    // The hub names its customer by nomecompleto: for a company, its name.
    if (oItem.isRecord())
        oItem.set(QStringLiteral("nomecompleto"), oItem[u"dadoscustom"][u"nomeempresa"]);
    return Value::record({{QStringLiteral("tipoBusca"), 5}, {QStringLiteral("oItem"), oItem}});
}

} // namespace comum::clientes
