#pragma once
// Every popup template the game ships, family by family.
#include <string>

namespace Content::Templates::Popups {

// Registers each popup's template under "<folder>/<popup id>" (the popup settings' folder of the
// UI scene in the client; a test's own folder in a popup test). Calling it again replaces them.
void RegisterPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
