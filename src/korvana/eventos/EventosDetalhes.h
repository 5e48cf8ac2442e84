#pragma once

#include "platform/shell/View.h"

class QLabel;

namespace korvana::eventos {

// One event of a customer's history, as its list row was handed over: who recorded it, its date and its text.
class EventosDetalhes : public platform::View
{
    Q_OBJECT

public:
    explicit EventosDetalhes(QWidget *parent = nullptr);

protected:
    void creationComplete() override;

private:
    QLabel *lblOperador;
    QLabel *lblData;
    QLabel *lblEvento;
};

} // namespace korvana::eventos
