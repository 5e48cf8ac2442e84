#pragma once

#include "platform/shell/FactoryRegistry.h"

namespace platform {

class View;

// Creates views by class name, the way the navigator re-creates a covered view when it comes back. Registering a
// name again replaces the earlier factory (a stand-in view gives way to the real one).
class ViewRegistry : public FactoryRegistry<View>
{
public:
    void registerView(const QString &className, Factory factory) { add(className, std::move(factory)); }
    template<typename V>
    void registerView(const QString &className)
    {
        add<V>(className);
    }

    // A new view of that class, without parent, knowing its class name; null for a class never registered.
    View *create(const QString &className) const;
};

} // namespace platform
