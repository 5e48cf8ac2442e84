#pragma once

namespace contactsheet {

class ContactSheet;

// The directory pickers over a small profile of the application's own: the unit picker, the department picker,
// the co-worker field and filter button, and the co-worker details panel, in Brazilian Portuguese.
void addPickerSections(ContactSheet &sheet);

} // namespace contactsheet
