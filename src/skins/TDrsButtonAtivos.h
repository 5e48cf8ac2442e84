#pragma once

#include "skins/Skin.h"

namespace skins {

// The active-projects button: its icon and the caption on a button face; held down, the pressed face and icon take
// their place.
class TDrsButtonAtivos : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButtonAtivos(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
