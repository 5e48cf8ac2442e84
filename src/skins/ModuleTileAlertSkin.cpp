#include "skins/ModuleTileAlertSkin.h"

namespace skins {

ModuleTileAlertSkin::ModuleTileAlertSkin(const QString &iconName, ModuleTileGroup::IconSize iconSize, QWidget *parent)
    : Skin(parent)
    , m_iconName(iconName)
    , m_iconSize(iconSize)
{
    declareStates({QStringLiteral("disabled"), QStringLiteral("down"), QStringLiteral("over"), QStringLiteral("up")});
}

SkinRegistry::Factory ModuleTileAlertSkin::factory(const char *iconName, ModuleTileGroup::IconSize iconSize)
{
    const QString icon = QString::fromLatin1(iconName);
    return [icon, iconSize]() -> Skin * {
        return new ModuleTileAlertSkin(icon, iconSize);
    };
}

void ModuleTileAlertSkin::createContent()
{
    auto *group = new ModuleTileGroup(m_iconName, ModuleTileGroup::Plate::Raised, m_iconSize);
    bindHost("label", group, [group](const QVariant &label) { group->setCaption(label.toString()); });
    addContent(group);
}

} // namespace skins
