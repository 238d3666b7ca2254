#pragma once
// The templates of the trains' popups: the train list with its in-use and maintenance rows, the
// train-follow popup, and the automation lines' new-line confirmation and change warning.
#include <string>

namespace Content::Templates::Popups {

// The shipped rows of these popups, outside the popups' folder.
inline constexpr const char* TrainsItemsFolder = "PopupItems/Trains";

void RegisterTrainsPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
