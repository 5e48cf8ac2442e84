#include "platform/shell/ViewRegistry.h"

#include "platform/shell/View.h"

namespace platform {

View *ViewRegistry::create(const QString &className) const
{
    View *view = make(className);
    if (view)
        view->m_className = className;
    return view;
}

} // namespace platform
