#include "platform/shell/ViewStates.h"

#include <QWidget>

namespace platform {

ViewStates::ViewStates(QObject *parent)
    : QObject(parent)
{ }

void ViewStates::addState(const QString &name, const QStringList &groups)
{
    if (name.isEmpty())
        return;
    if (!m_groups.contains(name))
        m_names.append(name);
    m_groups.insert(name, groups);
    if (m_current.isEmpty()) {
        m_current = name;
        applyInclusions();
        emit currentStateChanged(m_current, QString());
    }
}

void ViewStates::addStates(const QStringList &names)
{
    for (const QString &name : names)
        addState(name);
}

bool ViewStates::setCurrentState(const QString &name)
{
    if (!hasState(name))
        return false;
    if (name == m_current)
        return true;
    const QString previous = m_current;
    m_current = name;
    applyInclusions();
    emit currentStateChanged(m_current, previous);
    return true;
}

bool ViewStates::isIn(const QString &stateOrGroup) const
{
    if (m_current.isEmpty())
        return false;
    return stateOrGroup == m_current || m_groups.value(m_current).contains(stateOrGroup);
}

bool ViewStates::isInAny(const QStringList &statesOrGroups) const
{
    for (const QString &name : statesOrGroups) {
        if (isIn(name))
            return true;
    }
    return false;
}

void ViewStates::includeIn(QWidget *widget, const QStringList &statesOrGroups)
{
    if (!widget)
        return;
    m_inclusions.append({widget, statesOrGroups});
    applyInclusion(widget, isInAny(statesOrGroups));
}

void ViewStates::applyInclusion(QWidget *widget, bool shown)
{
    // Only a child is shown here: showing a widget that has no parent yet would open it as a window.
    if (!shown)
        widget->hide();
    else if (!widget->isWindow())
        widget->show();
}

void ViewStates::applyInclusions()
{
    for (qsizetype i = m_inclusions.size() - 1; i >= 0; --i) {
        const Inclusion &inclusion = m_inclusions.at(i);
        if (!inclusion.widget) {
            m_inclusions.removeAt(i);
            continue;
        }
        applyInclusion(inclusion.widget, isInAny(inclusion.names));
    }
}

} // namespace platform
