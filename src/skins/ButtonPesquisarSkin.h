#pragma once

#include "skins/Skin.h"

namespace skins {

// A search button: a white magnifier on a blue square, filling the button, alike in every state.
class ButtonPesquisarSkin : public Skin
{
    Q_OBJECT

public:
    explicit ButtonPesquisarSkin(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
