#pragma once

#include "skins/Skin.h"

namespace skins {

// The default look of the app's Button: a light plate holding the caption, alike in every state.
class ButtonPadraoSkin : public Skin
{
    Q_OBJECT

public:
    explicit ButtonPadraoSkin(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
