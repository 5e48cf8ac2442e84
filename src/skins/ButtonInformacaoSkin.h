#pragma once

#include "skins/Skin.h"

namespace skins {

// An information button: a white "i" on a blue disc, filling the button, alike in every state.
class ButtonInformacaoSkin : public Skin
{
    Q_OBJECT

public:
    explicit ButtonInformacaoSkin(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
