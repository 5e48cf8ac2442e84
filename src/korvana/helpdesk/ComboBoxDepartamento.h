#pragma once

#include "korvana/helpdesk/ComboBoxHD.h"

namespace korvana::helpdesk {

// The help-desk departments of the chosen unit or units; deactivated ones only with mostrarInativos, or when it is the
// preset code.
class ComboBoxDepartamento : public ComboBoxHD
{
    Q_OBJECT

public:
    explicit ComboBoxDepartamento(QWidget *parent = nullptr);

    // change() after the preset code was applied, whether or not the list holds it.
    bool dispatchChangeOnSetCodDepartamento = false;

    qint64 coddepartamento() const { return codigo(); }
    void setCoddepartamento(qint64 codigo) { setCodigo(codigo); }
    QString pblGetResultado(bool somenteEscolhidos = false) const override
    {
        return somenteEscolhidos ? checkListResultado() : pblGetResultadoTodos();
    }

protected:
    bool passa(const platform::Value &entrada) const override;
    bool mudaNoPreset() const override { return dispatchChangeOnSetCodDepartamento; }

private:
    QString checkListResultado() const;
};

} // namespace korvana::helpdesk
