#include "Quarrowe.Common.Backend/Json/BackendJson.h"

#include "Quarrowe.Common.Backend/Json/BackendDate.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

const Json* BackendJson::Find(const Json& j, std::string_view name) {
    if (!j.is_object()) return nullptr;
    // The members in their order, compared in place: no key is copied for the lookup.
    const auto& members = j.get_ref<const Json::object_t&>();
    for (const auto& [key, value] : members) {
        if (key == name) return &value;
    }
    for (const auto& [key, value] : members) {
        if (System::String::EqualsIgnoreCase(key, name)) return &value;
    }
    return nullptr;
}

std::string BackendJson::WriteDate(System::DateTime value) {
    // Every date-time is handled as UTC: an unspecified one is taken as UTC already.
    if (value.Kind() == System::DateTimeKind::Local) value = value.ToUniversalTime();
    return System::DateTime::SpecifyKind(value, System::DateTimeKind::Utc).ToString(DateFormat);
}

System::DateTime BackendJson::ReadDate(const Json& value) {
    if (!value.is_string()) throw System::FormatException("Expected a date-time text.");
    return ParseBackendDate(value.get_ref<const std::string&>());
}

System::DateTime BackendJson::ReadDate(OnDemandJson& value) {
    // GetString gives up on any other kind.
    return ParseBackendDate(value.GetString());
}

} // namespace Quarrowe::Common::Backend
