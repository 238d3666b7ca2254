#pragma once
// The templates of the city buildings' shops and inventory, and the city-building card they list.
#include <string>

namespace Content::Templates::Popups {

// The shipped city-building card, outside the popups' folder.
inline constexpr const char* CityBuildingCardPath = "PopupItems/City/city_building_card";

void RegisterCityShopPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
