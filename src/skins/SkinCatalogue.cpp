#include "skins/SkinRegistry.h"

#include "skins/ButtonPadraoSkin.h"
#include "skins/TDrsButton.h"
#include "skins/TDrsButtonVermelho.h"

namespace skins {

void registerAppSkins(SkinRegistry &registry)
{
    registry.add<ButtonPadraoSkin>(QStringLiteral("ButtonPadraoSkin"));
    registry.add<TDrsButton>(QStringLiteral("TDrsButton"));
    registry.add<TDrsButtonVermelho>(QStringLiteral("TDrsButtonVermelho"));
}

} // namespace skins
