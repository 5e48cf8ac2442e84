#include "controls/ListSpark.h"

#include "controls/FocusBorder.h"
#include "platform/shell/RecordListModel.h"
#include "skins/LabelItemRenderer.h"
#include "skins/LookParts.h"
#include "skins/SkinnableScrollBar.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

using platform::Value;

namespace controls {

ListSpark::ListSpark(QWidget *parent)
    : platform::RecordList(parent)
    , SkinnableComponent(this)
{
    setFocusPolicy(Qt::StrongFocus);
    setItemRenderer(new skins::LabelItemRenderer);
    setVerticalScrollBar(new skins::SkinnableScrollBar(Qt::Vertical));
    setViewportMargins(1, 1, 1, 1);
    setStyle(QStringLiteral("borderColor"), focusBorder::Rest);
    setStyle(QStringLiteral("focusSkin"), QString());
}

QString ListSpark::labelField() const
{
    const auto *renderer = qobject_cast<const skins::LabelItemRenderer *>(itemRenderer());
    return renderer ? renderer->labelField() : QString();
}

void ListSpark::setLabelField(const QString &field)
{
    if (auto *renderer = qobject_cast<skins::LabelItemRenderer *>(itemRenderer())) {
        renderer->setLabelField(field);
        viewport()->update();
    }
}

void ListSpark::setDataProviderArray(const Value &entries)
{
    setList(entries.isList() ? entries : Value::list());
}

Value ListSpark::dataProviderArray() const
{
    return count() > 0 ? list() : Value::null();
}

Value ListSpark::dataProviderArrayCollection() const
{
    return list().isList() ? list() : Value::null();
}

void ListSpark::setFocusLater()
{
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void ListSpark::focusInEvent(QFocusEvent *event)
{
    platform::RecordList::focusInEvent(event);
    setStyle(QStringLiteral("borderColor"), focusBorder::Focus);
}

void ListSpark::focusOutEvent(QFocusEvent *event)
{
    platform::RecordList::focusOutEvent(event);
    setStyle(QStringLiteral("borderColor"), focusBorder::Rest);
}

void ListSpark::styleChanged(const QString &name)
{
    if (name == QLatin1String("borderColor"))
        update();
}

bool ListSpark::event(QEvent *event)
{
    const bool handled = platform::RecordList::event(event);
    if (event->type() == QEvent::Paint) {
        // The list's own border, around the rows the viewport paints.
        QPainter painter(this);
        painter.setPen(skins::look::toColor(getStyle(QStringLiteral("borderColor")), QColor(focusBorder::Rest)));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return handled;
}

} // namespace controls
