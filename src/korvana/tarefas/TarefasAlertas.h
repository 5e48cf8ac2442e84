#pragma once

#include "platform/shell/View.h"

class QLabel;
class QProgressBar;

namespace platform {
class RecordList;
}

namespace korvana::tarefas {

// The task alerts the main menu brought (its data object: the list of alerts), in the order received; the view
// asks for no alerts of its own. A tap marks the alert read and opens its task.
class TarefasAlertas : public platform::View
{
    Q_OBJECT

public:
    explicit TarefasAlertas(QWidget *parent = nullptr);

protected:
    void creationComplete() override;

private:
    void listTarefas_clickHandler(const platform::Value &alerta);

    QWidget *vExterno;
    QProgressBar *bi;
    QLabel *lblVazio;
    platform::RecordList *listTarefas;
};

} // namespace korvana::tarefas
