#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Objects made by class name: the views the navigator re-creates, the looks a host names. Adding a name again
// replaces the earlier factory, so a stand-in gives way to the real class.
template<typename T>
class FactoryRegistry
{
public:
    using Factory = std::function<T *()>;

    void add(const QString &className, Factory factory)
    {
        if (!className.isEmpty() && factory)
            m_factories.insert(className, std::move(factory));
    }
    template<typename S>
    void add(const QString &className)
    {
        add(className, [] { return static_cast<T *>(new S); });
    }

    bool contains(const QString &className) const { return m_factories.contains(className); }
    QStringList classNames() const { return m_factories.keys(); }

protected:
    // A new object of that class, without parent; null for a name never added.
    T *make(const QString &className) const
    {
        const auto it = m_factories.constFind(className);
        return it == m_factories.constEnd() ? nullptr : (*it)();
    }

private:
    QHash<QString, Factory> m_factories;
};

} // namespace platform
