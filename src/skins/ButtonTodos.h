#pragma once

#include "skins/Skin.h"

namespace skins {

// The select-all button: its icon and the caption on a light plate, alike in every state.
class ButtonTodos : public Skin
{
    Q_OBJECT

public:
    explicit ButtonTodos(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
