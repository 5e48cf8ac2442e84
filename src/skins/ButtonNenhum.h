#pragma once

#include "skins/Skin.h"

namespace skins {

// The select-none button: its icon and the caption on a light plate, alike in every state.
class ButtonNenhum : public Skin
{
    Q_OBJECT

public:
    explicit ButtonNenhum(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
