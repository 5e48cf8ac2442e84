#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace comum::validators {

// The form-level check: the form's validated controls, in the order the form added them. validar() reads their
// error texts as the validators left them (it runs none) and shows the first one set in an attention box, which
// gives that control the focus back when it closes.
class ValidaForm
{
public:
    QList<QPointer<QWidget>> aComponentes;

    bool validar();
    bool validou() const { return m_validou; }

private:
    bool m_validou = false;
};

} // namespace comum::validators
