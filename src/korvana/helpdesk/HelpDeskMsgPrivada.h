#pragma once

#include "korvana/helpdesk/TelaServico.h"

namespace controls {
class Button;
class TextArea;
} // namespace controls

namespace korvana::helpdesk {

// The private note on a help-desk ticket: one text area and its send button. Opened by the ticket screen with its
// data object, it closes at once, with a warning, unless that screen found that the user may edit the ticket. The
// note goes out as the suite's rich text; once the server has it the form closes and the ticket, built anew, loads
// again with the note among its interactions. A note the server did not take stays typed, to be sent again.
class HelpDeskMsgPrivada : public TelaServico
{
    Q_OBJECT

public:
    explicit HelpDeskMsgPrivada(QWidget *parent = nullptr);

    // Sends the note.
    void btnGravarPrivada_click();

protected:
    void creationComplete() override;
    void activate() override;

private:
    controls::TextArea *edtMsgPrivada;
    controls::Button *btnGravarPrivada;
};

} // namespace korvana::helpdesk
