#pragma once

#include "skins/Skin.h"

namespace skins {

// A magnifier button: a bare grey magnifier, filling the button, alike in every state.
class TDrsButtonLupa : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButtonLupa(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
