#pragma once
// Opens a backend address by endpoint key in the browser, with ":language:" replaced by the client
// language ("en" when the client information has none); a key without an address opens nothing.
#include <string>

namespace Game::Presentation {
struct PresentationServices;
}

namespace Game::Presentation::UI::Popups {

struct BackendUrlOpener {
    BackendUrlOpener() = delete;
    static constexpr const char* LanguagePlaceholder = ":language:";
    static void OpenWithLanguage(const PresentationServices& services, const std::string& key);
    // The privacy settings: under consent management (the application's configuration requires
    // consent) the consent platform's detailed layer, whose dismissal stores the response's
    // consents in that configuration, and true; otherwise nothing, and false (the caller opens
    // its privacy page).
    static bool ShowConsentSettings();
};

} // namespace Game::Presentation::UI::Popups
