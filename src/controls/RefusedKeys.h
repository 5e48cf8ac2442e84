#pragma once

class QKeyEvent;

namespace controls {

class TextInput;

// Whether a key would type only characters the field refuses. A field lets the user type what its allowed characters
// let through; such a key must leave the text, a selection included, as it is, so the controls whose letters and
// signs are commands (the date fields) take it before the field does.
bool typesOnlyRefused(const QKeyEvent *event, const TextInput *field);

} // namespace controls
