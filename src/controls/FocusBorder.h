#pragma once

namespace controls::focusBorder {

// The border of the text field, the combo box and the list: blue while they hold the focus, grey otherwise (they
// draw no focus ring).
inline constexpr unsigned Rest = 0xAAAAAA;
inline constexpr unsigned Focus = 0x51ABD5;

} // namespace controls::focusBorder
