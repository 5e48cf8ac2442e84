#include "controls/FormItemContainer.h"

#include "comum/UI.h"
#include "platform/shell/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace controls {

namespace {

bool holds(const QWidget *widget, const QWidget *focus)
{
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

void setWeight(QWidget *label, bool bold)
{
    if (!label)
        return;
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

} // namespace

FormItemContainer::FormItemContainer(const QList<QWidget *> &children, QWidget *parent)
    : QWidget(parent)
    , m_container1(new QWidget)
    , m_ajudaTexto(new QWidget)
    , m_texto(new QLabel)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (QWidget *child : children)
        column->addWidget(child);
    auto *row = new QHBoxLayout(m_container1);
    row->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_container1);
    auto *help = new QHBoxLayout(m_ajudaTexto);
    help->setContentsMargins(0, 0, 0, 0);
    help->setSpacing(0);
    m_texto->setTextFormat(Qt::PlainText);
    m_texto->setFont(platform::Fonts::font(12));
    m_texto->setStyleSheet(QStringLiteral("color: #800000"));
    help->addWidget(m_texto);
    column->addWidget(m_ajudaTexto);
    // All but the last two children move, in order, into the row.
    while (column->count() > 4) {
        QWidget *first = column->itemAt(0)->widget();
        column->removeWidget(first);
        row->addWidget(first);
    }
    connect(qApp, &QApplication::focusChanged, this, &FormItemContainer::focusMoved);
}

void FormItemContainer::setAjudaHeight(int height)
{
    m_ajudaHeight = height;
    m_ajudaTexto->setFixedHeight(height);
    m_texto->setFixedHeight(height);
    m_ajudaTexto->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_texto->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FormItemContainer::focusMoved(QWidget *old, QWidget *now)
{
    const bool was = holds(this, old);
    const bool is = holds(this, now);
    if (was == is)
        return;
    if (is) {
        if (drsFocable) {
            m_marcado = true;
            setAutoFillBackground(true);
            QPalette ground = palette();
            ground.setColor(QPalette::Window, Qt::white);
            setPalette(ground);
            if (setFocusInProperties)
                setFocusInProperties(this);
        }
        scrollIntoView();
    } else if (drsFocable) {
        m_marcado = false;
        setAutoFillBackground(false);
    }
}

void FormItemContainer::scrollIntoView()
{
    QWidget *up = parentWidget();
    while (up && !qobject_cast<QScrollArea *>(up))
        up = up->parentWidget();
    auto *area = qobject_cast<QScrollArea *>(up);
    if (!area || !area->widget())
        return;
    QScrollBar *bar = area->verticalScrollBar();
    const int top = mapTo(area->widget(), QPoint(0, 0)).y();
    const int bottom = top + height();
    const int visible = area->viewport()->height();
    if (bottom - bar->value() > visible)
        bar->setValue(bottom - visible);
    if (top < bar->value())
        bar->setValue(top);
}

FormItem::FormItem(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    connect(qApp, &QApplication::focusChanged, this, &FormItem::focusMoved);
}

void FormItem::addElement(QWidget *element)
{
    layout()->addWidget(element);
}

QLabel *FormItem::caption() const
{
    return qobject_cast<QLabel *>(comum::UI::getChildByNameRecursivo(this, QStringLiteral("LabelCustom")));
}

bool FormItem::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && !m_criado) {
        m_criado = true;
        if (!drsTitulo.isEmpty()) {
            auto *titulo = new QLabel(drsTitulo);
            titulo->setTextFormat(Qt::PlainText);
            addElement(titulo);
        }
        if (drsLeftAjuda == 0)
            drsLeftAjuda = m_labelWidth;
    }
    return QWidget::event(event);
}

void FormItem::setBold(bool bold)
{
    setWeight(caption(), bold);
    setWeight(drsLabel, bold);
}

void FormItem::focusMoved(QWidget *old, QWidget *now)
{
    const bool was = holds(this, old);
    const bool is = holds(this, now);
    if (was == is || !drsFocable)
        return;
    if (!is) {
        setBold(false);
        return;
    }
    QWidget *up = parentWidget();
    while (up && !qobject_cast<FormItemContainer *>(up))
        up = up->parentWidget();
    auto *container = qobject_cast<FormItemContainer *>(up);
    if (!container || !container->drsFocable)
        return;
    container->setAjudaHeight(drsAlturaAjuda);
    setBold(true);
    if (setFocusInProperties)
        setFocusInProperties(container);
}

} // namespace controls
