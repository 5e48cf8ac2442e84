#pragma once

#include "korvana/helpdesk/ComboBoxHD.h"

namespace korvana::helpdesk {

// The ticket statuses of the chosen unit or units; every entry is offered.
class ComboBoxStatus : public ComboBoxHD
{
    Q_OBJECT

public:
    explicit ComboBoxStatus(QWidget *parent = nullptr);

    qint64 codstatus() const { return codigo(); }
    void setCodstatus(qint64 codigo) { setCodigo(codigo); }

protected:
    bool passa(const platform::Value &entrada) const override;
};

} // namespace korvana::helpdesk
