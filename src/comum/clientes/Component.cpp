#include "comum/clientes/Component.h"

#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/TextInput.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

#include <QHBoxLayout>

namespace comum::clientes {

using platform::Value;

namespace {
constexpr int TextoFiltroEmpresas = 69;
constexpr int TextoNenhumUsuario = 10060;
} // namespace

Component::Component(QWidget *parent)
    : QWidget(parent)
    , m_vExterno(new QWidget(this))
    , m_edtEmpresa(new controls::TextInput(m_vExterno))
    , m_btnBuscar(new controls::Button(m_vExterno))
    , m_btnVisualizar(new controls::Button(m_vExterno))
    , m_btnHistorico(new controls::Button(m_vExterno))
{
    m_vExterno->setObjectName(QStringLiteral("vExterno"));
    m_edtEmpresa->setObjectName(QStringLiteral("edtEmpresa"));
    m_btnBuscar->setObjectName(QStringLiteral("btnBuscar"));
    m_btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    m_btnHistorico->setObjectName(QStringLiteral("btnHistorico"));
    m_btnBuscar->setLabel(QStringLiteral("..."));
    m_btnVisualizar->setLabel(QStringLiteral("Ver"));
    m_btnHistorico->setLabel(QStringLiteral("Histórico"));

    auto *fora = new QHBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(m_vExterno);
    auto *linha = new QHBoxLayout(m_vExterno);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(4);
    linha->addWidget(m_edtEmpresa, 1);
    linha->addWidget(m_btnBuscar);
    linha->addWidget(m_btnVisualizar);
    linha->addWidget(m_btnHistorico);

    connect(m_btnBuscar, &QAbstractButton::clicked, this, &Component::buscar);
    connect(m_btnVisualizar, &QAbstractButton::clicked, this, &Component::visualizar);
    connect(m_btnHistorico, &QAbstractButton::clicked, this, &Component::historico);
    aplicaAjustes();
}

void Component::showEvent(QShowEvent *event)
{
    aplicaAjustes();
    QWidget::showEvent(event);
}

void Component::aplicaAjustes()
{
    m_btnVisualizar->setVisible(mostrarVisualizar);
    m_btnHistorico->setVisible(mostrarHistorico);
    m_btnVisualizar->setToolTip(toolTipVisualizar);
    m_btnHistorico->setToolTip(toolTipHistorico);
    m_edtEmpresa->setEditable(editable);
    m_btnBuscar->setEnabled(editable);
}

QString Component::nomeEmpresa() const
{
    return m_edtEmpresa->text();
}

void Component::setNomeEmpresa(const QString &nome)
{
    m_edtEmpresa->setText(nome);
}

void Component::limpaCampos()
{
    m_codEmpresa = 0;
    setNomeEmpresa(QString());
}

void Component::setFromItem(const Value &item)
{
    limpaCampos();
    const Value codigo = item[u"codempresa"];
    if (codigo.truthy() && codigo.toInt() != 0)
        m_codEmpresa = codigo.toInt();
    const QString nome = item[u"nomeempresa"].isNullish() ? QString() : item[u"nomeempresa"].toText();
    if (!nome.isEmpty())
        setNomeEmpresa(nome);
}

void Component::setFromUsuario(qint64 codEmpresa, const QString &nomeempresa)
{
    m_codEmpresa = codEmpresa;
    setNomeEmpresa(nomeempresa);
}

Value Component::item() const
{
    return Value::record({{QStringLiteral("codempresa"), m_codEmpresa}, {QStringLiteral("nomeempresa"), nomeEmpresa()}});
}

void Component::setFocus()
{
    m_edtEmpresa->setFocusLater();
}

Value Component::dadosBusca() const
{
    return Value::record({{QStringLiteral("formulario"), QStringLiteral("empresas")},
                          {QStringLiteral("currentState"), QStringLiteral("selecionar")},
                          {QStringLiteral("mostrarLimpar"), mostrarLimpar},
                          {QStringLiteral("title"), language::lg(TextoFiltroEmpresas)}});
}

void Component::buscar()
{
    // The form screen in pick mode; the company picked there comes back through setFromItem().
    const platform::NavigatorApplication *app = platform::NavigatorApplication::current();
    if (app && app->navigator())
        static_cast<void>(app->navigator()->pushView(QStringLiteral("FormularioPopView"), dadosBusca()));
}

void Component::historico()
{
    if (m_codEmpresa == 0)
        MessageDlg::erro(language::lg(TextoNenhumUsuario));
}

} // namespace comum::clientes
