#pragma once

#include "platform/wire/Value.h"
#include "skins/SkinnableCheckBox.h"

namespace skins {

// The toolkit's radio button as a host of looks: a check box that a click selects but never unselects, exclusive
// within its group (or, outside a group, among its sibling radio buttons), carrying the value it stands for.
// Without a look it is drawn as the platform draws a radio button.
class SkinnableRadioButton : public SkinnableCheckBox
{
    Q_OBJECT

public:
    explicit SkinnableRadioButton(QWidget *parent = nullptr);

    platform::Value value() const { return m_value; }
    void setValue(const platform::Value &value) { m_value = value; }

protected:
    QStyle::ControlElement plainElement() const override { return QStyle::CE_RadioButton; }
    QStyle::ContentsType plainContents() const override { return QStyle::CT_RadioButton; }

private:
    platform::Value m_value;
};

} // namespace skins
