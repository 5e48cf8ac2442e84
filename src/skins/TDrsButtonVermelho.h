#pragma once

#include "skins/Skin.h"

namespace skins {

// The red label button (the message box's No and Cancel, a filter that holds a value): a red plate with the
// caption in white. While disabled a second, greyed plate with its own caption lies over the first.
class TDrsButtonVermelho : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButtonVermelho(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
