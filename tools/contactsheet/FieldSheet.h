#pragma once

namespace contactsheet {

class ContactSheet;

// The customer-company and customer-user fields, and the help-desk pickers over a small profile of the
// application's own whose help-desk lists are already fetched, in Brazilian Portuguese.
void addFieldSections(ContactSheet &sheet);

} // namespace contactsheet
