#pragma once

namespace skins {

class SkinRegistry;

// The looks of the text fields and combo boxes: TextInputSkin, ComboBoxSkin, ComboBoxButtonSkin and TDrsButtonDrop.
void registerFieldSkins(SkinRegistry &registry);

} // namespace skins
