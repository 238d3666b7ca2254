#pragma once
// What scene components, managers and the session ask of the popup manager: opening a popup by its
// parameters type or with a parameters record, and the queries on the popup stack.
// PopupManager implements it; RecordingPopupManager is the test double of the other code's tests.
#include <any>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Quarrowe.Common.Popups/IPopup.h"
#include "Quarrowe.Common.Popups/PopupOptions.h"

namespace Quarrowe::Common::Popups {

// A stored metadata record (PopupMetadata.h); appended to the request as it is.
struct PopupMetadata;

class IPopupManager {
public:
    virtual ~IPopupManager() = default;

    // Nothing when popupType is not a registered popup type; otherwise opens that popup with
    // default parameters.
    virtual void OpenByType(const std::type_index& popupType, const PopupMetadata* metadata, PopupOptions options) = 0;

    // Opens the popup registered for the parameters' type with these parameters. A text is a popup
    // id, never a parameters record (PopupManager opens by id).
    template <class TParameters>
    requires(!std::is_convertible_v<TParameters, std::string_view>) void Open(
        TParameters parameters, PopupOptions options = PopupOptions::None) {
        OpenWithParameters(std::any(std::move(parameters)), options);
    }
    // The record is held by value in `parameters`; its type selects the popup.
    virtual void OpenWithParameters(std::any parameters, PopupOptions options) = 0;

    // The popup on top of the stack; null when the stack is empty.
    virtual IPopup* Peek() const = 0;
    // No popup in the stack.
    virtual bool IsEmpty() const = 0;
    virtual bool IsVisible(std::string_view popupId, int instanceId) const = 0;
    // The open popup of that instance nearest the top that `matches` accepts; null when none does.
    virtual IPopup* Find(const std::function<bool(const IPopup&)>& matches, int instanceId) const = 0;
    // Hands the back key to the popup on top (which may ignore it); true whenever a popup is on
    // top, false on an empty stack.
    virtual bool HandleBackButton() = 0;

    // The open popup of that class (or of a class derived from it) and instance; null when none.
    template <class TPopup>
    TPopup* Get(int instanceId = 0) const {
        return dynamic_cast<TPopup*>(
            Find([](const IPopup& popup) { return dynamic_cast<const TPopup*>(&popup) != nullptr; }, instanceId));
    }
};

} // namespace Quarrowe::Common::Popups
