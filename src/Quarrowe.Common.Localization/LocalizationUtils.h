#pragma once
// The language the client picks from the device's system language.
#include <optional>
#include <string>

#include "Engine/Application.h"

namespace Quarrowe::Common::Localization {

class LocalizationUtils {
public:
    LocalizationUtils() = delete;

    // The locale code for the engine's system language; "en" for every language without its own.
    static std::string GetLanguageByDevice();
    static std::string GetLanguageCode(Engine::SystemLanguage language);
    // The language's own name for itself; none for an empty or unknown code.
    static std::optional<std::string> GetNativeName(const std::string& languageCode);
};

} // namespace Quarrowe::Common::Localization
