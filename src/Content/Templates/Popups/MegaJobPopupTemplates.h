#pragma once
// The templates of the mega-job popup: its slot, assign and edit views with the detail card, and
// the slot card and locomotive card it instantiates.
#include <string>

namespace Content::Templates::Popups {

// Where the mega-job popup's cards are shipped.
inline constexpr const char* MegaJobItemsFolder = "PopupItems/MegaJob";

void RegisterMegaJobPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
