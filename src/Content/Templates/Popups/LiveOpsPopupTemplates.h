#pragma once
// The templates of the live-operations popups: the company popups, the era and event passes with
// their offers and the endless chest, and the weekly tasks; with the shop's cards.
#include <string>

namespace Content::Templates::Popups {

// One builder per popup id, registered as folder + "/" + id.
void RegisterLiveOpsPopupTemplates(const std::string& folder);

namespace LiveOps {
// Each family's share of RegisterLiveOpsPopupTemplates.
void RegisterCompanyPopupTemplates(const std::string& folder);
void RegisterPassPopupTemplates(const std::string& folder);
void RegisterTasksPopupTemplates(const std::string& folder);
} // namespace LiveOps

} // namespace Content::Templates::Popups
