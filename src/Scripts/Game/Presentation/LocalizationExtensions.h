#pragma once
#include <string>
#include <string_view>

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"

namespace Game::Presentation {

struct LocalizationExtensions {
    LocalizationExtensions() = delete;

    // defaultValue for an empty key, without asking the localization; otherwise whatever the
    // localization gives for the key (the key itself, when it has no translation).
    static std::string TranslateOrDefault(const Quarrowe::Common::Localization::ILocalizationProvider& localization,
                                          std::string_view locaKey, std::string_view defaultValue) {
        if (locaKey.empty()) return std::string(defaultValue);
        return localization.Translate(locaKey);
    }
};

} // namespace Game::Presentation
