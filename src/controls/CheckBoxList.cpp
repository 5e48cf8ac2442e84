#include "controls/CheckBoxList.h"

#include "comum/ArrayUtil.h"
#include "comum/UI.h"
#include "controls/CheckBox.h"
#include "controls/Controls.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace controls {

using platform::Value;

namespace {
constexpr int Gap = 6;
}

CheckBoxList::CheckBoxList(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(Gap);
    m_layout->setAlignment(Qt::AlignTop);
    applyModeLook();
}

void CheckBoxList::setDataProvider(const Value &records)
{
    m_records = records.isList() ? comum::ArrayUtil::copyArray(records) : Value::list();
    locRemoveItems();
    if (m_browser)
        return;
    m_layout->setSpacing(Gap);
    for (const Value &record : m_records.items()) {
        auto *box = new CheckBox(this);
        box->setSkinClass(QStringLiteral("checkboxSkin"));
        box->setLabel(record.get(m_labelField).toText());
        box->setObjectName(record.get(m_dataField).toText());
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_layout->addWidget(box);
        m_boxes.append(box);
    }
}

void CheckBoxList::locRemoveItems()
{
    m_boxes.clear();
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

QList<CheckBox *> CheckBoxList::checkBoxes() const
{
    QList<CheckBox *> boxes;
    for (const QPointer<CheckBox> &box : m_boxes) {
        if (box)
            boxes.append(box);
    }
    return boxes;
}

void CheckBoxList::setBrowser(bool browser)
{
    m_browser = browser;
    applyModeLook();
}

void CheckBoxList::applyModeLook()
{
    // Inside the inset border in browse mode.
    const int margin = m_browser ? 2 : 0;
    m_layout->setContentsMargins(margin, margin, margin, margin);
    update();
}

void CheckBoxList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_browser) {
        painter.fillRect(rect(), QColor(0xFF, 0xFF, 0xFF));
        return;
    }
    painter.fillRect(rect(), QColor::fromRgb(QRgb(comum::UI::backgroundDisabledColor)));
    // An inset border of one unit: shadow above and left, light below and right.
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(0x99, 0x99, 0x99));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(QColor(0xFF, 0xFF, 0xFF));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
}

Value CheckBoxList::selectedItems() const
{
    if (m_browser)
        return Value::null();
    Value chosen = Value::list();
    const auto &records = m_records.items();
    for (qsizetype i = 0; i < m_boxes.size() && i < qsizetype(records.size()); ++i) {
        if (m_boxes.at(i) && m_boxes.at(i)->selected())
            chosen.append(records.at(size_t(i)));
    }
    return chosen.size() > 0 ? chosen : Value::null();
}

void CheckBoxList::setSelectedItems(const Value &records)
{
    if (m_browser)
        locRemoveItems();
    else
        selectAll(false);
    if (!records.isList())
        return;
    for (const Value &given : records.items()) {
        const Value key = given.get(m_dataField);
        if (!m_browser) {
            const QString name = key.toText();
            for (CheckBox *box : checkBoxes()) {
                if (box->objectName() == name) {
                    box->setSelected(true);
                    break;
                }
            }
            continue;
        }
        QString text;
        for (const Value &record : m_records.items()) {
            if (record.get(m_dataField).looseEquals(key))
                text = record.get(m_labelField).toText();
        }
        auto *label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        m_layout->addWidget(label);
        m_layout->setSpacing(0);
    }
}

Value CheckBoxList::values() const
{
    const Value chosen = selectedItems();
    if (!chosen.isList())
        return Value::null();
    QStringList parts;
    for (const Value &record : chosen.items())
        parts << record.get(m_dataField).toText();
    return parts.join(QLatin1Char(';'));
}

void CheckBoxList::setValues(const Value &text)
{
    Value records = Value::list();
    const QString joined = text.toText();
    if (!joined.isEmpty()) {
        for (const QString &part : joined.split(QLatin1Char(';')))
            records.append(Value::record({{m_dataField, part}}));
    }
    setSelectedItems(records);
}

QString CheckBoxList::sResultado() const
{
    const Value chosen = selectedItems();
    if (!chosen.isList())
        return QString();
    QStringList parts;
    for (const Value &record : chosen.items())
        parts << record.get("data").toText();
    return parts.join(QLatin1Char(';'));
}

void CheckBoxList::setEditable(bool editable)
{
    for (CheckBox *box : checkBoxes())
        box->setEnabled(editable);
}

void CheckBoxList::selectAll(bool flag)
{
    if (m_browser)
        return;
    for (CheckBox *box : checkBoxes())
        box->setSelected(flag);
}

} // namespace controls
