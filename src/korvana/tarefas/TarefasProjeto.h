#pragma once

#include "platform/shell/View.h"

class QLabel;
class QProgressBar;

namespace controls {
class Button;
class CheckBox;
} // namespace controls
namespace platform {
class RecordList;
}

namespace korvana::tarefas {

// The projects by status: active ones first, then whichever status button is pressed, or every status when the
// "show all" box (offered to users whose rights allow it) is clicked; the box's state asks for every project rather
// than the user's own. A tapped project opens in the project form.
class TarefasProjeto : public platform::View
{
    Q_OBJECT

public:
    explicit TarefasProjeto(QWidget *parent = nullptr);

    // Loads the projects of a state word: "ativos", "pausados", "concluidos", "cancelados", or "" for no status.
    void pblCarregar(const QString &estado = QString());
    // The status letter that a state word asks for; null for "" or any other word.
    static platform::Value statusDe(const QString &estado);

protected:
    void creationComplete() override;

private:
    void lisGetProjetos(const platform::Value &data);
    void listProjetos_clickHandler(const platform::Value &projeto);

    QWidget *vExterno;
    QProgressBar *bi;
    controls::Button *btnAtivos;
    controls::Button *btnPausados;
    controls::Button *btnConcluidos;
    controls::Button *btnCancelados;
    QWidget *hMostrarTodos;
    controls::CheckBox *chkMostrarTodos;
    QLabel *noScraps;
    platform::RecordList *listProjetos;
};

} // namespace korvana::tarefas
