#include "controls/RadioButtonGroupBox.h"

#include "comum/UI.h"
#include "controls/Controls.h"
#include "skins/SkinnableRadioButton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPainter>

namespace controls {

using platform::Value;

RadioButtonGroupBox::RadioButtonGroupBox(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
    , m_group(new QButtonGroup(this))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(6);
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_group->setExclusive(true);
}

void RadioButtonGroupBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_built)
        pblMontarLista();
}

QList<skins::SkinnableRadioButton *> RadioButtonGroupBox::buttons() const
{
    QList<skins::SkinnableRadioButton *> result;
    for (QAbstractButton *button : m_group->buttons())
        result.append(static_cast<skins::SkinnableRadioButton *>(button));
    return result;
}

void RadioButtonGroupBox::pblMontarLista()
{
    m_built = true;
    for (QAbstractButton *button : m_group->buttons()) {
        m_group->removeButton(button);
        delete button;
    }
    if (m_records.isList()) {
        for (const Value &record : m_records.items()) {
            auto *button = new skins::SkinnableRadioButton(this);
            button->setLabel(record.get(m_labelField).toText());
            button->setValue(record.get(m_dataField));
            m_group->addButton(button);
            m_layout->addWidget(button);
        }
    }
    selectRemembered();
}

void RadioButtonGroupBox::setHorizontalLayout()
{
    m_layout->setDirection(QBoxLayout::LeftToRight);
}

void RadioButtonGroupBox::selectRemembered()
{
    QAbstractButton *match = nullptr;
    if (!m_remembered.isNullish()) {
        for (skins::SkinnableRadioButton *button : buttons()) {
            if (button->value().looseEquals(m_remembered)) {
                match = button;
                break;
            }
        }
    }
    if (match) {
        match->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; let go of it to show none.
    m_group->setExclusive(false);
    for (QAbstractButton *button : m_group->buttons())
        button->setChecked(false);
    m_group->setExclusive(true);
}

void RadioButtonGroupBox::setSelectedValue(const Value &value)
{
    m_remembered = value;
    selectRemembered();
}

Value RadioButtonGroupBox::selectedValue() const
{
    if (const auto *button = static_cast<const skins::SkinnableRadioButton *>(m_group->checkedButton())) {
        const Value value = button->value();
        if (!value.isNullish() && !value.looseEquals(Value(0)))
            return value;
    }
    return m_remembered;
}

void RadioButtonGroupBox::setEditable(bool editable)
{
    m_editable = editable;
    setEnabled(editable);
    update();
}

void RadioButtonGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(),
                     m_editable ? QColor(0xFF, 0xFF, 0xFF) : QColor::fromRgb(QRgb(comum::UI::backgroundDisabledColor)));
}

} // namespace controls
