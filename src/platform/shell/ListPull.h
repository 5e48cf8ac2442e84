#pragma once

#include <QObject>
#include <QPointF>
#include <QRect>

class QLabel;
class QMouseEvent;

namespace platform {

class RecordList;

// The pull-down and the release of a list, as a phone's list has them. Dragging the list moves its rows with the
// finger or the mouse; dragged down beyond its top, the rows come away from it and a strip shows in the gap
// (indicator()), and the list's vertical position goes below 0 by the distance pulled. Whenever a press or touch
// that began on the list is released, released() tells the position the list had at that moment and the last row
// in view, so that a list screen can ask for newer rows (position below 0) or for its next page (the last row in
// view is its last row).
//
// A touch is scrolled by the list's own flick gesture, which is let overshoot the top even when every row fits; a
// mouse drag is scrolled here, without a flick. A drag is no tap: after one the release reaches the list's rows
// only as a release beside them, so a drag that ends on a row neither selects nor activates it.
class ListPull : public QObject
{
    Q_OBJECT

public:
    explicit ListPull(RecordList *list);
    ~ListPull() override;

    RecordList *list() const { return m_list; }
    // The strip in the gap above the rows while the list is pulled; its text is the caller's.
    QLabel *indicator() const { return m_indicator; }

    // The list's vertical position: the scroll bar's value, or minus the distance pulled while pulled.
    int position() const;
    // The row at the foot of the list's view, or its last row when the rows end above the foot; -1 for no rows.
    int lastRowInView() const;

    // Where a drag starts, in layout units of movement from the press.
    static int dragThreshold();

signals:
    // The distance by which the list is pulled down beyond its top changed (0: no longer pulled).
    void pulled(int distance);
    // A press or touch that began on the list was released, with the list's position and last row in view then.
    void released(int position, int lastRowInView);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool mouse(QMouseEvent *event);
    void tellRelease();
    void setPull(int distance, bool moveRows);
    void endPull();

    RecordList *m_list;
    QWidget *m_viewport;
    QLabel *m_indicator;
    int m_pull = 0;
    // A mouse press on the list: where it was, the scroll value then, and whether it became a drag.
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressAt;
    int m_startValue = 0;
    QRect m_viewportRest;
    bool m_rowsMoved = false;
    // A touch on the list whose release has not been told yet.
    bool m_touching = false;
    bool m_synthesizing = false;
};

} // namespace platform
