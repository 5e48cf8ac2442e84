#pragma once

namespace contactsheet {

class ContactSheet;

// The main menu's tiles at a phone's and at a tablet's size: every module look up, down and disabled, and its alert
// look, each on the app's real Button with a caption.
void addTileSections(ContactSheet &sheet);

} // namespace contactsheet
