#include "comum/formularios/SeletorProvisorio.h"

#include <QHBoxLayout>
#include <QLabel>

namespace comum::formularios {

SeletorProvisorio::SeletorProvisorio(QWidget *parent)
    : QWidget(parent)
    , m_texto(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_texto->setTextFormat(Qt::PlainText);
    m_texto->setMinimumHeight(22);
    m_texto->setStyleSheet(QStringLiteral("QLabel { background: #F0F0F0; border: 1px solid #AAAAAA; padding: 2px; }"));
    layout->addWidget(m_texto);
    mostra();
}

void SeletorProvisorio::setCodigo(const platform::Value &codigo)
{
    m_codigo = codigo.isNullish() || codigo.toText().isEmpty() ? platform::Value(-1) : codigo;
    mostra();
}

void SeletorProvisorio::setNome(const QString &nome)
{
    m_nome = nome;
    mostra();
}

QString SeletorProvisorio::text() const
{
    if (!m_nome.isEmpty())
        return m_nome;
    return m_codigo.toNumber() == -1 ? QString() : m_codigo.toText();
}

QString SeletorProvisorio::textValido() const
{
    return m_codigo.toNumber() == -1 ? QString() : text();
}

void SeletorProvisorio::setEditable(bool editable)
{
    m_editable = editable;
    m_texto->setEnabled(editable);
}

void SeletorProvisorio::pblLimpaCampos()
{
    m_codigo = platform::Value(-1);
    m_nome.clear();
    atributos = platform::Value::null();
    mostra();
}

void SeletorProvisorio::mostra()
{
    m_texto->setText(text());
}

} // namespace comum::formularios
