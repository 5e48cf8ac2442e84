#pragma once

#include "skins/Skin.h"
#include "skins/SkinRegistry.h"

namespace skins {

// The look of a main-menu module tile: the module's icon over the tile's caption, and while the tile is held down
// the pressed variant of the icon on a pressed plate, with the same caption. "disabled" and "over" show the normal
// content unchanged. The look stands in "disabled" from the start, so the normal content comes with it; the
// pressed content is built the first time the tile is held down and kept from then on. It offers no named parts:
// an icon set on the host shows nothing. The members of the family differ only in their two icons.
class ModuleTileSkin : public Skin
{
    Q_OBJECT

public:
    ModuleTileSkin(const QString &iconName, const QString &pressedIconName, QWidget *parent = nullptr);

    // The catalogue's maker of one member of the family.
    static SkinRegistry::Factory factory(const char *iconName, const char *pressedIconName);

    QString iconName() const { return m_iconName; }
    QString pressedIconName() const { return m_pressedIconName; }

protected:
    void createContent() override;

private:
    QString m_iconName;
    QString m_pressedIconName;
};

} // namespace skins
