#pragma once

namespace contactsheet {

class ContactSheet;

// The chrome and the button looks: the action bar on a tablet and a phone with each of its slots, the chat status
// button offline and online, the scroll bar, and every button look in each of its states.
void addChromeSections(ContactSheet &sheet);

} // namespace contactsheet
