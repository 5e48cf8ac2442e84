#pragma once

#include "platform/wire/Value.h"
#include "skins/SkinnableCheckBox.h"

namespace controls {

// The app's check box: the toolkit's, with a read-only flag (editable false: taps and keys change nothing and reach
// no listener), a text form of its state ("1" while selected, else "") and members kept for its owners. Its style
// name is "" while enabled and "CheckBoxDisabled" while disabled, set again at each layout pass.
class CheckBox : public skins::SkinnableCheckBox
{
    Q_OBJECT
    // Shadows the button's text: the label is the "label" property.
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)

public:
    explicit CheckBox(QWidget *parent = nullptr);

    QString text() const { return selected() ? QStringLiteral("1") : QString(); }

    bool editable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    QString dataField() const { return m_dataField; }
    void setDataField(const QString &field) { m_dataField = field; }
    platform::Value fieldData() const { return m_fieldData; }
    void setFieldData(const platform::Value &data) { m_fieldData = data; }
    platform::Value intDataProvider() const { return m_intDataProvider; }
    void setIntDataProvider(const platform::Value &list) { m_intDataProvider = list; }
    platform::Value dataProvider() const { return m_intDataProvider; }

    QString styleName() const { return getStyle(QStringLiteral("styleName")).toString(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateStyleName();

    bool m_editable = true;
    QString m_dataField;
    platform::Value m_fieldData = platform::Value::record();
    platform::Value m_intDataProvider = platform::Value::null();
};

} // namespace controls
