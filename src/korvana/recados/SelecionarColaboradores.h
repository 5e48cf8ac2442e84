#pragma once

#include "platform/shell/View.h"

namespace controls {
class Button;
class ListSpark;
} // namespace controls

namespace korvana::recados {

class CheckList;

// The recipients of a new note ("Colaboradores"): the active co-workers of the user's profile in a check list, which a
// department list narrows, with buttons that check every co-worker shown or none. Confirming opens the compose view
// with the checked co-workers, each once, by shown name. Pushed without data.
class SelecionarColaboradores : public platform::View
{
    Q_OBJECT

public:
    explicit SelecionarColaboradores(QWidget *parent = nullptr);

    // The height of the open department list.
    static constexpr int AlturaDepartamentos = 150;

    // The profile's co-workers whose `enabled` is set, in the profile's order.
    static platform::Value colaboradoresAtivos();
    // The recipient entries {codperfil, apelido, codgrupo} of checked co-workers: each user code once, in order of
    // shown name by character code.
    static platform::Value destinatarios(const platform::Value &marcados);

protected:
    void creationComplete() override;

private:
    void locChangeHandler();
    void btnDeptTouchClick();
    void btnTodosTouchClick();
    void btnNenhumTouchClick();
    void locSelecionaColaboradores();

    platform::Value aColaboradoresAtivos;
    platform::Value aDepartamentos;
    platform::Value oDepartSelected;
    bool bDepartSelected = false;
    bool somenteAtivos = true;

    QWidget *vExterno;
    CheckList *chkList;
    controls::ListSpark *lDepartamento;
    QWidget *painelDepartamentos;
    controls::Button *btnTodos;
    controls::Button *btnNenhum;
    controls::Button *btnDepartamento;
    controls::Button *btnFecharDepartamentos;
    controls::Button *btnConfirmar;
    controls::Button *btnRecados;
};

} // namespace korvana::recados
