#pragma once

#include "controls/FiltroBotao.h"
#include "platform/wire/Value.h"

#include <QPointer>
#include <QWidget>

namespace controls {

class Button;
class CheckBoxList;

// The pop-up of a check-list filter: the choices as check boxes (chkList), the operator as one of three radio
// buttons (rbOU any of, rbE all of, rbD none of, which reads "<>"), a select-all and a select-none button, OK and
// Cancel. OK reports isDone(); the opener reads the ticks and the operator and closes the pop-up.
class FiltroCheckListPop : public FiltroPopup
{
    Q_OBJECT

public:
    explicit FiltroCheckListPop(QWidget *parent = nullptr);

    // The choices, as the filter gave them.
    platform::Value oItem = platform::Value::null();
    bool visibleRadioButtonOU = true;
    bool visibleRadioButtonE = true;
    bool visibleRadioButtonD = true;

    // Shows each radio button by its flag; a hidden one takes no room.
    void pblMostraComponente();
    // Unticks every choice.
    void espPreparaCampos();

    CheckBoxList *chkList() const { return m_chkList; }
    skins::SkinnableRadioButton *rbOU() const { return m_rbOU; }
    skins::SkinnableRadioButton *rbE() const { return m_rbE; }
    skins::SkinnableRadioButton *rbD() const { return m_rbD; }
    Button *btnTodos() const { return m_btnTodos; }
    Button *btnNenhum() const { return m_btnNenhum; }

private:
    CheckBoxList *m_chkList;
    skins::SkinnableRadioButton *m_rbOU;
    skins::SkinnableRadioButton *m_rbE;
    skins::SkinnableRadioButton *m_rbD;
    Button *m_btnTodos;
    Button *m_btnNenhum;
};

// The search control of a field whose value is one or several codes out of a known list: a button that opens a
// modal pop-up of the choices (oItem, each holding its label under labelField and its value under dataField) and
// turns the ticks and the operator into a filter expression, with its labels form beside it. The button is red
// while the filter holds a value. Each opening makes a new pop-up, rebuilt from the stored value; the last one is
// kept in popup().
//
// After an OK: isDone(), okJanela({oCampo, sResultado, sLabelResultados}) and change(), in that order, also when
// nothing was ticked. Cancel changes and reports nothing.
class FiltroCheckList : public FiltroBotao
{
    Q_OBJECT

public:
    explicit FiltroCheckList(QWidget *parent = nullptr);
    ~FiltroCheckList() override;

    platform::Value oItem = platform::Value::null();
    // Every value the field may take, each record holding it under oCampo's nomecampo.
    platform::Value oItemOrigem = platform::Value::null();
    QString labelField = QStringLiteral("label");
    QString dataField = QStringLiteral("data");
    // Offer the all-of operator (for a multi-valued field).
    bool visibleRadioButtonE = false;
    // The choices come from the profile or the server, not from the field's definition.
    bool valorComboBD = false;
    // With no choice made, the search names every allowed value.
    bool retornarTodos = false;

    QString pblGetResultadoTodos() const override;
    void pblLimpaSelecao() override;
    void pblPintarFundo() override;
    void pblRecuperarItemDaJanela() override;
    // Forgets the value and both lists.
    void pblLimpaCampos();

    FiltroCheckListPop *popup() const { return m_popup; }

    // A tap on the button.
    void abrir() override;

signals:
    void change();

private:
    void ok();
    void cancelar();

    QPointer<FiltroCheckListPop> m_popup;
};

} // namespace controls
