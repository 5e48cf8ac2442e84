#include "platform/shell/ListPull.h"

#include "platform/shell/RecordList.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScroller>
#include <QScrollerProperties>

#include <algorithm>

namespace platform {

namespace {

// The most the rows come away from the top, however far they are pulled; the position goes on below.
constexpr int MaxGap = 72;

bool fromMouse(const QMouseEvent *event)
{
    return event->deviceType() == QInputDevice::DeviceType::Mouse;
}

} // namespace

ListPull::ListPull(RecordList *list)
    : QObject(list)
    , m_list(list)
    , m_indicator(new QLabel(list))
{
    m_indicator->setObjectName(QStringLiteral("pullIndicator"));
    m_indicator->setAlignment(Qt::AlignCenter);
    m_indicator->setTextFormat(Qt::PlainText);
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicator->setStyleSheet(QStringLiteral("background: #ECF0F1; color: #7F8C8D;"));
    m_indicator->hide();

    // A touch may pull the rows down even when they all fit, and never sideways.
    QScroller *scroller = QScroller::scroller(list->viewport());
    QScrollerProperties scrolling = scroller->scrollerProperties();
    scrolling.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                              QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
    scroller->setScrollerProperties(scrolling);

    m_viewport = list->viewport();
    m_viewport->installEventFilter(this);
}

ListPull::~ListPull() = default;

int ListPull::dragThreshold()
{
    return QApplication::startDragDistance();
}

int ListPull::position() const
{
    return m_pull > 0 ? -m_pull : m_list->verticalScrollBar()->value();
}

int ListPull::lastRowInView() const
{
    const int rows = m_list->count();
    if (rows == 0)
        return -1;
    const QWidget *viewport = m_list->viewport();
    const QModelIndex foot = m_list->indexAt(QPoint(viewport->width() / 2, viewport->height() - 1));
    return foot.isValid() ? foot.row() : rows - 1;
}

bool ListPull::eventFilter(QObject *watched, QEvent *event)
{
    // Compared with the viewport kept: the list may be going, its events still coming.
    if (watched != m_viewport || m_synthesizing)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouse(static_cast<QMouseEvent *>(event));
    case QEvent::TouchBegin:
        m_touching = true;
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (m_touching) {
            m_touching = false;
            tellRelease();
        }
        break;
    case QEvent::Scroll: {
        // The flick gesture overshoots the top with a negative distance; it moves the rows itself.
        const qreal overshoot = static_cast<QScrollEvent *>(event)->overshootDistance().y();
        setPull(overshoot < 0 ? int(-overshoot) : 0, false);
        break;
    }
    default:
        break;
    }
    return false;
}

bool ListPull::mouse(QMouseEvent *event)
{
    if (!fromMouse(event)) {
        // A touch that reaches the list as mouse events: the flick gesture scrolls it; only its release counts here.
        if (event->type() == QEvent::MouseButtonPress)
            m_touching = true;
        else if (event->type() == QEvent::MouseButtonRelease && m_touching) {
            m_touching = false;
            tellRelease();
        }
        return false;
    }

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton) {
            m_pressed = true;
            m_dragging = false;
            m_pressAt = event->globalPosition();
            m_startValue = m_list->verticalScrollBar()->value();
        }
        return false;
    case QEvent::MouseMove: {
        if (!m_pressed || !(event->buttons() & Qt::LeftButton))
            return false;
        // Global positions: the rows move under the pointer while they are pulled.
        const int dy = int(event->globalPosition().y() - m_pressAt.y());
        if (!m_dragging) {
            if (std::abs(dy) < dragThreshold())
                return false;
            m_dragging = true;
            m_viewportRest = m_list->viewport()->geometry();
            // The press selected its row; a drag selects nothing.
            m_list->clearSelection();
        }
        QScrollBar *bar = m_list->verticalScrollBar();
        const int wanted = m_startValue - dy;
        bar->setValue(std::clamp(wanted, bar->minimum(), bar->maximum()));
        setPull(wanted < bar->minimum() ? bar->minimum() - wanted : 0, true);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (event->button() != Qt::LeftButton || !m_pressed)
            return false;
        m_pressed = false;
        tellRelease();
        if (!m_dragging)
            return false;
        m_dragging = false;
        // The list saw the press: it is told of a release beside every row, which ends its press without a tap.
        QMouseEvent beside(QEvent::MouseButtonRelease, QPointF(-1, -1), event->globalPosition(), Qt::LeftButton,
                           Qt::NoButton, event->modifiers(), event->pointingDevice());
        m_synthesizing = true;
        QApplication::sendEvent(m_list->viewport(), &beside);
        m_synthesizing = false;
        return true;
    }
    default:
        return false;
    }
}

void ListPull::tellRelease()
{
    const int at = position();
    const int last = lastRowInView();
    endPull();
    emit released(at, last);
}

void ListPull::setPull(int distance, bool moveRows)
{
    distance = std::max(0, distance);
    const int gap = std::min(distance, MaxGap);
    if (moveRows) {
        m_list->viewport()->move(m_viewportRest.left(), m_viewportRest.top() + gap);
        m_rowsMoved = gap > 0;
    }
    if (gap > 0) {
        const QRect viewport = moveRows ? m_viewportRest : m_list->viewport()->geometry();
        m_indicator->setGeometry(viewport.left(), m_list->contentsRect().top(), viewport.width(), gap);
        m_indicator->show();
        m_indicator->raise();
    } else {
        m_indicator->hide();
    }
    if (distance != m_pull) {
        m_pull = distance;
        emit pulled(distance);
    }
}

void ListPull::endPull()
{
    if (m_rowsMoved) {
        m_list->viewport()->setGeometry(m_viewportRest);
        m_rowsMoved = false;
    }
    m_indicator->hide();
    if (m_pull != 0) {
        m_pull = 0;
        emit pulled(0);
    }
}

} // namespace platform
