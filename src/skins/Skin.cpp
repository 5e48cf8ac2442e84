#include "skins/Skin.h"

#include "platform/shell/ViewStates.h"

#include <QEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>

#include <algorithm>

namespace skins {

Skin::Skin(QWidget *parent)
    : QWidget(parent)
    , m_states(new platform::ViewStates(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_states, &platform::ViewStates::currentStateChanged, this, [this] { applyState(); });
}

Skin::~Skin()
{
    if (m_host)
        m_host->removeEventFilter(this);
}

QStringList Skin::stateNames() const
{
    return m_states->names();
}

bool Skin::hasState(const QString &name) const
{
    return m_states->hasState(name);
}

QString Skin::currentState() const
{
    return m_states->currentState();
}

bool Skin::setCurrentState(const QString &name)
{
    return m_states->setCurrentState(name);
}

void Skin::declareStates(const QStringList &names)
{
    m_states->addStates(names);
}

QWidget *Skin::part(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    return findChild<QWidget *>(name);
}

QList<QWidget *> Skin::stateContent(const QString &state) const
{
    QList<QWidget *> result;
    for (const Item &item : m_items) {
        if (item.widget && item.states.contains(state))
            result.append(item.widget);
    }
    return result;
}

void Skin::attach(QWidget *host)
{
    if (m_host || !host)
        return;
    m_host = host;
    setParent(host);
    setGeometry(host->rect());
    host->installEventFilter(this);
    createContent();
    applyState();
    show();
}

void Skin::addContent(QWidget *content)
{
    if (!content)
        return;
    content->setParent(this);
    m_items.append({{}, {}, content});
}

void Skin::addStateContent(const QStringList &states, std::function<QWidget *()> build)
{
    if (states.isEmpty() || !build)
        return;
    m_items.append({states, std::move(build), nullptr});
}

void Skin::applyState()
{
    if (!m_host)
        return;
    const QString state = m_states->currentState();
    for (Item &item : m_items) {
        const bool shown = item.states.isEmpty() || item.states.contains(state);
        if (shown && !item.widget && item.build) {
            item.widget = item.build();
            if (item.widget)
                item.widget->setParent(this);
        }
        if (item.widget)
            item.widget->setVisible(shown);
    }
    // Drawing order is the order the content was declared in, whenever a piece of it was built.
    for (const Item &item : std::as_const(m_items)) {
        if (item.widget)
            item.widget->raise();
    }
    layoutContent();
    updateGeometry();
    if (m_host)
        m_host->updateGeometry();
}

void Skin::layoutContent()
{
    for (const Item &item : std::as_const(m_items)) {
        if (item.widget)
            item.widget->setGeometry(rect());
    }
}

QSize Skin::shownContentHint(QSize (QWidget::*hint)() const) const
{
    QSize size(0, 0);
    for (const Item &item : m_items) {
        if (!item.widget || item.widget->isHidden())
            continue;
        // As a layout would take it: within the content's own least and greatest size, so that content of a fixed
        // size measures as that size.
        const QSize wanted = (item.widget->*hint)();
        size = size.expandedTo(wanted.expandedTo(item.widget->minimumSize()).boundedTo(item.widget->maximumSize()));
    }
    return size;
}

QSize Skin::sizeHint() const
{
    return shownContentHint(&QWidget::sizeHint);
}

QSize Skin::minimumSizeHint() const
{
    return shownContentHint(&QWidget::minimumSizeHint);
}

void Skin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

bool Skin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        setGeometry(m_host->rect());
    // A dynamic property has no change signal: the host hears of a new value by this event alone.
    if (watched == m_host && event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
        if (std::any_of(m_bindings.cbegin(), m_bindings.cend(), [&](const Binding &b) { return b.property == name; }))
            refreshBindings();
    }
    return QWidget::eventFilter(watched, event);
}

QVariant Skin::hostProperty(const char *property) const
{
    return m_host ? m_host->property(property) : QVariant();
}

void Skin::bindHostText(QLabel *label, const char *property)
{
    bindHost(property, label, [label](const QVariant &value) { label->setText(value.toString()); });
}

QLabel *Skin::createHostLabel(const QFont &font, const QColor &color)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText); // captions may come from the server
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // Inside a button the inherited roles would draw the text in the button text colour.
    label->setForegroundRole(QPalette::WindowText);
    bindHostText(label);
    return label;
}

void Skin::bindHost(const char *property, QObject *target, std::function<void(const QVariant &)> apply)
{
    if (!target || !apply)
        return;
    const QByteArray name(property);
    apply(hostProperty(name.constData()));
    m_bindings.append({name, target, std::move(apply)});
    connectNotify(name);
}

void Skin::connectNotify(const QByteArray &property)
{
    if (!m_host)
        return;
    const QMetaObject *meta = m_host->metaObject();
    const int index = meta->indexOfProperty(property.constData());
    if (index < 0)
        return;
    const QMetaMethod signal = meta->property(index).notifySignal();
    if (!signal.isValid() || m_connectedSignals.contains(signal.methodIndex()))
        return;
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("refreshBindings()"));
    connect(m_host, signal, this, slot);
    m_connectedSignals.append(signal.methodIndex());
}

void Skin::refreshBindings()
{
    for (qsizetype i = m_bindings.size() - 1; i >= 0; --i) {
        if (!m_bindings.at(i).target)
            m_bindings.removeAt(i);
    }
    for (const Binding &binding : std::as_const(m_bindings))
        binding.apply(hostProperty(binding.property.constData()));
}

} // namespace skins
