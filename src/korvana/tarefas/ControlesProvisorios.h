#pragma once

// The check box and the date input that the project screens need, in the small form they need them, until the
// app's own controls of that kind are there; swapping them touches this file and the includes of its users only.

#include "controls/TextInput.h"
#include "platform/wire/Value.h"

#include <QCheckBox>

namespace korvana::tarefas {

// A check box in the app's font and text colour.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(const QString &label, QWidget *parent = nullptr);
};

// A date input: the app's text field holding a date in the catalogue's pattern (text 63).
class DateInput : public controls::TextInput
{
    Q_OBJECT

public:
    explicit DateInput(QWidget *parent = nullptr);

    // Unix seconds, shown in the profile's zone; 0 empties the field.
    void setValue(const platform::Value &segundos);
};

} // namespace korvana::tarefas
