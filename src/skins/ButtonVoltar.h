#pragma once

#include "skins/Skin.h"

namespace skins {

// The back button of the action bar: a white arrow in a row group as high as the bar. Alike in every state.
class ButtonVoltar : public Skin
{
    Q_OBJECT

public:
    explicit ButtonVoltar(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
