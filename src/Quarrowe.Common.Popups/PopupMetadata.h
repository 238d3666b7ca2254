#pragma once
// Metadata attached to an open request: the stored record (category, JSON text, phases) and the
// base of the caller's record classes. A record class names its category with
//   static constexpr std::string_view Category = "...";
// and has its to_json / from_json.
#include <string>
#include <typeindex>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "Quarrowe.Common.Popups/PopupTypes.h"
#include "Quarrowe.Common.Popups/PopupUtils.h"

namespace Quarrowe::Common::Popups {

struct PopupMetadata {
    std::string Category;
    std::string Parameters;
    MetadataExecution Execution = MetadataExecution::None;

    friend bool operator==(const PopupMetadata&, const PopupMetadata&) = default;
};

void to_json(PopupJson& json, const PopupMetadata& metadata);
void from_json(const PopupJson& json, PopupMetadata& metadata);

template <class T>
concept HasMetadataCategory = requires {
    std::string_view(T::Category);
};

// The dynamic type and JSON text of a record class, for requests that hold records by interface.
template <class Derived>
class PopupMetadataRecord : public IPopupMetadata {
public:
    std::type_index DynamicType() const override { return typeid(Derived); }
    std::string DynamicTypeName() const override { return PopupUtils::TypeName<Derived>(); }
    bool TrySerializeSelf(std::string& json) const override {
        return PopupUtils::TrySerialize(static_cast<const Derived&>(*this), json);
    }
};

} // namespace Quarrowe::Common::Popups
