#include "Content/Templates/Popups/PopupTemplates.h"

#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Content/Templates/Popups/GeneralPopupTemplates.h"

namespace Content::Templates::Popups {

// One line per family.
void RegisterPopupTemplates(const std::string& folder) {
    RegisterGeneralPopupTemplates(folder);
    RegisterBuildingsPopupTemplates(folder);
}

} // namespace Content::Templates::Popups
