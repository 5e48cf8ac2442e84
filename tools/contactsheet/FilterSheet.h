#pragma once

namespace contactsheet {

class ContactSheet;

// The search filters on a screen of their own: the check-list and period filters' buttons empty and holding a
// value, the check-list pop-up over the dimmed screen, the period pop-up in its three modes, and the warning for a
// missing day count standing above the pop-up.
void addFilterSections(ContactSheet &sheet);

} // namespace contactsheet
