#include "platform/ViewRegistry.h"

#include "platform/View.h"

namespace platform {

View *ViewRegistry::create(const QString &className) const
{
    View *view = make(className);
    if (view)
        view->m_className = className;
    return view;
}

} // namespace platform
