#pragma once

#include "skins/Skin.h"

namespace skins {

// The completed-projects button: its icon and the caption on a button face; held down, the pressed face and icon
// take their place.
class TDrsButtonConcluidos : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButtonConcluidos(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
