#pragma once

#include "skins/Skin.h"

namespace skins {

// A label button on a blue-grey rectangle, alike in every state.
class ButtonBlueGrey : public Skin
{
    Q_OBJECT

public:
    explicit ButtonBlueGrey(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
