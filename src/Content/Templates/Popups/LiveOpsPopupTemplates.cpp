/*
 * Registers the cards first, then passes the same folder to the company, pass and tasks families
 * in turn.
 */
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"

#include "Content/Templates/Popups/LiveOpsBuilders.h"

namespace Content::Templates::Popups {

void RegisterLiveOpsPopupTemplates(const std::string& folder) {
    // Takes no folder, so a changed folder moves only the popup ids below.
    LiveOps::RegisterCardTemplates();
    LiveOps::RegisterCompanyPopupTemplates(folder);
    LiveOps::RegisterPassPopupTemplates(folder);
    LiveOps::RegisterTasksPopupTemplates(folder);
}

} // namespace Content::Templates::Popups
