#include "korvana/helpdesk/ComboBoxDepartamento.h"

#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"


namespace korvana::helpdesk {

// The per-unit lists are held apart from the profile's flat inf_hd.departamentos, which the ticket screens read.
ComboBoxDepartamento::ComboBoxDepartamento(QWidget *parent)
    : ComboBoxHD({.codigo = QStringLiteral("coddepartamento"),
                  .nome = QStringLiteral("descricao"),
                  .pasta = QStringLiteral("hd_departamento"),
                  .metodoUnidade = QStringLiteral("getDepartamentosAcesso"),
                  .metodoUnidades = QStringLiteral("getDepartamentosAcessoUnidades"),
                  .membro = QStringLiteral("departamentos"),
                  .cache = QStringLiteral("departamentosunidade"),
                  .ordem = QStringLiteral("descricaoSort"),
                  .desativado = QStringLiteral("desativado"),
                  .expande = true,
                  .ocupado = false},
                 QStringLiteral("Departamento"), parent)
{
    setObjectName(QStringLiteral("ComboBoxDepartamento"));
    combo()->setObjectName(QStringLiteral("cbxDepartamento"));
    checkList()->setObjectName(QStringLiteral("clDepartamento"));
}

bool ComboBoxDepartamento::passa(const platform::Value &entrada) const
{
    return ehPreset(entrada) || !desativada(entrada);
}

QString ComboBoxDepartamento::checkListResultado() const
{
    return checkList()->sResultado();
}

} // namespace korvana::helpdesk
