#include "skins/TDrsButton.h"

#include "platform/shell/Fonts.h"
#include "skins/SkinGroup.h"

#include <QLabel>

namespace skins {

TDrsButton::TDrsButton(QWidget *parent)
    : Skin(parent)
{
    declareStates({QStringLiteral("up"), QStringLiteral("over"), QStringLiteral("down"), QStringLiteral("disabled")});
}

void TDrsButton::createContent()
{
    auto *group = new SkinGroup(QColor(0x29, 0x80, 0xB9));
    group->addWidget(createHostLabel(platform::Fonts::font(14, true), Qt::white));
    addContent(group);
}

} // namespace skins
