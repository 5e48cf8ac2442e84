#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// Named states of a view or a look, in the order they were declared, each optionally in state groups
// ("portraitPhone" in the group "portrait"). The first declared state is current until another is set; a name that
// was never declared is ignored, so a caller may report states that an owner does not know without harm.
class ViewStates : public QObject
{
    Q_OBJECT

public:
    explicit ViewStates(QObject *parent = nullptr);

    // Declares a state. Declaring a name twice replaces its groups and keeps its place.
    void addState(const QString &name, const QStringList &groups = {});
    void addStates(const QStringList &names);

    QStringList names() const { return m_names; }
    bool hasState(const QString &name) const { return m_groups.contains(name); }
    QStringList groupsOf(const QString &name) const { return m_groups.value(name); }

    QString currentState() const { return m_current; }
    // Makes a declared state current and answers true; an undeclared name changes nothing and answers false.
    bool setCurrentState(const QString &name);
    // Whether the current state is the given state or belongs to the given group.
    bool isIn(const QString &stateOrGroup) const;
    bool isInAny(const QStringList &statesOrGroups) const;

    // Shows the widget only while the current state is one of the names (states or groups), from now on.
    void includeIn(QWidget *widget, const QStringList &statesOrGroups);

signals:
    void currentStateChanged(const QString &state, const QString &previous);

private:
    struct Inclusion
    {
        QPointer<QWidget> widget;
        QStringList names;
    };

    void applyInclusions();
    static void applyInclusion(QWidget *widget, bool shown);

    QStringList m_names;
    QHash<QString, QStringList> m_groups;
    QString m_current;
    QList<Inclusion> m_inclusions;
};

} // namespace platform
