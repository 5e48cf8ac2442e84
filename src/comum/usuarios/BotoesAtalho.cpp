#include "comum/usuarios/BotoesAtalho.h"

#include "comum/AMF.h"
#include "comum/clientes/Atalho.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "controls/Button.h"

#include <QVBoxLayout>

namespace comum::usuarios {

using platform::Value;

namespace {

// The system's unnamed company is for the system's own use and is not opened.
constexpr int TextoEmpresaDoSistema = 1498;
constexpr int TextoVisualizando = 336;

bool vazio(const Value &v)
{
    return !v.isRecord() || v[u"vazio"].truthy();
}

} // namespace

BotoesAtalho::BotoesAtalho(QWidget *parent)
    : QWidget(parent)
    , btnCliente(clientes::atalho::botao(QStringLiteral("Cliente"), "btnCliente", this))
    , btnHistorico(clientes::atalho::botao(QStringLiteral("Histórico"), "btnHistorico", this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(btnCliente);
    layout->addWidget(btnHistorico);

    connect(btnCliente, &QAbstractButton::clicked, this, &BotoesAtalho::abreEmpresa);
    connect(btnHistorico, &QAbstractButton::clicked, this, [this] {
        clientes::atalho::abre(QStringLiteral("HistoricoView"),
             Value::record({{QStringLiteral("tipoBusca"), 1}, {QStringLiteral("oItem"), oItem}}));
    });
}

void BotoesAtalho::abreEmpresa()
{
    if (oItem[u"codempresa"].toInt() == 0) {
        MessageDlg::atencao(language::lg(TextoEmpresaDoSistema));
        return;
    }
    AMF::send(
        this, QStringLiteral("formularios"), QStringLiteral("getResultados"),
        [this](const Value &registro) {
            if (vazio(registro) || vazio(registro[u"dadoscustom"]))
                return;
            clientes::atalho::abre(QStringLiteral("FormularioPopView"),
                 Value::record({{QStringLiteral("formulario"), QStringLiteral("empresas")},
                                {QStringLiteral("oItem"), registro},
                                {QStringLiteral("currentState"), QStringLiteral("browse")},
                                {QStringLiteral("title"), language::lg(TextoVisualizando)}}));
        },
        Value::record({{QStringLiteral("formulario"), QStringLiteral("empresas")},
                       {QStringLiteral("valorchave"), oItem[u"codempresa"]}}));
}

} // namespace comum::usuarios
