#pragma once

#include "platform/shell/View.h"

class QProgressBar;

namespace controls {
class Button;
class DateInput;
class ListSpark;
class TextArea;
class TextInput;
} // namespace controls

namespace korvana::tarefas {

// One project in a form: name, alert lead time, description, status, period, the co-workers taking part and the
// persons responsible, as the server sends them (the people sorted by nickname). The user may change what is on
// screen and add people with the two pickers, which are open when the form first shows if it is editable; nothing
// is stored. Pushed with {tipo, codprojeto}; `tipo` "mostrar" makes the loaded fields read-only.
class TarefasProjetoForm : public platform::View
{
    Q_OBJECT

public:
    explicit TarefasProjetoForm(QWidget *parent = nullptr);

    static inline const QString nenhum = QStringLiteral("nenhum");
    static inline const QString mostrar = QStringLiteral("mostrar");

    // The statuses, {label, data}, in the form's order.
    static platform::Value listaStatus();
    // A list of people from the server as the form shows it: each entry with the nickname and department group of
    // the profile's co-worker of its code ("" when there is none), sorted by nickname in character-code order.
    static platform::Value participantes(const platform::Value &lista);
    // Adds to `lista` each of the people picked whose code it does not hold yet, as {codusuario, apelido,
    // codgrupo}, and sorts it again.
    static void adiciona(platform::Value &lista, const platform::Value &escolhidos);

    platform::Value colaboradores() const { return m_colaboradores; }
    platform::Value responsaveis() const { return m_responsaveis; }
    platform::Value statusEscolhido() const { return m_status; }

    void pblMostraComponente();
    // The people picked in the co-worker picker, respectively the responsible picker, join their list.
    void lisAddColaborador();
    void lisAddResponsavel();

protected:
    void creationComplete() override;

private:
    void lisGetProjeto(const platform::Value &data);
    void mostraPessoas(controls::ListSpark *lista, const platform::Value &pessoas);
    void fechaPicker(QWidget *grupo);
    QWidget *picker(const QString &nome, const QString &titulo, controls::ListSpark *&lista, controls::Button *&ok,
                    controls::Button *&cancela);

    platform::Value m_colaboradores = platform::Value::list();
    platform::Value m_responsaveis = platform::Value::list();
    platform::Value m_status;

    QProgressBar *bi;
    QWidget *vExterno;
    controls::TextInput *edtNomeProjeto;
    controls::TextInput *edtAlertaDias;
    controls::TextInput *edtAlertaHoras;
    controls::TextInput *edtAlertaMinutos;
    controls::TextArea *edtDescricao;
    controls::TextInput *cbxStatus;
    controls::DateInput *dtInicio;
    controls::DateInput *dtFinal;
    controls::ListSpark *ltColaboradores;
    controls::ListSpark *ltResponsaveis;
    QWidget *colaboradorGroup;
    controls::ListSpark *sColaborador;
    controls::Button *btnColaboradorOk;
    controls::Button *btnColaboradorCancela;
    QWidget *responsavelGroup;
    controls::ListSpark *sResponsavel;
    controls::Button *btnResponsavelOk;
    controls::Button *btnResponsavelCancela;
};

} // namespace korvana::tarefas
