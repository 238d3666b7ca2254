#pragma once
// The templates of the automation location popups (cargo and passenger) and of the cards they
// instantiate: location cards with their previews, slot cards, locomotive and repair cards.
#include <string>

namespace Content::Templates::Popups {

// The shipped cards of these popups, outside the popups' folder.
inline constexpr const char* AutomationItemsFolder = "PopupItems/Automation";

void RegisterAutomationPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
