#pragma once

#include "skins/SkinnableComponent.h"

#include <QAbstractButton>

namespace skins {

// The toolkit's push button as a host of looks: its caption is the property "label" (the looks' labels follow
// it), and it reports "disabled" while disabled, "down" while held down, "over" while a pointer rests on it and
// "up" otherwise. The look paints the whole button.
class SkinnableButton : public QAbstractButton, public SkinnableComponent
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit SkinnableButton(QWidget *parent = nullptr);

    using QWidget::setStyle;
    using SkinnableComponent::setStyle;

    QString label() const { return text(); }
    void setLabel(const QString &label);

    // The toolkit state of the button: "up", "over", "down" or "disabled".
    QString buttonState() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void labelChanged(const QString &label);

protected:
    QString skinState() const override { return buttonState(); }

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // Dragged off and back on, or let go away from it, a held button says so to no listener: the look hears here.
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace skins
