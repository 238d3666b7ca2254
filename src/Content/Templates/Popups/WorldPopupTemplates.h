#pragma once
// The templates of the popups over the world's main screens: the headquarters, the era change,
// the era map and the region screen.
#include <string>

namespace Content::Templates::Popups {

// Where the map's cards and list items are shipped.
inline constexpr const char* MapItemsFolder = "PopupItems/Map";

void RegisterWorldPopupTemplates(const std::string& folder);
void RegisterRegionMapPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
