#pragma once

#include "platform/shell/ViewStates.h"
#include "platform/wire/Callback.h"
#include "platform/wire/Value.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace platform {

class ViewNavigator;

// One screen of the view navigator. The navigator creates a view by its class name, hands it the data object it
// was pushed with, and destroys it as soon as another view covers it; going back builds a new instance from the
// same data object. So a view keeps nothing it needs later in its own fields: it leaves it in data().
//
// A view describes its chrome (title, whether the action bar shows, its own navigation and action content) and the
// navigator applies it while the view is active. Content set to nullptr means "inherit the application's default";
// a content widget given to the view belongs to the view and is destroyed with it.
class View : public QWidget
{
    Q_OBJECT

public:
    explicit View(QWidget *parent = nullptr);
    ~View() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    bool actionBarVisible() const { return m_actionBarVisible; }
    void setActionBarVisible(bool visible);

    QWidget *navigationContent() const { return m_navigationContent; }
    void setNavigationContent(QWidget *content);
    QWidget *actionContent() const { return m_actionContent; }
    void setActionContent(QWidget *content);

    // The data object the view was pushed with: a record is the navigator's own handle, so what the view writes
    // into it is there again when the view is re-created. A view may also replace it; the navigator keeps the last.
    Value data() const { return m_data; }
    void setData(const Value &data) { m_data = data; }

    // The navigator showing this view; null before it is pushed.
    ViewNavigator *navigator() const;
    // The class name the view was created under.
    QString className() const { return m_className; }

    // View states: the view declares them (with their groups) and toggles its children per state.
    ViewStates *states() const { return m_states; }
    QString currentState() const { return m_states->currentState(); }
    bool setCurrentState(const QString &name) { return m_states->setCurrentState(name); }

    // The first element of the view's content (the first child widget that is neither an overlay nor the view's
    // action-bar content), which a message box dims while it is shown; null for an empty view.
    QWidget *firstContentElement() const;

    // Panels laid over the part of the view that is on the screen (all of it, unless the view is taller than the
    // view area and scrolls), each new one above the earlier ones: a Centred panel at its size hint, centred there and
    // kept within it down to its least size; a Covering one over the whole of that part. They follow the view as it
    // scrolls. The view takes the panel as its child, so a panel lives and dies with its view. removeOverlay() answers
    // false for a panel that is not on this view; otherwise the panel is hidden and unparented and the caller owns it
    // again (delete it with deleteLater(): the tap that closes it may still be running).
    enum class OverlayFit { Centred, Covering };
    void addOverlay(QWidget *panel, OverlayFit fit = OverlayFit::Centred);
    bool removeOverlay(QWidget *panel);
    QList<QWidget *> overlays() const;

    // True once the navigator has taken the view off the screen; callbacks bound to it no longer run.
    bool isRetired() const { return platform::isRetired(this); }

signals:
    // Title, action-bar visibility or content changed; the navigator re-applies the chrome of its active view.
    void chromeChanged();

protected:
    // Called by the navigator once the view is on the screen with its data, then activate(); a view that pushes
    // another from creationComplete() is not activated.
    virtual void creationComplete() { }
    virtual void activate() { }

    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ViewNavigator;
    friend class ViewRegistry;

    void placeOverlay(QWidget *panel);
    void placeOverlays();
    // The part of the view its parent shows, in the view's own coordinates.
    QRect shownArea() const;
    void adoptContent(QWidget *content);

    QString m_title;
    bool m_actionBarVisible = true;
    QPointer<QWidget> m_navigationContent;
    QPointer<QWidget> m_actionContent;
    Value m_data;
    QPointer<ViewNavigator> m_navigator;
    QString m_className;
    ViewStates *m_states;
    QList<QPointer<QWidget>> m_overlays;
    QList<QPointer<QWidget>> m_covering;
    QPointer<QWidget> m_watchedParent;
};

} // namespace platform
