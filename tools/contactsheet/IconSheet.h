#pragma once

namespace contactsheet {

class ContactSheet;

// One section per icon family; each icon large and small, on a light and on a dark ground.
void addIconSections(ContactSheet &sheet);

} // namespace contactsheet
