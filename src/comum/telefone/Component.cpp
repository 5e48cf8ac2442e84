#include "comum/telefone/Component.h"

#include "comum/telefone/Discagem.h"
#include "comum/telefone/PhoneFormatter.h"
#include "controls/Button.h"
#include "controls/TextInput.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace comum::telefone {

using platform::Value;

Component::Component(QWidget *parent)
    : QWidget(parent)
    , m_row(new QWidget(this))
    , m_botao(new controls::Button(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_row->setObjectName(QStringLiteral("hbTelefones"));
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addStretch();
    m_row->hide();
    column->addWidget(m_row);

    m_botao->setObjectName(QStringLiteral("btnTelefonePop"));
    m_botao->setStyle(QStringLiteral("skinClass"), QStringLiteral("ButtonTelefoneSkin"));
    m_botao->setFixedSize(32, 32);
    m_botao->setEnabled(false);
    connect(m_botao, &QAbstractButton::clicked, this, [this] {
        if (m_shown.size() > 0)
            discar(m_shown.at(0).get(textField));
    });
    column->addWidget(m_botao, 0, Qt::AlignLeft);
}

QList<controls::TextInput *> Component::caixas() const
{
    QList<controls::TextInput *> result;
    for (const QPointer<controls::TextInput> &caixa : m_caixas) {
        if (caixa)
            result.append(caixa);
    }
    return result;
}

void Component::pblMostraComponente()
{
    Value primeiros = Value::list();
    if (aTelefones.isList()) {
        for (const Value &telefone : aTelefones.items()) {
            if (primeiros.size() == MaximoTelefones)
                break;
            primeiros.append(telefone);
        }
    }
    setDataProvider(primeiros);
}

void Component::removeCaixas()
{
    for (controls::TextInput *caixa : caixas())
        delete caixa;
    m_caixas.clear();
}

void Component::setDataProvider(const Value &phones)
{
    m_row->hide();
    removeCaixas();
    m_shown = phones.isList() ? phones : Value::list();
    m_botao->setEnabled(m_shown.size() > 0 && !numeroParaDiscar(m_shown.at(0).get(textField)).isEmpty());
    if (m_shown.size() == 0)
        return;
    // Worked out once, from the width the component has now.
    const int visiveis = qMax(0, (width() - 30) / 125);
    auto *row = static_cast<QHBoxLayout *>(m_row->layout());
    PhoneFormatter formatador;
    int posicao = 0;
    for (const Value &telefone : m_shown.items()) {
        auto *caixa = new controls::TextInput(m_row);
        caixa->setEditable(false);
        caixa->setFixedWidth(LarguraCaixa);
        // Room for a mobile number with its area code in the box's width.
        caixa->setStyle(QStringLiteral("paddingLeft"), 3);
        caixa->setStyle(QStringLiteral("paddingRight"), 3);
        caixa->setText(formatador.formatar(telefone.get(textField)));
        caixa->setToolTip(telefone.get(toolTipField).toText());
        caixa->setVisible(posicao < visiveis);
        row->insertWidget(posicao, caixa);
        m_caixas.append(caixa);
        ++posicao;
    }
    m_row->show();
}

void Component::pblLimpaCampos()
{
    oItem = Value::record({{"codigo", 0}, {"tipoCliente", ""}});
    aTelefones = Value::list();
}

void Component::setCurrentState(const QString &state)
{
    if (state.isEmpty() || state == QLatin1String("editando") || state == QLatin1String("browse"))
        m_state = state;
}

QString Component::text() const
{
    QStringList numeros;
    for (const Value &telefone : m_shown.items())
        numeros << telefone.get(textField).toText();
    return numeros.join(QLatin1Char(';'));
}

} // namespace comum::telefone
