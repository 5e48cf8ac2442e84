#include "skins/SkinRegistry.h"

#include "skins/Skin.h"

namespace skins {

SkinRegistry::SkinRegistry()
{
    registerAppSkins(*this);
}

SkinRegistry &SkinRegistry::instance()
{
    static SkinRegistry registry;
    return registry;
}

Skin *SkinRegistry::create(const QString &className) const
{
    Skin *skin = make(className);
    if (skin)
        skin->m_skinClass = className;
    return skin;
}

} // namespace skins
