#pragma once
// The templates of the popups on the road of a cargo job: the dispatch with its job, train and
// wagon steps and their cards, the claims and the job completions.
#include <string>

namespace Content::Templates::Popups {

// Where the dispatch popup's cards and list items are shipped.
inline constexpr const char* DispatchItemsFolder = "PopupItems/Dispatch";

void RegisterDispatchPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
