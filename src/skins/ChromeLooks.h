#pragma once

namespace skins {

// Dresses the chrome of the view navigator: every action bar made from now on wears ActionBarSkin, and the back
// button every view inherits is a SkinnableButton in ButtonVoltar. Done once, when the app's looks are loaded
// (SkinCatalogue.cpp); calling it again changes nothing.
void installChromeLooks();

} // namespace skins
