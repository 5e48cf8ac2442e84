#pragma once

#include "platform/wire/Value.h"

#include <QWidget>

namespace controls {
class Button;
}

namespace comum::clientes {

// The shortcuts under a viewed customer company's record: the company's users, its history and its hours. `oItem`
// is the whole record (codempresa and nomeempresa in its dadoscustom).
class BotoesAtalho : public QWidget
{
    Q_OBJECT

public:
    explicit BotoesAtalho(QWidget *parent = nullptr);

    platform::Value oItem;

    // The data objects the buttons push.
    platform::Value dadosUsuarios() const;
    platform::Value dadosHistorico();

private:

    controls::Button *btnUsuarios;
    controls::Button *btnHistorico;
    controls::Button *btnHora;
};

} // namespace comum::clientes
