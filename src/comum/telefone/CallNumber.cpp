#include "comum/telefone/CallNumber.h"

#include "comum/language.h"
#include "comum/telefone/Component.h"
#include "comum/telefone/Discagem.h"
#include "controls/Button.h"
#include "platform/shell/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace comum::telefone {

using platform::Value;

namespace {
constexpr int RamalNaoCadastrado = 5832;

QLabel *rotulo(const QString &name, bool bold)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(platform::Fonts::font(14, bold));
    return label;
}
} // namespace

CallNumber::CallNumber(QWidget *parent)
    : QWidget(parent)
    , m_caption(rotulo(QStringLiteral("caption"), true))
    , m_ramal(rotulo(QStringLiteral("lblRamal"), false))
    , m_telefones(new Component)
    , m_chamar(new controls::Button)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_caption);
    auto *ramal = new QHBoxLayout;
    ramal->setSpacing(8);
    ramal->addWidget(m_ramal, 1);
    m_chamar->setObjectName(QStringLiteral("btnChamar"));
    m_chamar->setStyle(QStringLiteral("skinClass"), QStringLiteral("ButtonTelefoneSkin"));
    m_chamar->setFixedSize(32, 32);
    m_chamar->setEnabled(false);
    connect(m_chamar, &QAbstractButton::clicked, this, &CallNumber::pblCall);
    ramal->addWidget(m_chamar);
    column->addLayout(ramal);
    m_telefones->setObjectName(QStringLiteral("ctTelefones"));
    // The panel's own call button dials; the phones need no second one.
    m_telefones->btnTelefonePop()->hide();
    column->addWidget(m_telefones);
}

void CallNumber::pblMostraComponente()
{
    Value registro = oItem;
    const Value apelido = registro.get("apelido");
    m_caption->setText(apelido.toText().isEmpty() ? registro.get("nome").toText() : apelido.toText());
    const Value ramal = registro.get("drsramal");
    m_ramal->setText(!ramal.isNullish() && !ramal.toText().isEmpty() ? ramal.toText()
                                                                     : language::lg(RamalNaoCadastrado));

    m_telefones->oItem = registro;
    if (registro.get("tipoCliente").toText() == QLatin1String("U"))
        registro.set(QStringLiteral("codigo"), registro.get("codusuario"));
    const Value telefones = registro.get("telefone");
    m_telefones->aTelefones = telefones.isList() ? telefones : Value::null();
    m_telefones->pblMostraComponente();
    const Value shown = m_telefones->dataProvider();
    m_chamar->setEnabled(shown.size() > 0 && !numeroParaDiscar(shown.at(0).get(m_telefones->textField)).isEmpty());
}

bool CallNumber::pblCall()
{
    const Value shown = m_telefones->dataProvider();
    return shown.size() > 0 && discar(shown.at(0).get(m_telefones->textField));
}

} // namespace comum::telefone
