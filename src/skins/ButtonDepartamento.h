#pragma once

#include "skins/Skin.h"

namespace skins {

// The department button: its icon and the caption on a light plate, alike in every state.
class ButtonDepartamento : public Skin
{
    Q_OBJECT

public:
    explicit ButtonDepartamento(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
