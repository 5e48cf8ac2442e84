#pragma once

#include "skins/Skin.h"

namespace skins {

// The cancelled-projects button: its icon and the caption on a button face; held down, the pressed face and icon
// take their place.
class TDrsButtonCancelados : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButtonCancelados(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
