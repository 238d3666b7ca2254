#pragma once
// The templates of the depots' fleet popups: the locomotive depot's era tabs and vehicle cards.
#include <string>

namespace Content::Templates::Popups {

// The shipped cards and tabs of these popups, outside the popups' folder.
inline constexpr const char* DepotItemsFolder = "PopupItems/Depots";

void RegisterDepotPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
