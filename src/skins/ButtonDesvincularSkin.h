#pragma once

#include "skins/Skin.h"

namespace skins {

// The unlink button of a linked co-worker field: a red disc with a white cross, filling the button, alike in every
// state.
class ButtonDesvincularSkin : public Skin
{
    Q_OBJECT

public:
    explicit ButtonDesvincularSkin(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
