#pragma once

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMargins>
#include <QPlainTextEdit>
#include <QPointer>

namespace controls {

// The app's multi-line text field (plain text only). It can show a prompt in a grey label over the empty area and a
// 16 x 16 icon at its left or right edge; the prompt label, the icon and the row that holds them over the text are
// made the first time they are needed, when the area is first shown or textPrompt or icon is set, and kept.
// iconLeft and iconRight take effect at that next redraw only. The prompt hides while the area has the focus and
// shows again while it is empty.
//
// Not editable, it wears the style name "TextAreaNotEditable" (the grey ground of read-only fields).
class TextArea : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY valueCommit)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(QString styleName READ styleName)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString NOTIFY errorStringChanged)
    Q_PROPERTY(QString textPrompt READ textPrompt WRITE setTextPrompt)
    Q_PROPERTY(bool iconLeft READ iconLeft WRITE setIconLeft)
    Q_PROPERTY(bool iconRight READ iconRight WRITE setIconRight)

public:
    explicit TextArea(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text);
    bool editable() const { return !isReadOnly(); }
    void setEditable(bool editable);
    QString styleName() const { return m_styleName; }
    QString errorString() const { return m_errorString; }
    void setErrorString(const QString &text);

    QString textPrompt() const { return m_textPrompt; }
    void setTextPrompt(const QString &text);
    // The icon's picture; the app's default icon while none is given.
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon);
    bool iconLeft() const { return m_iconLeft; }
    void setIconLeft(bool left) { m_iconLeft = left; }
    bool iconRight() const { return m_iconRight; }
    void setIconRight(bool right) { m_iconRight = right; }

    // The area's inner margins, between its border and its text (the icon adds its width to them).
    QMargins innerMargins() const { return m_margins; }

    // The overlay's parts, null until made.
    QLabel *promptLabel() const { return m_promptLabel; }
    QLabel *iconImage() const { return m_iconImage; }

signals:
    // A user's edit.
    void change();
    // Any change of the text.
    void valueCommit();
    void errorStringChanged(const QString &text);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void redrawOverlay();
    void applyMargins();
    void showPrompt();

    QString m_styleName;
    QString m_errorString;
    QString m_textPrompt;
    QIcon m_icon;
    bool m_iconLeft = false;
    bool m_iconRight = false;
    bool m_created = false;
    bool m_settingText = false;
    QMargins m_margins{5, 5, 5, 5};
    QPointer<QWidget> m_row;
    QPointer<QHBoxLayout> m_rowLayout;
    QPointer<QLabel> m_promptLabel;
    QPointer<QLabel> m_iconImage;
};

} // namespace controls
