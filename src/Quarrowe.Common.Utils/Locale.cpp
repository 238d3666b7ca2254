#include "Quarrowe.Common.Utils/Locale.h"

#include <exception>

#include "Platform/AndroidBridge.h"

namespace Quarrowe::Common::Utils {

std::optional<std::string> Locale::GetLanguageCode() {
    try {
        return Platform::AndroidBridge::Current()->LocaleLanguage();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> Locale::GetCountryCode() {
    try {
        return Platform::AndroidBridge::Current()->LocaleCountry();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Quarrowe::Common::Utils
