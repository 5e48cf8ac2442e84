#pragma once

#include "skins/Skin.h"

namespace skins {

// A telephone button: a white handset on a green disc, filling the button, alike in every state.
class ButtonTelefoneSkin : public Skin
{
    Q_OBJECT

public:
    explicit ButtonTelefoneSkin(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
