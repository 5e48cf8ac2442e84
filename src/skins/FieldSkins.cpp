#include "skins/FieldSkins.h"

#include "skins/SkinRegistry.h"
#include "skins/TextInputSkin.h"

namespace skins {

void registerFieldSkins(SkinRegistry &registry)
{
    registry.add<TextInputSkin>(QStringLiteral("TextInputSkin"));
}

} // namespace skins
