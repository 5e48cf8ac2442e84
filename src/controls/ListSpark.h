#pragma once

#include "platform/shell/RecordList.h"
#include "skins/SkinnableComponent.h"

namespace controls {

// The app's plain list: the rows of a list of entries, each showing its labelField (or a renderer of the caller's),
// with the app's focus border (0x51ABD5 while it holds the focus, else the style "borderColor", 0xAAAAAA).
class ListSpark : public platform::RecordList, public skins::SkinnableComponent
{
    Q_OBJECT
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField)

public:
    explicit ListSpark(QWidget *parent = nullptr);

    using QWidget::setStyle;
    using SkinnableComponent::setStyle;

    QString labelField() const;
    void setLabelField(const QString &field);

    // The entries: set, a list shown anew; read, the entries, or null when there are none.
    void setDataProviderArray(const platform::Value &entries);
    platform::Value dataProviderArray() const;
    // The list given when it is one, else null.
    platform::Value dataProviderArrayCollection() const;

    void setFocusLater();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void styleChanged(const QString &name) override;
};

} // namespace controls
