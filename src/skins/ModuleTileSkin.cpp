#include "skins/ModuleTileSkin.h"

#include "skins/ModuleTileGroup.h"

namespace skins {

ModuleTileSkin::ModuleTileSkin(const QString &iconName, const QString &pressedIconName, QWidget *parent)
    : Skin(parent)
    , m_iconName(iconName)
    , m_pressedIconName(pressedIconName)
{
    declareStates({QStringLiteral("disabled"), QStringLiteral("down"), QStringLiteral("over"), QStringLiteral("up")});
}

SkinRegistry::Factory ModuleTileSkin::factory(const char *iconName, const char *pressedIconName)
{
    const QString icon = QString::fromLatin1(iconName);
    const QString pressed = QString::fromLatin1(pressedIconName);
    return [icon, pressed]() -> Skin * {
        return new ModuleTileSkin(icon, pressed);
    };
}

void ModuleTileSkin::createContent()
{
    const auto captioned = [this](const QString &icon, ModuleTileGroup::Plate plate) {
        auto *group = new ModuleTileGroup(icon, plate);
        bindHost("label", group, [group](const QVariant &label) { group->setCaption(label.toString()); });
        return group;
    };
    addStateContent({QStringLiteral("disabled"), QStringLiteral("over"), QStringLiteral("up")},
                    [this, captioned] { return captioned(m_iconName, ModuleTileGroup::Plate::Raised); });
    addStateContent({QStringLiteral("down")},
                    [this, captioned] { return captioned(m_pressedIconName, ModuleTileGroup::Plate::Pressed); });
}

} // namespace skins
