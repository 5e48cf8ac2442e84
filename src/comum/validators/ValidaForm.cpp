#include "comum/validators/ValidaForm.h"

#include "comum/MessageDlg.h"

namespace comum::validators {

bool ValidaForm::validar()
{
    for (const QPointer<QWidget> &componente : std::as_const(aComponentes)) {
        if (!componente)
            continue;
        const QString erro = componente->property("errorString").toString();
        if (erro.isEmpty())
            continue;
        MessageDlg::show(platform::Value(erro), platform::Value(MessageDlg::ATENCAO), componente);
        m_validou = false;
        return false;
    }
    m_validou = true;
    return true;
}

} // namespace comum::validators
