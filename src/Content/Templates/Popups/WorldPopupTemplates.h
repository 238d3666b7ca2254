#pragma once
// The templates of the popups over the world's main screens: the headquarters.
#include <string>

namespace Content::Templates::Popups {

void RegisterWorldPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
