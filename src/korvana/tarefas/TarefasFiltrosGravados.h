#pragma once

#include "platform/shell/View.h"

class QFrame;
class QLabel;
class QProgressBar;

namespace controls {
class ListSpark;
}

namespace korvana::tarefas {

// The user's saved task filters, as the profile brought them (the empty entry first); a tapped filter opens the
// task list of that filter. The screen asks the server nothing.
class TarefasFiltrosGravados : public platform::View
{
    Q_OBJECT

public:
    explicit TarefasFiltrosGravados(QWidget *parent = nullptr);

protected:
    void creationComplete() override;

private:
    void pblFiltrar(const platform::Value &filtro);

    QWidget *vExterno;
    controls::ListSpark *listFiltros;
    QLabel *noScraps;
    QFrame *line;
    QProgressBar *bi;
};

} // namespace korvana::tarefas
