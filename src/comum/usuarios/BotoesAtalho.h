#pragma once

#include "platform/wire/Value.h"

#include <QWidget>

namespace controls {
class Button;
}

namespace comum::usuarios {

// The shortcuts under a viewed customer user's record: the user's company record and the user's history. `oItem`
// is the record's field values (codcliente, codempresa, ...).
class BotoesAtalho : public QWidget
{
    Q_OBJECT

public:
    explicit BotoesAtalho(QWidget *parent = nullptr);

    platform::Value oItem;

private:
    void abreEmpresa();

    controls::Button *btnCliente;
    controls::Button *btnHistorico;
};

} // namespace comum::usuarios
