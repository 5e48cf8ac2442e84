#pragma once

#include "skins/Skin.h"

namespace skins {

// A label button on a navy rectangle, alike in every state.
class ButtonNavy : public Skin
{
    Q_OBJECT

public:
    explicit ButtonNavy(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
