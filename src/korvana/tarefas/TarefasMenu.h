#pragma once

#include "platform/shell/View.h"

class QProgressBar;

namespace controls {
class ListSpark;
}

namespace korvana::tarefas {

// The entry of the task module: the user's pending tasks, the delegated tasks, the saved task filters and the
// projects. A tap on an entry opens its screen with a data object of its own; the menu asks the server nothing.
class TarefasMenu : public platform::View
{
    Q_OBJECT

public:
    explicit TarefasMenu(QWidget *parent = nullptr);

    // The screen each entry opens and its data object (absent: none), by the entry's place; -1 or any other place
    // opens nothing.
    static QString telaDaEntrada(int indice);
    static platform::Value dadosDaEntrada(int indice);

private:
    void list_changeHandler(int indice);

    QWidget *vExterno;
    controls::ListSpark *list;
    QProgressBar *bi;
};

} // namespace korvana::tarefas
