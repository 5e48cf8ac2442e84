#pragma once

#include "skins/SkinnableButton.h"

#include <QPointer>
#include <QStyle>

#include <functional>

class QStyleOptionButton;

namespace skins {

// The toolkit's check box as a host of looks: a button that a click selects and unselects. It reports the button
// states ("up", "over", "down", "disabled") with "AndSelected" appended while selected, and change() when a click by
// the user changed it. Without a look it is drawn as the platform draws a check box.
class SkinnableCheckBox : public SkinnableButton
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    explicit SkinnableCheckBox(QWidget *parent = nullptr);

    bool selected() const { return isChecked(); }
    void setSelected(bool selected) { setChecked(selected); }

    // The look state: the button state, with "AndSelected" while selected.
    QString lookState() const;

    // A look that decides what a click does (the three-state look) takes the click over while `owner` lives: the
    // click then runs `handler` in place of the selection flip, raises no change of the host's own and goes no
    // further (clicked() is not emitted).
    void setClickHandler(const QObject *owner, std::function<void()> handler);
    bool clickTakenOver() const { return m_handlerOwner && m_clickHandler; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void selectedChanged(bool selected);
    // A click by the user changed the box (or a look that takes clicks over says it did).
    void change();

protected:
    QString skinState() const override { return lookState(); }
    void nextCheckState() override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The platform drawing used while the box wears no look.
    virtual QStyle::ControlElement plainElement() const { return QStyle::CE_CheckBox; }
    virtual QStyle::ContentsType plainContents() const { return QStyle::CT_CheckBox; }
    void plainOption(QStyleOptionButton *option) const;

private:
    // Ends a press that a look has taken over: the box comes up, and the handler runs when the press ends on it.
    void endTakenPress(bool onTheBox);

    QPointer<const QObject> m_handlerOwner;
    std::function<void()> m_clickHandler;
};

} // namespace skins
