#include "Content/Templates/Popups/PopupTemplates.h"

#include "Content/Templates/Popups/DispatchPopupTemplates.h"
#include "Content/Templates/Popups/CityPopupTemplates.h"
#include "Content/Templates/Popups/GeneralPopupTemplates.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"

namespace Content::Templates::Popups {

// One line per family.
void RegisterPopupTemplates(const std::string& folder) {
    RegisterGeneralPopupTemplates(folder);
    RegisterDispatchPopupTemplates(folder);
    RegisterLiveOpsPopupTemplates(folder);
    RegisterCityPopupTemplates(folder);
}

} // namespace Content::Templates::Popups
