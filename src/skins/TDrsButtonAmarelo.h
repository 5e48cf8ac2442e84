#pragma once

#include "skins/Skin.h"

namespace skins {

// A label button on a yellow rectangle, alike in every state.
class TDrsButtonAmarelo : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButtonAmarelo(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
