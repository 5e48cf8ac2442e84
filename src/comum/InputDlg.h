#pragma once

#include "platform/wire/Value.h"

#include <functional>

class QWidget;

namespace comum {

// The options of the input dialog: a record whose members choose the inputs (unidades, inputText, textArea,
// comboBox, grupo, empresa, colaborador, radioGroup, periodo, checkBox), their settings, the checks made on OK and
// the layout. A member is present when it is there and not null; given when, besides, it is not "", 0 or false.
using OpcoesInputDlg = platform::Value;
// The answer: {OK, CANCEL, text, data, index, selected, codunidade, periodo, periodoFormatado, periodoDataInicial,
// periodoDataFinal}, each member set only by the inputs the dialog holds.
using RespostaInputDlg = platform::Value;

// Asks the user for one or more answers in a panel laid over the active view, with OK and Cancel. The inputs stand
// in a fixed order whatever the order of the options: unit picker, question, one-line text, text area, combo box,
// department group, customer company, co-worker, radio buttons, hint, period, check box.
class InputDlg
{
public:
    InputDlg() = delete;

    using Listener = std::function<void(const RespostaInputDlg &resposta)>;

    // Builds the dialog in a box of that size and returns at once, with the panel (null when no view is shown).
    // The panel leaves at Cancel, or at an OK whose checks pass; then the listener receives the answer. A check
    // that refuses OK shows an attention box and leaves the dialog open with its inputs as they are.
    static QWidget *show(const OpcoesInputDlg &opcoes, int width, int height, Listener listener = {});
};

} // namespace comum
