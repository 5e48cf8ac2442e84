#include "skins/ButtonPadraoSkin.h"

#include "platform/shell/Fonts.h"
#include "skins/SkinGroup.h"

#include <QLabel>

namespace skins {

ButtonPadraoSkin::ButtonPadraoSkin(QWidget *parent)
    : Skin(parent)
{
    declareStates({QStringLiteral("disabled"), QStringLiteral("down"), QStringLiteral("over"), QStringLiteral("up")});
}

void ButtonPadraoSkin::createContent()
{
    auto *group = new SkinGroup(QColor(0xEC, 0xF0, 0xF1));
    group->setBorder(QColor(0xBD, 0xC3, 0xC7));
    group->setRadius(4);
    group->addWidget(createHostLabel(platform::Fonts::font(14), QColor(0x51, 0x62, 0x70)));
    addContent(group);
}

} // namespace skins
