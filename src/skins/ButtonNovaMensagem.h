#pragma once

#include "skins/Skin.h"

namespace skins {

// A new-message button: the group btnSair holding the new-message drawing icn_voltar and the caption btnLabel, alike
// in every state.
class ButtonNovaMensagem : public Skin
{
    Q_OBJECT

public:
    explicit ButtonNovaMensagem(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
