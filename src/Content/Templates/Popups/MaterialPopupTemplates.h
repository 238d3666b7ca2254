#pragma once
// The template of the material popup with its storage, supply and regular-supply panels.
#include <string>

namespace Content::Templates::Popups {

void RegisterMaterialPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
