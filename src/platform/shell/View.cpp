#include "platform/shell/View.h"

#include "platform/shell/ViewNavigator.h"

#include <QEvent>

namespace platform {

View::View(QWidget *parent)
    : QWidget(parent)
    , m_states(new ViewStates(this))
{ }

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

void View::addOverlay(QWidget *panel)
{
    if (!panel || m_overlays.contains(panel))
        return;
    panel->setParent(this);
    m_overlays.append(panel);
    panel->installEventFilter(this);
    placeOverlay(panel);
    panel->show();
    panel->raise();
}

bool View::removeOverlay(QWidget *panel)
{
    if (!panel || !m_overlays.removeOne(panel))
        return false;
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

void View::placeOverlay(QWidget *panel)
{
    // A panel keeps within the view, with a margin, down to its least size: what it holds must give way (a long
    // text scrolls) rather than stand off-screen.
    constexpr int margin = 8;
    const QSize room = (this->size() - QSize(2 * margin, 2 * margin)).expandedTo(panel->minimumSizeHint());
    const QSize size = panel->sizeHint()
                           .expandedTo(panel->minimumSize())
                           .boundedTo(panel->maximumSize())
                           .boundedTo(room.expandedTo(panel->minimumSize()));
    panel->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
}

void View::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *panel : overlays())
        placeOverlay(panel);
}

bool View::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest) {
        auto *panel = qobject_cast<QWidget *>(watched);
        if (panel && m_overlays.contains(panel))
            placeOverlay(panel);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
