#pragma once

#include "skins/Skin.h"

namespace skins {

// The header of the form section that is open: the caption under an upward arrow on pale blue, darker while held
// down. Disabled or with a pointer over it, it shows nothing.
class paletaInativa : public Skin
{
    Q_OBJECT

public:
    explicit paletaInativa(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
