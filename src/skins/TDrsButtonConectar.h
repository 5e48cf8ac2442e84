#pragma once

#include "skins/Skin.h"

namespace skins {

// The chat screen's connect button: the plug and the caption btnLabel ("Conectar", "Desconectar") on a light plate,
// alike in every state.
class TDrsButtonConectar : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButtonConectar(QWidget *parent = nullptr);

protected:
    void createContent() override;
};

} // namespace skins
