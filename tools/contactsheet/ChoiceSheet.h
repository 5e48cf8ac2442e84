#pragma once

namespace korvana {
class KorvanaMobile;
}

namespace contactsheet {

class ContactSheet;

// The check box, radio and stepper looks in every state, the choice lists (check list, radio group, stars), the
// date, time, date-time, month and period inputs with their overlays open, and the phones, in the application's
// language (Brazilian Portuguese).
void addChoiceSections(ContactSheet &sheet, korvana::KorvanaMobile &app);

} // namespace contactsheet
