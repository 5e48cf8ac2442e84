#include "platform/shell/RecordList.h"

#include "platform/shell/ItemRenderer.h"
#include "platform/shell/RecordListModel.h"

#include <QCoreApplication>
#include <QScroller>
#include <QScrollerProperties>

namespace platform {

namespace {

// The touch flick gesture every list shares. QScroller::grabGesture() registers a recognizer of its own for each
// widget, and unregistering it (when the widget goes) leaks it unless a gesture was made; since a list lives and
// dies with its view, that would leak once per screen shown. So one recognizer is registered for the life of the
// application, on an object that is never destroyed (destroying it after the application would register anew), and
// the application's gesture manager frees it at the end. Each list's viewport takes that gesture: the recognizer
// drives the scroller of whatever widget the gesture is on.
Qt::GestureType flickGesture()
{
    static QObject *owner = nullptr;
    static QCoreApplication *registeredWith = nullptr;
    static Qt::GestureType type = Qt::CustomGesture;
    if (QCoreApplication::instance() && registeredWith != QCoreApplication::instance()) {
        registeredWith = QCoreApplication::instance();
        if (!owner)
            owner = new QObject;
        type = QScroller::grabGesture(owner, QScroller::TouchGesture);
    }
    return type;
}

} // namespace

RecordList::RecordList(QWidget *parent)
    : QListView(parent)
    , m_records(new RecordListModel(this))
{
    setModel(m_records);
    setUniformItemSizes(true);
    setResizeMode(QListView::Adjust);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);

    // Flicking on a touch screen, as a phone's list does; the mouse keeps its clicks and wheel.
    QScroller *scroller = QScroller::scroller(viewport());
    QScrollerProperties scrolling = scroller->scrollerProperties();
    scrolling.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                              QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(scrolling);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->grabGesture(flickGesture());

    connect(this, &QAbstractItemView::clicked, this, &RecordList::rowClicked);
}

RecordList::~RecordList() = default;

void RecordList::setList(const Value &list)
{
    m_records->setList(list);
}

Value RecordList::list() const
{
    return m_records->list();
}

int RecordList::count() const
{
    return m_records->rowCount();
}

void RecordList::setItemRenderer(ItemRenderer *renderer)
{
    if (!renderer || renderer == m_renderer)
        return;
    ItemRenderer *old = m_renderer;
    m_renderer = renderer;
    renderer->setParent(this);
    setUniformItemSizes(renderer->uniformHeight());
    setItemDelegate(renderer);
    delete old;
}

int RecordList::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

Value RecordList::selectedItem() const
{
    return m_records->record(selectedIndex());
}

void RecordList::rowClicked(const QModelIndex &index)
{
    if (index.isValid())
        emit itemClicked(m_records->record(index.row()), index.row());
}

} // namespace platform
