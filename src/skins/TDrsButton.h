#pragma once

#include "skins/Skin.h"

namespace skins {

// The label button of the message box's OK and Yes: a blue plate with the caption in white, alike in every state.
class TDrsButton : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButton(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
