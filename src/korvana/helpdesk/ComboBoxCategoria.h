#pragma once

#include "korvana/helpdesk/ComboBoxHD.h"

namespace korvana::helpdesk {

// The help-desk categories of the chosen unit or units, each shown with its department's name, narrowed to the linked
// department picker's department (or, in check-list mode, to the departments its filter names). Without a linked
// department picker nothing is offered.
class ComboBoxCategoria : public ComboBoxHD
{
    Q_OBJECT

public:
    explicit ComboBoxCategoria(QWidget *parent = nullptr);

    // change() after the preset code was applied, whether or not the list holds it.
    bool dispatchChangeOnSetCodCategoria = false;

    qint64 codcategoria() const { return codigo(); }
    void setCodcategoria(qint64 codigo) { setCodigo(codigo); }
    QString pblGetResultado(bool somenteEscolhidos = false) const override
    {
        return somenteEscolhidos ? checkListResultado() : pblGetResultadoTodos();
    }

protected:
    bool passa(const platform::Value &entrada) const override;
    void prepara(platform::Value &entrada) const override;
    bool mudaNoPreset() const override { return dispatchChangeOnSetCodCategoria; }

private:
    QString checkListResultado() const;
};

} // namespace korvana::helpdesk
