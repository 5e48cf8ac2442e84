#pragma once

#include "skins/Skin.h"

namespace skins {

// The main menu's settings button in the action bar: a white wheel in a column group as high as the bar. Alike in
// every state.
class ButtonSettings : public Skin
{
    Q_OBJECT

public:
    explicit ButtonSettings(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
