#pragma once

#include "platform/shell/FactoryRegistry.h"

namespace skins {

class Skin;

// Look classes by name, as hosts name them in their "skinClass" style. The app's own looks are listed once, in
// SkinCatalogue.cpp; a test or a module may add more. Adding a name again replaces the earlier class.
class SkinRegistry : public platform::FactoryRegistry<Skin>
{
public:
    static SkinRegistry &instance();

    // A new, unattached look of that class; null for a name never added.
    Skin *create(const QString &className) const;

private:
    SkinRegistry();
};

// The catalogue of the app's looks (SkinCatalogue.cpp): one row per look.
void registerAppSkins(SkinRegistry &registry);

} // namespace skins
