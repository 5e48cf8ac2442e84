#pragma once

#include "korvana/helpdesk/ComboBoxHD.h"

namespace korvana::helpdesk {

// The classifications of the chosen unit or units. Without both linked pickers in check-list mode, an entry is
// offered when it is general (no department, no category), or of the linked department and valid in all its
// categories, or of the linked department and category; the preset code even when deactivated. With both linked
// pickers in check-list mode the rules follow their chosen expressions.
class ComboBoxClassificacao : public ComboBoxHD
{
    Q_OBJECT

public:
    explicit ComboBoxClassificacao(QWidget *parent = nullptr);

    qint64 codclass() const { return codigo(); }
    void setCodclass(qint64 codigo) { setCodigo(codigo); }

protected:
    bool passa(const platform::Value &entrada) const override;
};

} // namespace korvana::helpdesk
