#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace controls {

// What a form in search mode asks of each of its search controls: it gathers one condition from each, restores a
// saved search into them and clears them, whatever kind of control stands in a field, and a picker reads another
// picker's filter the same way. Every member has a body that does nothing (or answers no value); a control gives
// those its kind calls for.
//
// Two families carry it. Value filters (the check-list and period filters, and pickers that can turn into a check
// list) hold their condition as text in sResultado, with its labels form beside it. Typed fields (text, number and
// combo box) search by what is typed, unless a restored structured value stands in oItemFiltro.
class ControleFiltro
{
public:
    virtual ~ControleFiltro() = default;

    // The condition as text: a filter expression (comum::ExpressaoFiltro) or a period expression
    // (comum::ExpressaoPeriodo); "" for none.
    virtual QString sResultado() const { return {}; }
    // Its labels form: the same letter followed by the chosen entries' labels, joined by ";".
    virtual QString sLabelResultados() const { return {}; }
    // The condition with "" and a none-of value turned into an explicit any-of list of the allowed values.
    virtual QString pblGetResultadoTodos() const { return sResultado(); }
    // sResultado() itself when `somenteEscolhidos`, else pblGetResultadoTodos().
    virtual QString pblGetResultado(bool somenteEscolhidos = false) const
    {
        return somenteEscolhidos ? sResultado() : pblGetResultadoTodos();
    }

    // Drops the condition and shows the look of an empty filter.
    virtual void pblLimpaSelecao() { }
    // Shows whether the control holds a condition.
    virtual void pblPintarFundo() { }
    // Called before a condition is restored: a filter whose choice list was dropped takes it back from its last
    // pop-up.
    virtual void pblRecuperarItemDaJanela() { }

    // Search mode of a typed field: from then on an edit of the typed text drops oItemFiltro.
    virtual void mostrarFiltro() { }
    // A structured value that stands in place of the typed text, sent as the condition's value untrimmed; null
    // for none.
    virtual platform::Value oItemFiltro() const { return platform::Value::null(); }
    // Restores a condition {valor, label} whose valor is a structured value: empties the text, keeps valor as
    // oItemFiltro and repaints.
    virtual void pblAtribuirItemFiltro(const platform::Value &condicao) { Q_UNUSED(condicao) }
};

// A value filter that keeps its condition as text of its own, which the forms engine writes when it restores a
// saved search (the labels, then the value, then pblPintarFundo()).
class FiltroGuardado : public ControleFiltro
{
public:
    QString sResultado() const override { return m_sResultado; }
    virtual void setSResultado(const QString &valor) { m_sResultado = valor; }
    QString sLabelResultados() const override { return m_sLabelResultados; }
    virtual void setSLabelResultados(const QString &labels) { m_sLabelResultados = labels; }

protected:
    QString m_sResultado;
    QString m_sLabelResultados;
};

} // namespace controls
