#include "skins/TDrsButtonVermelho.h"

#include "platform/shell/Fonts.h"
#include "skins/SkinGroup.h"

#include <QLabel>

namespace skins {

TDrsButtonVermelho::TDrsButtonVermelho(QWidget *parent)
    : Skin(parent)
{
    declareStates({QStringLiteral("disabled"), QStringLiteral("down"), QStringLiteral("over"), QStringLiteral("up")});
}

void TDrsButtonVermelho::createContent()
{
    auto *main = new SkinGroup(QColor(0xC1, 0x39, 0x2B));
    main->addWidget(createHostLabel(platform::Fonts::font(14, true), Qt::white));
    addContent(main);

    addStateContent({QStringLiteral("disabled")}, [this] {
        auto *layer = new SkinGroup(QColor(0xD5, 0xD8, 0xDC));
        layer->addWidget(createHostLabel(platform::Fonts::font(14, true), QColor(0x95, 0xA5, 0xA6)));
        return layer;
    });
}

} // namespace skins
