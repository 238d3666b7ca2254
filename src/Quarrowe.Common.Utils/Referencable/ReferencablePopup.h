#pragma once
// A serialisable reference to a popup by its parameters type; converts to the type it names.
#include <optional>
#include <typeindex>
#include <typeinfo>

namespace Quarrowe::Common::Utils::Referencable {

struct ReferencablePopup {
    // Empty when no type is chosen.
    std::optional<std::type_index> PopupType;

    template <class TParameters>
    static ReferencablePopup Of() {
        return ReferencablePopup{std::type_index(typeid(TParameters))};
    }

    bool HasValue() const noexcept { return PopupType.has_value(); }
    operator std::optional<std::type_index>() const noexcept { return PopupType; }
};

} // namespace Quarrowe::Common::Utils::Referencable
