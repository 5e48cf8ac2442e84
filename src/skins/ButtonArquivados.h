#pragma once

#include "skins/Skin.h"

namespace skins {

// The archived-notes filter: its icon and the caption on a light plate; disabled (the filter in force), the blue
// marked plate alone takes its place.
class ButtonArquivados : public Skin
{
    Q_OBJECT

public:
    explicit ButtonArquivados(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
