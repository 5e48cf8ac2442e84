#include "controls/Pesquisa.h"

#include "controls/Button.h"
#include "controls/TextInput.h"
#include "platform/shell/Fonts.h"

#include <QHBoxLayout>

namespace controls {

Pesquisa::Pesquisa(QWidget *parent)
    : QWidget(parent)
    , m_edtSearch(new TextInput(this))
    , m_btnSearch(new Button(this))
    , m_lblOcorrencias(new QLabel(this))
{
    m_edtSearch->setObjectName(QStringLiteral("edtSearch"));
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_btnSearch->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButtonLupa"));
    m_btnSearch->setFixedSize(32, 30);
    m_lblOcorrencias->setObjectName(QStringLiteral("lblOcorrencias"));
    m_lblOcorrencias->setTextFormat(Qt::PlainText);
    m_lblOcorrencias->setFont(platform::Fonts::font(12));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(m_edtSearch, 1);
    row->addWidget(m_btnSearch);
    row->addWidget(m_lblOcorrencias);
    connect(m_edtSearch, &TextInput::enter, this, &Pesquisa::pesquisar);
    connect(m_btnSearch, &QAbstractButton::clicked, this, &Pesquisa::pesquisar);
}

QString Pesquisa::text() const
{
    return m_edtSearch->text();
}

void Pesquisa::setText(const QString &text)
{
    m_edtSearch->setText(text);
    m_lblOcorrencias->clear();
}

QString Pesquisa::textlabel() const
{
    return m_lblOcorrencias->text();
}

void Pesquisa::setTextlabel(const QString &text)
{
    m_lblOcorrencias->setText(text);
}

} // namespace controls
