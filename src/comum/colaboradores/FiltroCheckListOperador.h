#pragma once

#include "controls/FiltroBotao.h"
#include "controls/FiltroCheckList.h"
#include "platform/wire/Value.h"

#include <QPointer>
#include <QString>

namespace comum::colaboradores {

// The co-worker filter button: holds a co-worker filter expression ("O;12;40": any of the co-workers 12 and 40,
// "D;...": none of them; without the letter when retornarLetra is off) and the same with nicknames, and wears the
// red look while it holds one. A press opens a check-list pop-up of the company's co-workers (only the active ones
// with somenteAtivos), ticked from the expression held; its OK writes the expression, in the list's order, and
// reports okJanela() (with no item). The button only writes "O" and "D"; an "E" comes only from a restored search.
class FiltroCheckListOperador : public controls::FiltroBotao
{
    Q_OBJECT

public:
    explicit FiltroCheckListOperador(QWidget *parent = nullptr);
    ~FiltroCheckListOperador() override;

    // --- Settings for the co-worker choice ---
    bool somenteAtivos = true;
    bool visibleRadioButtonOU = true;
    bool visibleRadioButtonE = true; // kept for the owner; the pop-up never offers all-of (see above)
    bool visibleRadioButtonD = true;
    bool retornarLetra = true;
    bool visibleDepartamentos = true;
    bool visibleUnidade = true;
    // Co-workers from which an expression can be composed; null when unset.
    platform::Value colaboradores = platform::Value::null();

    void locLimpaCampos();
    void pblLimpaSelecao() override;
    // The red look exactly while an expression is held.
    void pblPintarFundo() override;
    // pblGetResultado() and pblGetResultadoTodos() answer the expression as it is: an empty or none-of one is not
    // expanded.

    // The codes (or nicknames) of `colaboradores` joined by ";", after "O;" when retornarLetra; null when unset.
    platform::Value pblGetResultadoFromColaboradores() const;
    platform::Value pblGetResultadoLabelFromColaboradores() const;

    // The co-workers the choice offers: the profile's, only the active ones with somenteAtivos.
    platform::Value oferecidos() const;
    // Takes over a confirmed choice: the chosen records (codusuario, apelido) in the order to write, and whether
    // the none-of option was chosen; then repaints and reports okJanela().
    void aceitaEscolha(const platform::Value &escolhidos, bool nenhumDe);

    // The pop-up of the last press, while it is open.
    controls::FiltroCheckListPop *popup() const { return m_popup; }

protected:
    void abrir() override;

private:
    void ok();
    platform::Value compoe(const char *campo) const;

    QPointer<controls::FiltroCheckListPop> m_popup;
};

} // namespace comum::colaboradores
