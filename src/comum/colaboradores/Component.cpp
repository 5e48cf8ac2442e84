/*
 * Shows one co-worker in a read-only text input and opens a details panel below it on request.
 * setColaborador() empties the field, asks the server, and lets the reply fill both oItem and the
 * text. codusuario() and the details panel work from oItem, not from the text, so setText() alone
 * does not change which co-worker is chosen. A request number ties each reply to the call that
 * asked for it.
 */
#include "comum/colaboradores/Component.h"

#include "comum/AMF.h"
#include "comum/Dono.h"
#include "comum/colaboradores/Detalhes.h"
#include "controls/Button.h"
#include "controls/TextInput.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace comum::colaboradores {

using platform::Value;

Component::Component(QWidget *parent)
    : QWidget(parent)
    , m_texto(new controls::TextInput(this))
    , m_pesquisa(new controls::Button(this))
    , m_informacao(new controls::Button(this))
    , m_popDetalhes(new QWidget(this))
    , m_detalhes(new Detalhes(m_popDetalhes))
{
    m_texto->setObjectName(QStringLiteral("edtColaborador"));
    m_pesquisa->setObjectName(QStringLiteral("btnPesquisa"));
    m_informacao->setObjectName(QStringLiteral("btnInformacao"));
    m_popDetalhes->setObjectName(QStringLiteral("popDetalhes"));
    m_detalhes->setObjectName(QStringLiteral("popColaborador"));
    m_texto->setEditable(false);
    m_pesquisa->setLabel(QStringLiteral("\u2026"));
    m_informacao->setLabel(QStringLiteral("i"));
    // The field offers no search of its own: a co-worker comes from its owner (setColaborador).
    m_pesquisa->setEnabled(false);
    m_pesquisa->setFixedWidth(32);
    m_informacao->setFixedWidth(32);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto *linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(m_texto, 1);
    linha->addWidget(m_pesquisa);
    linha->addWidget(m_informacao);
    coluna->addLayout(linha);
    auto *caixa = new QVBoxLayout(m_popDetalhes);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->addWidget(m_detalhes);
    coluna->addWidget(m_popDetalhes);
    // The panel starts hidden, and mostraDetalhes() is what opens it.
    m_popDetalhes->setVisible(false);

    connect(m_informacao, &controls::Button::clicked, this, &Component::mostraDetalhes);
}

Component::~Component() = default;

void Component::setShowInformacao(bool mostra)
{
    m_informacao->setVisible(mostra);
}

void Component::setEditable(bool editable)
{
    m_editable = editable;
}

void Component::pblLimpaCampos()
{
    m_texto->setText(QString());
    oItem = Value::null();
}

void Component::setFocus()
{
    m_texto->setFocusLater();
}

QString Component::text() const
{
    return m_texto->text();
}

void Component::setText(const QString &text)
{
    m_texto->setText(text);
}

void Component::setPrompt(const QString &prompt)
{
    m_texto->setPrompt(prompt);
}

qint64 Component::codusuario() const
{
    return oItem.isRecord() ? oItem[u"codusuario"].toInt() : -1;
}

void Component::setColaborador(qint64 codigo)
{
    // The number rises before the code is checked, so a call with 0 also outdates a request under
    // way. After calls for 12 and then 40, the reply to 12 carries 1, finds 2 in m_pedido and is
    // dropped.
    const quint64 pedido = ++m_pedido;
    pblLimpaCampos();
    if (codigo <= 0)
        return;
    // The lookup runs quietly: the wait, busy-cursor and progress options are all turned off for
    // it.
    AMF::Opcoes opcoes;
    opcoes.showWait = false;
    opcoes.showCursorBusy = false;
    opcoes.showProgress = false;
    // The reply comes later, when the field may be destroyed. The guarded pointer turns null then,
    // and it is tested before anything else of the field is touched.
    QPointer<Component> campo(this);
    AMF::send(
        this, QStringLiteral("cadastro"), QStringLiteral("getColaborador"),
        [campo, pedido](const Value &data) {
            if (!campo || !donoVivo(campo) || pedido != campo->m_pedido)
                return;
            // A reply that is no record, or one marked `vazio`, leaves the field as empty as
            // pblLimpaCampos() made it.
            if (!data.isRecord() || data[u"vazio"].looseEquals(Value(true)))
                return;
            campo->oItem = data;
            campo->setText(data[u"apelido"].toText());
            campo->setPrompt(QStringLiteral(""));
        },
        Value::record({{QStringLiteral("codusuariofiltro"), codigo}}), opcoes);
}

void Component::mostraDetalhes()
{
    m_popDetalhes->setVisible(true);
    // The panel reads its oItem inside lclCarregaDetalhes(), so the record must be handed over
    // first. Without a co-worker an empty record goes in, which makes the panel clear its texts
    // and ask nothing.
    m_detalhes->oItem = oItem.isRecord() ? oItem : Value::record();
    m_detalhes->lclCarregaDetalhes();
}

} // namespace comum::colaboradores
