#include "skins/ChromeLooks.h"

#include "platform/shell/ActionBar.h"
#include "skins/Skin.h"
#include "skins/SkinRegistry.h"
#include "skins/SkinnableButton.h"

namespace skins {

void installChromeLooks()
{
    platform::ActionBar::ChromeLooks looks;
    looks.dressBar = [](platform::ActionBar *bar) -> QWidget * {
        Skin *look = SkinRegistry::instance().create(QStringLiteral("ActionBarSkin"));
        if (look)
            look->attach(bar);
        return look;
    };
    looks.makeBackButton = [](QWidget *parent) -> QAbstractButton * {
        auto *back = new SkinnableButton(parent);
        back->setSkinClass(QStringLiteral("ButtonVoltar"));
        return back;
    };
    platform::ActionBar::setChromeLooks(std::move(looks));
}

} // namespace skins
