#pragma once

#include "platform/shell/ViewRegistry.h"
#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QScrollArea;

namespace platform {

class ActionBar;
class View;

// The view stack. Only the top view exists: pushing destroys the covered view, popping builds the one below anew
// from its class name and the data object the navigator kept for it (the same handle, so what a view left in its
// record is there again). The navigator also shows the action bar with the active view's chrome, falling back to
// the default navigation and action content for a view that sets none.
//
// A covered view is hidden and detached at once and deleted at the next turn of the event loop (the tap that
// pushed may still be running inside it); until then callbacks bound to it through platform::bindTo are dropped,
// and its queued calls are discarded.
class ViewNavigator : public QWidget
{
    Q_OBJECT

public:
    explicit ViewNavigator(QWidget *parent = nullptr);
    ~ViewNavigator() override;

    ViewRegistry &registry() { return m_registry; }
    const ViewRegistry &registry() const { return m_registry; }

    // Creates the view of that class on top of the stack with the data object (absent when none).
    Status pushView(const QString &className, const Value &data = Value());
    // Removes the top view and re-creates the one below. The first view stays: popping it would leave an empty
    // screen with no way back, so that answers false and changes nothing.
    bool popView();
    // Empties the stack, leaving no view (a push usually follows).
    void popAll();

    View *activeView() const { return m_active; }
    int length() const { return int(m_stack.size()); }
    QStringList classNames() const;
    // The data object kept for a stack entry (0 is the first view).
    Value dataAt(int index) const;

    ActionBar *actionBar() const { return m_actionBar; }

    // Chrome inherited by every view that sets none of its own. The navigator does not take ownership.
    void setDefaultNavigationContent(QWidget *content);
    QWidget *defaultNavigationContent() const { return m_defaultNavigation; }
    void setDefaultActionContent(QWidget *content);
    QWidget *defaultActionContent() const { return m_defaultAction; }

signals:
    void activeViewChanged(platform::View *view);

private:
    struct Entry
    {
        QString className;
        Value data;
    };

    View *build(const Entry &entry);
    void retireActive();
    void show(View *view);
    void applyChrome();
    void reap();

    ViewRegistry m_registry;
    QList<Entry> m_stack;
    QPointer<View> m_active;
    QList<QPointer<View>> m_retired;
    ActionBar *m_actionBar;
    QWidget *m_viewArea;
    QScrollArea *m_scroll;
    QPointer<QWidget> m_defaultNavigation;
    QPointer<QWidget> m_defaultAction;
    bool m_reapQueued = false;
};

} // namespace platform
