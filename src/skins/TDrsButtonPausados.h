#pragma once

#include "skins/Skin.h"

namespace skins {

// The paused-projects button: its icon and the caption on a button face; held down, the pressed face and icon take
// their place.
class TDrsButtonPausados : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButtonPausados(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
