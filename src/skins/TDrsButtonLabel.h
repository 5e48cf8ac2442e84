#pragma once

#include "skins/Skin.h"

namespace skins {

// The header of a closed form section: the caption beside a downward arrow on light grey, darker while held down;
// the same resting content while disabled, and nothing with a pointer over it.
class TDrsButtonLabel : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButtonLabel(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
