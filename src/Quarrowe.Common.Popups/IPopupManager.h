#pragma once
// What scene components and the session ask of the popup manager: opening a popup by its
// parameters type, or with a parameters record.
// The popup framework's manager implements it; until then tests hand in a fake.
#include <any>
#include <typeindex>
#include <utility>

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

    // Opens the popup registered for the parameters' type with these parameters.
    template <class TParameters>
    void Open(TParameters parameters, PopupOptions options = PopupOptions::None) {
        OpenWithParameters(std::any(std::move(parameters)), options);
    }
    // The record is held by value in `parameters`; its type selects the popup.
    virtual void OpenWithParameters(std::any parameters, PopupOptions options) = 0;
};

} // namespace Quarrowe::Common::Popups
