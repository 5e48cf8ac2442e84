#include "korvana/helpdesk/ComboBoxStatus.h"

#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"

namespace korvana::helpdesk {

ComboBoxStatus::ComboBoxStatus(QWidget *parent)
    : ComboBoxHD({.codigo = QStringLiteral("codstatus"),
                  .nome = QStringLiteral("descricao"),
                  .pasta = QStringLiteral("hd_status"),
                  .metodoUnidade = QStringLiteral("getStatusAcesso"),
                  .metodoUnidades = QStringLiteral("getStatusAcessoUnidades"),
                  .membro = QStringLiteral("status"),
                  .cache = QStringLiteral("status"),
                  .ordem = QStringLiteral("descricaoSort"),
                  .desativado = QString(),
                  .expande = false,
                  .ocupado = true},
                 QStringLiteral("Status"), parent)
{
    setObjectName(QStringLiteral("ComboBoxStatus"));
    combo()->setObjectName(QStringLiteral("cbxStatus"));
    checkList()->setObjectName(QStringLiteral("clStatus"));
}

bool ComboBoxStatus::passa(const platform::Value &) const
{
    return true;
}

} // namespace korvana::helpdesk
