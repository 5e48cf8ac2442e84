#pragma once

namespace contactsheet {

class ContactSheet;

// The app's input controls in their states, in their own looks: the button, the text field (every look state, the
// search prompt, the inside button, the focus border), the number field in its three modes, the text area with its
// prompt and icons, the combo box closed, open, narrowed and read-only with its open button's states, the plain
// list, the search bar, the pop-up list and the form rows with the row being edited; then the choice, date, time and
// phone controls (ChoiceSheet.h).
void addControlSections(ContactSheet &sheet);

} // namespace contactsheet
