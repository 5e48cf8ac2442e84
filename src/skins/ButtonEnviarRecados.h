#pragma once

#include "skins/Skin.h"

namespace skins {

// The new-note button: its icon and the caption on a button face; held down, the pressed face and icon take their
// place.
class ButtonEnviarRecados : public Skin
{
    Q_OBJECT

public:
    explicit ButtonEnviarRecados(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
