#pragma once
// The templates of the city's popups: the city's information, the parcel expansion, a service
// building and its upgrade; and the list entry of a city building.
#include <string>

namespace Content::Templates::Popups {

inline constexpr const char* BuildCityBuildingItemKey = "UI/Cards/BuildCityBuildingItem";

// One builder per popup id, registered as folder + "/" + id; the list entry by its key.
void RegisterCityPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
