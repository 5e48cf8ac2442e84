#pragma once

#include "skins/ModuleTileGroup.h"
#include "skins/Skin.h"
#include "skins/SkinRegistry.h"

namespace skins {

// The look of a main-menu module tile while its module has something new: the module's alert icon over the tile's
// caption, built with the look and alike in every state (no pressed icon, no dimming). It offers no named parts:
// an icon set on the host shows nothing. The members of the family differ in their icon; the communicator's keeps
// its icon at a fixed size where the others' follow the tile.
class ModuleTileAlertSkin : public Skin
{
    Q_OBJECT

public:
    explicit ModuleTileAlertSkin(const QString &iconName,
                                 ModuleTileGroup::IconSize iconSize = ModuleTileGroup::IconSize::FollowsTile,
                                 QWidget *parent = nullptr);

    // The catalogue's maker of one member of the family.
    static SkinRegistry::Factory factory(const char *iconName,
                                         ModuleTileGroup::IconSize iconSize = ModuleTileGroup::IconSize::FollowsTile);

    QString iconName() const { return m_iconName; }

protected:
    void createContent() override;

private:
    QString m_iconName;
    ModuleTileGroup::IconSize m_iconSize;
};

} // namespace skins
