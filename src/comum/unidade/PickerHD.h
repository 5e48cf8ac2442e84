#pragma once

#include "controls/ControleFiltro.h"
#include "platform/wire/Value.h"

#include <QWidget>

namespace comum::unidade {

// What the unit link asks of a help-desk picker (classification, status, department, category): reload for the
// unit now chosen, show again from what is already fetched, its mode, its code and its selected entry. The pickers
// themselves live with the help desk; the link only knows them through this.
class PickerHD : public QWidget, public controls::ControleFiltro
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Several values as a filter (check list) instead of one value (combo box).
    bool usarFiltroCheckList = false;

    // Loads the list of the unit or units the link's unit picker now holds, then shows it.
    virtual void pblTrocouUnidade() = 0;
    // Builds the shown list again from the session's caches, without a request.
    virtual void pblMostraComponente() = 0;
    // The code of the combo box's selected entry; -1 without one.
    virtual qint64 codigo() const = 0;
    // The combo box's selected entry; null without one.
    virtual platform::Value itemSelecionado() const = 0;

signals:
    // The user chose an entry or confirmed the check list; a preset applied with the picker's change-on-preset flag.
    void change();
    // A list fetched for a unit change is shown. The pickers filtered by this one's list show again then, since
    // the replies of a unit change come back in any order.
    void listaMostrada();
};

} // namespace comum::unidade
