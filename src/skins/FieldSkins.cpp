#include "skins/FieldSkins.h"

#include "skins/ComboBoxButtonSkin.h"
#include "skins/ComboBoxSkin.h"
#include "skins/SkinRegistry.h"
#include "skins/TDrsButtonDrop.h"
#include "skins/TextInputSkin.h"

namespace skins {

void registerFieldSkins(SkinRegistry &registry)
{
    registry.add<TextInputSkin>(QStringLiteral("TextInputSkin"));
    registry.add<ComboBoxSkin>(QStringLiteral("ComboBoxSkin"));
    registry.add<ComboBoxButtonSkin>(QStringLiteral("ComboBoxButtonSkin"));
    registry.add<TDrsButtonDrop>(QStringLiteral("TDrsButtonDrop"));
}

} // namespace skins
