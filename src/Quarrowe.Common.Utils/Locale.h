#pragma once
// The device's default locale. Each call asks the platform again; any failure of the bridge gives
// none.
#include <optional>
#include <string>

namespace Quarrowe::Common::Utils {

class Locale {
public:
    Locale() = delete;

    static std::optional<std::string> LanguageCode() { return GetLanguageCode(); }
    static std::optional<std::string> CountryCode() { return GetCountryCode(); }
    static std::optional<std::string> GetLanguageCode();
    static std::optional<std::string> GetCountryCode();
};

} // namespace Quarrowe::Common::Utils
