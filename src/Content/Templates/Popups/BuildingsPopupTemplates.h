#pragma once
// The templates of the trainyard building popups: each building's own popup, its build offer, its
// upgrade and upgrade-complete popups, the factory's and its consumables', with the tiles, tabs,
// slots and cards they instantiate.
#include <string>

namespace Content::Templates::Popups {

// The shipped list items and cards of these popups, outside the popups' folder.
inline constexpr const char* BuildingItemsFolder = "PopupItems/Buildings";

void RegisterBuildingsPopupTemplates(const std::string& folder);

// The factory's popups (BuildingsFactoryPopupTemplates.cpp), registered by the function above.
void RegisterBuildingsFactoryPopupTemplates(const std::string& folder);
// The depots' locomotive detail popup (BuildingsLocomotiveDetailPopupTemplates.cpp), likewise.
void RegisterBuildingsLocomotiveDetailPopupTemplate(const std::string& folder);

} // namespace Content::Templates::Popups
