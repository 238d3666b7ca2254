#pragma once
// What scene components ask of the popup manager: only opening a popup by its parameters type.
// The popup framework's manager implements it; until then tests hand in a fake.
#include <typeindex>

#include "Quarrowe.Common.Popups/PopupOptions.h"

namespace Quarrowe::Common::Popups {

// Defined by the popup framework; callers here pass none.
class PopupMetadata;

class IPopupManager {
public:
    virtual ~IPopupManager() = default;

    // Nothing when popupType is not a registered popup type; otherwise opens that popup with
    // default parameters.
    virtual void OpenByType(const std::type_index& popupType, const PopupMetadata* metadata, PopupOptions options) = 0;
};

} // namespace Quarrowe::Common::Popups
