#pragma once

#include "platform/wire/Value.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

class QAbstractButton;

namespace platform {

class ActionBar;
class AppLifecycle;
class BusyOverlay;
class View;
class ViewNavigator;

// The base of the application object: a phone-sized window holding the view navigator with its action bar, the
// inherited back button, the busy indicator group laid over everything, and the app's activation signal.
//
// A subclass registers its views on navigator()->registry(), puts its chat status button in the action slot with
// setDefaultActionContent(), names its first view and does its start-up in initializeApplication(); start() then
// runs that start-up and pushes the first view.
class NavigatorApplication : public QWidget
{
    Q_OBJECT

public:
    explicit NavigatorApplication(QWidget *parent = nullptr);
    ~NavigatorApplication() override;

    // The application object of this process (the last one made and still alive), or null.
    static NavigatorApplication *current();

    ViewNavigator *navigator() const { return m_navigator; }
    View *activeView() const;
    ActionBar *actionBar() const;
    // The back button every view inherits as its navigation content; a tap pops the top view.
    QAbstractButton *btnVoltar() const { return m_btnVoltar; }
    // The busy indicator group; shown and hidden by its visibility alone.
    BusyOverlay *componenteWait() const { return m_componenteWait; }
    AppLifecycle *lifecycle() const { return m_lifecycle; }

    // Action content inherited by every view that sets none of its own (the chat status button).
    void setDefaultActionContent(QWidget *content);
    QWidget *defaultActionContent() const;

    void setFirstView(const QString &className, const Value &data = Value());
    QString firstView() const { return m_firstView; }

    // Runs initializeApplication() once, then pushes the first view if the stack is still empty.
    void start();

    static QSize phoneSize() { return {360, 640}; }

    // The soft keyboard now covers `keyboard`, in this window's coordinates (empty or null once it has closed).
    // The view area ends where the keyboard begins, so that the field being typed in stays on screen; the busy
    // indicator keeps covering the whole window. The platform's input method reports here by itself.
    void setSoftKeyboard(const QRectF &keyboard);
    // How many pixels at the bottom of the window the soft keyboard takes from the view area.
    int softKeyboardHeight() const { return m_softKeyboardHeight; }

protected:
    // The application's own start-up, before the first view is shown.
    virtual void initializeApplication() { }

    void resizeEvent(QResizeEvent *event) override;

private:
    ViewNavigator *m_navigator;
    QAbstractButton *m_btnVoltar;
    BusyOverlay *m_componenteWait;
    AppLifecycle *m_lifecycle;
    QString m_firstView;
    Value m_firstData;
    bool m_started = false;
    int m_softKeyboardHeight = 0;
    QRectF m_softKeyboard;

    static QPointer<NavigatorApplication> s_current;
};

} // namespace platform
