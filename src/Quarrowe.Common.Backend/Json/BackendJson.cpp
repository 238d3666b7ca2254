#include "Quarrowe.Common.Backend/Json/BackendJson.h"

#include "System/String.h"

namespace Quarrowe::Common::Backend {

const Json* BackendJson::Find(const Json& j, std::string_view name) {
    if (!j.is_object()) return nullptr;
    const auto exact = j.find(std::string(name));
    if (exact != j.end()) return &*exact;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (System::String::EqualsIgnoreCase(it.key(), name)) return &it.value();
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
    const auto& text = value.get_ref<const std::string&>();
    return System::DateTime::Parse(text,
                                   System::DateTimeStyles::AdjustToUniversal | System::DateTimeStyles::AssumeUniversal);
}

} // namespace Quarrowe::Common::Backend
