#pragma once

#include "skins/Skin.h"

namespace skins {

// The send-private button: its icon and the caption on a light plate, alike in every state.
class ButtonEnviarPrivado : public Skin
{
    Q_OBJECT

public:
    explicit ButtonEnviarPrivado(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
