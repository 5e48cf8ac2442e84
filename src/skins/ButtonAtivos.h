#pragma once

#include "skins/Skin.h"

namespace skins {

// The active-notes filter: its icon and the caption on a light plate; disabled (the filter in force), the blue
// marked plate is laid over it.
class ButtonAtivos : public Skin
{
    Q_OBJECT

public:
    explicit ButtonAtivos(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
