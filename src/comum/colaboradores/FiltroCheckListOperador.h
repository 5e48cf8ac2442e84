#pragma once

#include "controls/ControleFiltro.h"
#include "platform/wire/Value.h"

#include <QString>
#include <QWidget>

namespace controls {
class Button;
}

namespace comum::colaboradores {

// The co-worker filter button: holds a co-worker filter expression ("O;12;40": any of the co-workers 12 and 40,
// "D;...": none of them; without the letter when retornarLetra is off) and the same with nicknames, and shows its
// selected look while it holds one. A press opens the co-worker choice; its confirmation writes the expression.
class FiltroCheckListOperador : public QWidget, public controls::FiltroGuardado
{
    Q_OBJECT

public:
    explicit FiltroCheckListOperador(QWidget *parent = nullptr);
    ~FiltroCheckListOperador() override;

    // --- Settings for the co-worker choice ---
    bool somenteAtivos = true;
    bool visibleRadioButtonOU = true;
    bool visibleRadioButtonE = true;
    bool visibleRadioButtonD = true;
    bool retornarLetra = true;
    bool visibleDepartamentos = true;
    bool visibleUnidade = true;
    // Co-workers from which an expression can be composed; null when unset.
    platform::Value colaboradores = platform::Value::null();

    void locLimpaCampos();
    void pblLimpaSelecao() override;
    // The button shows its selected look exactly while an expression is held.
    void pblPintarFundo() override;
    // pblGetResultado() and pblGetResultadoTodos() answer the expression as it is: an empty or none-of one is not
    // expanded.
    // The codes (or nicknames) of `colaboradores` joined by ";", after "O;" when retornarLetra; null when unset.
    platform::Value pblGetResultadoFromColaboradores() const;
    platform::Value pblGetResultadoLabelFromColaboradores() const;

    // Takes over a confirmed choice: the chosen records (codusuario, apelido) in the order to write, and whether
    // the none-of option was chosen; then repaints and reports okJanela().
    void aceitaEscolha(const platform::Value &escolhidos, bool nenhumDe);

    controls::Button *btnSelecionar() const { return m_botao; }

signals:
    // A choice has been taken over.
    void okJanela();

private:
    void pressionado();
    // Opens the co-worker choice, whose OK hands its choice to aceitaEscolha().
    void abreEscolha();
    platform::Value compoe(const char *campo) const;

    controls::Button *m_botao;
};

} // namespace comum::colaboradores
