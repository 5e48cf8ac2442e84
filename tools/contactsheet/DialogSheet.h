#pragma once

namespace contactsheet {

class ContactSheet;

// The input dialog over a screen: a one-line question, and a co-worker with a period under a unit picker, in
// Brazilian Portuguese.
void addDialogSections(ContactSheet &sheet);

} // namespace contactsheet
