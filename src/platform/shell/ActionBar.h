#pragma once

#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace platform {

// The bar above every view: a navigation slot at the left, the view's title (or a title content widget in its
// place), an action slot at the right. It holds content widgets without owning them: content taken out of a slot
// goes back, hidden, to the parent it had when it was put in (the view or the application that owns it).
//
// The bar is the host of its look, which the look package installs (see ChromeLooks): the look lies over the bar,
// draws it, and holds the three slots as its named parts "navigationGroup", "titleGroup" and "actionGroup"; the bar
// puts the content into them and tells the look its state name, its title and its styles. Without an installed
// look the bar draws itself plainly.
class ActionBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)

public:
    // What the chrome wears: dressBar lays a look over a new bar (and answers it), makeBackButton makes the back
    // button every view inherits. The look package installs them once, before the first bar is made.
    struct ChromeLooks
    {
        std::function<QWidget *(ActionBar *bar)> dressBar;
        std::function<QAbstractButton *(QWidget *parent)> makeBackButton;
    };
    static void setChromeLooks(ChromeLooks looks);
    static const ChromeLooks &chromeLooks();

    explicit ActionBar(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QWidget *navigationContent() const { return m_navigation.content; }
    void setNavigationContent(QWidget *content);
    // Shown in place of the title text while set.
    QWidget *titleContent() const { return m_titleContent.content; }
    void setTitleContent(QWidget *content);
    QWidget *actionContent() const { return m_action.content; }
    void setActionContent(QWidget *content);

    // Which pieces the bar shows: "title" or "titleContent", followed by "WithNavigation", "WithAction" or
    // "WithActionAndNavigation" for the slots that hold content ("titleWithActionAndNavigation").
    QString currentState() const;

    // Styles the look reads ("paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "titleAlign", "color",
    // "textShadowColor", "textShadowAlpha"); an unset style is the look's own choice.
    QVariant getStyle(const QString &name) const { return m_styles.value(name); }
    void setStyle(const QString &name, const QVariant &value);
    // Left and right insets of the title within the room between the slots (top and bottom are unused).
    QMargins titleLayoutInsets() const { return m_titleInsets; }
    void setTitleLayoutInsets(int left, int right);

    // The look laid over the bar, or null.
    QWidget *look() const { return m_look; }
    // The slots: the look's parts, or the bar's own plain groups without a look.
    QWidget *navigationGroup() const { return m_navigation.group; }
    QWidget *titleGroup() const { return m_titleContent.group; }
    QWidget *actionGroup() const { return m_action.group; }
    // A slot group as the bar makes its own and a look makes its parts: a named row without margins or spacing that
    // keeps its content to the alignment.
    static QWidget *makeSlotGroup(const QString &name, Qt::Alignment alignment, QWidget *parent = nullptr);

    // The least height of the bar's content: taller on a tablet (decided once, when the bar is made).
    int barHeight() const { return m_barHeight; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void titleChanged(const QString &title);
    void currentStateChanged(const QString &state);
    // A style changed (an empty name: any of them).
    void styleChanged(const QString &name);
    // A slot took or gave up content.
    void contentChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Slot
    {
        QWidget *group = nullptr;
        QPointer<QWidget> content;
        QPointer<QWidget> home;
    };

    void place(Slot &slot, QWidget *content);
    void relayout();
    QString shownTitle() const;

    Slot m_navigation;
    Slot m_titleContent;
    Slot m_action;
    QString m_title;
    QString m_state;
    QHash<QString, QVariant> m_styles;
    QMargins m_titleInsets;
    QPointer<QWidget> m_look;
    QRect m_titleRect;
    int m_barHeight;
};

} // namespace platform
