#pragma once
// The templates of the popups on the road of a cargo job: the claims and the job completions.
#include <string>

namespace Content::Templates::Popups {

void RegisterDispatchPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
