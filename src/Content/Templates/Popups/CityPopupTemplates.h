#pragma once
// The templates of the city's popups: the city's information, the parcel expansion, a service
// building and its upgrade.
#include <string>

namespace Content::Templates::Popups {

// One builder per popup id, registered as folder + "/" + id.
void RegisterCityPopupTemplates(const std::string& folder);

} // namespace Content::Templates::Popups
