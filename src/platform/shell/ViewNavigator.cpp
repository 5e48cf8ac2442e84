#include "platform/shell/ViewNavigator.h"

#include "platform/shell/ActionBar.h"
#include "platform/shell/View.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QScrollArea>
#include <QVBoxLayout>

namespace platform {

ViewNavigator::ViewNavigator(QWidget *parent)
    : QWidget(parent)
    , m_actionBar(new ActionBar(this))
    , m_viewArea(new QWidget(this))
    , m_scroll(new QScrollArea(m_viewArea))
{
    setObjectName(QStringLiteral("navigator"));
    m_viewArea->setObjectName(QStringLiteral("viewArea"));
    auto *areaLayout = new QVBoxLayout(m_viewArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(0);
    // The active view fills the area, and scrolls when its content needs more height than the area has (as when a
    // soft keyboard takes half the screen). The view paints its own ground.
    m_scroll->setObjectName(QStringLiteral("viewScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    // The area takes what the window leaves it, however little: the view scrolls instead of holding the window open.
    m_scroll->setMinimumSize(1, 1);
    areaLayout->addWidget(m_scroll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_actionBar);
    layout->addWidget(m_viewArea, 1);
    m_actionBar->hide();
}

ViewNavigator::~ViewNavigator()
{
    // Hand the chrome back to its owners first, then let the views go while the bar still exists.
    m_actionBar->setNavigationContent(nullptr);
    m_actionBar->setActionContent(nullptr);
    delete m_active.data();
    for (const QPointer<View> &view : std::as_const(m_retired))
        delete view.data();
}

View *ViewNavigator::build(const Entry &entry)
{
    View *view = m_registry.create(entry.className);
    if (!view)
        return nullptr;
    view->m_navigator = this;
    view->setData(entry.data);
    view->hide();
    view->setParent(m_viewArea);
    connect(view, &View::chromeChanged, this, &ViewNavigator::applyChrome);
    return view;
}

Status ViewNavigator::pushView(const QString &className, const Value &data)
{
    View *view = build({className, data});
    if (!view)
        return Status::failure(QStringLiteral("No view class is registered as \"%1\"").arg(className));
    retireActive();
    m_stack.append({className, data});
    show(view);
    return {};
}

bool ViewNavigator::popView()
{
    if (m_stack.size() < 2)
        return false;
    View *view = build(m_stack.at(m_stack.size() - 2));
    if (!view)
        return false;
    retireActive();
    m_stack.removeLast();
    show(view);
    return true;
}

void ViewNavigator::popAll()
{
    retireActive();
    m_stack.clear();
    m_active = nullptr;
    applyChrome();
    emit activeViewChanged(nullptr);
}

QStringList ViewNavigator::classNames() const
{
    QStringList names;
    for (const Entry &entry : m_stack)
        names.append(entry.className);
    return names;
}

Value ViewNavigator::dataAt(int index) const
{
    return index >= 0 && index < m_stack.size() ? m_stack.at(index).data : Value();
}

void ViewNavigator::setDefaultNavigationContent(QWidget *content)
{
    m_defaultNavigation = content;
    applyChrome();
}

void ViewNavigator::setDefaultActionContent(QWidget *content)
{
    m_defaultAction = content;
    applyChrome();
}

void ViewNavigator::retireActive()
{
    View *view = m_active;
    if (!view)
        return;
    m_active = nullptr;
    if (!m_stack.isEmpty())
        m_stack.last().data = view->data();
    retire(view);
    view->hide();
    if (m_scroll->widget() == view) {
        static_cast<void>(m_scroll->takeWidget());
        view->setParent(m_viewArea);
    }
    // Calls already queued for the view (or its children) belong to a screen that is gone.
    QCoreApplication::removePostedEvents(view);
    for (QObject *child : view->findChildren<QObject *>())
        QCoreApplication::removePostedEvents(child);
    m_retired.append(view);
    if (!m_reapQueued) {
        m_reapQueued = true;
        QMetaObject::invokeMethod(
            this, [this] { reap(); }, Qt::QueuedConnection);
    }
}

void ViewNavigator::reap()
{
    m_reapQueued = false;
    const QList<QPointer<View>> retired = std::exchange(m_retired, {});
    for (const QPointer<View> &view : retired)
        delete view.data();
}

void ViewNavigator::show(View *view)
{
    m_active = view;
    // The scroll area has its widget fill its ground; a view keeps its own choice.
    const bool fills = view->autoFillBackground();
    m_scroll->setWidget(view);
    view->setAutoFillBackground(fills);
    view->show();
    applyChrome();
    emit activeViewChanged(view);
    view->creationComplete();
    // A view that pushed another from creationComplete() is already covered.
    if (m_active == view)
        view->activate();
}

void ViewNavigator::applyChrome()
{
    View *view = m_active;
    if (!view) {
        m_actionBar->setTitle(QString());
        m_actionBar->setNavigationContent(nullptr);
        m_actionBar->setActionContent(nullptr);
        m_actionBar->hide();
        return;
    }
    m_actionBar->setTitle(view->title());
    m_actionBar->setNavigationContent(view->navigationContent() ? view->navigationContent()
                                                                : m_defaultNavigation.data());
    m_actionBar->setActionContent(view->actionContent() ? view->actionContent() : m_defaultAction.data());
    m_actionBar->setVisible(view->actionBarVisible());
}

} // namespace platform
