#include "comum/usuarios/Component.h"

#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "controls/ListSpark.h"
#include "controls/TextInput.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace comum::usuarios {

using platform::Value;

namespace {

constexpr int TextoNenhumCliente = 10102;
enum Acao { Pesquisar = 0, Visualizar = 1, Historico = 2 };

// Present and neither 0 nor "".
bool informado(const Value &valor)
{
    return !valor.isNullish() && !valor.toText().isEmpty() && valor.toText() != u"0";
}

} // namespace

Component::Component(QWidget *parent)
    : QWidget(parent)
    , m_edtCliente(new controls::TextInput(this))
    , m_list(new controls::ListSpark(this))
{
    auto *vExterno = new QVBoxLayout(this);
    vExterno->setObjectName(QStringLiteral("vExterno"));
    vExterno->setContentsMargins(0, 0, 0, 0);
    vExterno->setSpacing(2);
    m_edtCliente->setObjectName(QStringLiteral("edtCliente"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setLabelField(QStringLiteral("label"));
    m_list->setDataProviderArray(Value::list({Value::record({{QStringLiteral("label"), QStringLiteral("Pesquisar")}}),
                                              Value::record({{QStringLiteral("label"), QStringLiteral("Visualizar")}}),
                                              Value::record({{QStringLiteral("label"), QStringLiteral("Histórico")}})}));
    vExterno->addWidget(m_edtCliente);
    vExterno->addWidget(m_list);
    connect(m_edtCliente, &controls::TextInput::textChanged, this, [this] { emit nomeCompletoChanged(); });
    connect(m_list, &controls::ListSpark::itemClicked, this, [this](const Value &, int linha) { acao(linha); });
    // Typing a name starts no search in this client: a found user comes in through setFromItem().
    abreTexto(aceitarDigitacao);
}

QString Component::nomeCompleto() const
{
    return m_edtCliente->text();
}

void Component::setNomeCompleto(const QString &nome)
{
    // The text input's textChanged() tells the listeners when the text really changes.
    m_edtCliente->setText(nome);
}

void Component::abreTexto(bool aberto)
{
    const Qt::FocusPolicy politica = aberto ? Qt::StrongFocus : Qt::NoFocus;
    m_edtCliente->setFocusPolicy(politica);
    if (QLineEdit *display = m_edtCliente->textDisplay())
        display->setFocusPolicy(politica);
    m_edtCliente->setEditable(aberto);
    aplicaEstilo();
}

void Component::aplicaEstilo()
{
    const QString nome = editable && isEnabled() ? QString() : QStringLiteral("TextInputNotEditable");
    m_edtCliente->setStyle(QStringLiteral("styleName"), nome);
}

bool Component::digitavel() const
{
    return m_edtCliente->editable() && m_edtCliente->focusPolicy() != Qt::NoFocus;
}

void Component::limpaCampos()
{
    codCliente = 0;
    codEmpresa = 0;
    codUnidade = 0;
    nomeempresa.clear();
    setNomeCompleto(QString());
    abreTexto(aceitarDigitacao);
}

void Component::setFromItem(const Value &item)
{
    limpaCampos();
    if (informado(item[u"codcliente"]))
        codCliente = item[u"codcliente"].toInt();
    if (informado(item[u"codempresa"]))
        codEmpresa = item[u"codempresa"].toInt();
    if (informado(item[u"codunidade"]))
        codUnidade = item[u"codunidade"].toInt();
    if (!item[u"nomecompleto"].isNullish() && !item[u"nomecompleto"].toText().isEmpty())
        setNomeCompleto(item[u"nomecompleto"].toText());
    if (!item[u"nomeempresa"].isNullish() && !item[u"nomeempresa"].toText().isEmpty())
        nomeempresa = item[u"nomeempresa"].toText();
    const Value inativo = item[u"notenabled"];
    m_ativo = !(inativo.strictEquals(Value(true)) || inativo.toText() == u"1");
    if (codCliente > 0 && !nomeCompleto().isEmpty())
        abreTexto(false);
}

Value Component::item() const
{
    return Value::record({{QStringLiteral("codcliente"), codCliente},
                          {QStringLiteral("codempresa"), codEmpresa},
                          {QStringLiteral("codunidade"), codUnidade},
                          {QStringLiteral("nomecompleto"), nomeCompleto()},
                          {QStringLiteral("nomeempresa"), nomeempresa},
                          {QStringLiteral("notenabled"), !m_ativo}});
}

void Component::setFocus()
{
    m_edtCliente->setFocusLater();
}

void Component::acao(int posicao)
{
    // The list acts when its selected entry changes: the same entry chosen again does nothing.
    if (posicao == m_acao)
        return;
    m_acao = posicao;
    if (posicao == Visualizar)
        emit visualizar();
    else if (posicao == Historico && codCliente == 0)
        MessageDlg::erro(language::lg(TextoNenhumCliente));
}

} // namespace comum::usuarios
