#pragma once

#include "skins/Skin.h"

namespace skins {

// A send button: its icon and the caption on a light plate, alike in every state.
class ButtonEnviar : public Skin
{
    Q_OBJECT

public:
    explicit ButtonEnviar(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
