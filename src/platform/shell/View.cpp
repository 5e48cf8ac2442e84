#include "platform/shell/View.h"

#include "platform/shell/ViewNavigator.h"

#include <QEvent>
#include <QRect>

namespace platform {

View::View(QWidget *parent)
    : QWidget(parent)
    , m_states(new ViewStates(this))
    , m_watchedParent(parent)
{
    if (parent)
        parent->installEventFilter(this);
}

View::~View()
{
    // Content shown in the action bar is parented there while the view is active; it still belongs to the view.
    for (QWidget *content : {m_navigationContent.data(), m_actionContent.data()}) {
        if (content && content->parent() != this)
            delete content;
    }
}

ViewNavigator *View::navigator() const
{
    return m_navigator;
}

void View::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit chromeChanged();
}

void View::setActionBarVisible(bool visible)
{
    if (visible == m_actionBarVisible)
        return;
    m_actionBarVisible = visible;
    emit chromeChanged();
}

void View::adoptContent(QWidget *content)
{
    if (content && !content->parent()) {
        content->hide();
        content->setParent(this);
    }
}

void View::setNavigationContent(QWidget *content)
{
    if (content == m_navigationContent)
        return;
    adoptContent(content);
    m_navigationContent = content;
    emit chromeChanged();
}

void View::setActionContent(QWidget *content)
{
    if (content == m_actionContent)
        return;
    adoptContent(content);
    m_actionContent = content;
    emit chromeChanged();
}

QWidget *View::firstContentElement() const
{
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || widget == m_navigationContent || widget == m_actionContent)
            continue;
        if (m_overlays.contains(widget))
            continue;
        return widget;
    }
    return nullptr;
}

void View::addOverlay(QWidget *panel, OverlayFit fit)
{
    if (!panel || m_overlays.contains(panel))
        return;
    panel->setParent(this);
    m_overlays.append(panel);
    if (fit == OverlayFit::Covering)
        m_covering.append(panel);
    panel->installEventFilter(this);
    placeOverlay(panel);
    panel->show();
    panel->raise();
}

bool View::removeOverlay(QWidget *panel)
{
    if (!panel || !m_overlays.removeOne(panel))
        return false;
    m_covering.removeOne(panel);
    panel->removeEventFilter(this);
    panel->hide();
    panel->setParent(nullptr);
    return true;
}

QList<QWidget *> View::overlays() const
{
    QList<QWidget *> result;
    for (const QPointer<QWidget> &panel : m_overlays) {
        if (panel)
            result.append(panel);
    }
    return result;
}

QRect View::shownArea() const
{
    const QWidget *parent = parentWidget();
    if (!parent || isWindow())
        return rect();
    const QRect shown = rect().intersected(QRect(mapFromParent(QPoint(0, 0)), parent->size()));
    return shown.isEmpty() ? rect() : shown;
}

void View::placeOverlay(QWidget *panel)
{
    const QRect area = shownArea();
    if (m_covering.contains(panel)) {
        panel->setGeometry(area);
        return;
    }
    // A panel keeps within the shown area, with a margin, down to its least size: what it holds must give way (a
    // long text scrolls) rather than stand off-screen.
    constexpr int margin = 8;
    const QSize room = (area.size() - QSize(2 * margin, 2 * margin)).expandedTo(panel->minimumSizeHint());
    const QSize size = panel->sizeHint()
                           .expandedTo(panel->minimumSize())
                           .boundedTo(panel->maximumSize())
                           .boundedTo(room.expandedTo(panel->minimumSize()));
    panel->setGeometry(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                       size.width(), size.height());
}

void View::placeOverlays()
{
    for (QWidget *panel : overlays())
        placeOverlay(panel);
}

void View::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeOverlays();
}

void View::moveEvent(QMoveEvent *event)
{
    // A view that scrolls moves under its parent: the overlays stay on the shown part.
    QWidget::moveEvent(event);
    placeOverlays();
}

bool View::event(QEvent *event)
{
    // The shown part also changes when the parent is resized while the view keeps its size.
    if (event->type() == QEvent::ParentChange) {
        if (m_watchedParent)
            m_watchedParent->removeEventFilter(this);
        m_watchedParent = isWindow() ? nullptr : parentWidget();
        if (m_watchedParent)
            m_watchedParent->installEventFilter(this);
        placeOverlays();
    }
    return QWidget::event(event);
}

bool View::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedParent && event->type() == QEvent::Resize) {
        placeOverlays();
        return false;
    }
    if (event->type() == QEvent::LayoutRequest) {
        auto *panel = qobject_cast<QWidget *>(watched);
        if (panel && m_overlays.contains(panel))
            placeOverlay(panel);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
