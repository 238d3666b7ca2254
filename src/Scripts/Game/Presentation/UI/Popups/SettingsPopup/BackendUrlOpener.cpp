#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/BackendUrlOpener.h"

#include "Engine/Application.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Quarrowe.Common.Backend/NuvoEndpoints.h"
#include "Platform/ConsentSdk.h"
#include "Scripts/Game/Presentation/Managers/AdManagers/AdManager.h"

namespace Game::Presentation::UI::Popups {

void BackendUrlOpener::OpenWithLanguage(const PresentationServices& services, const std::string& key) {
    std::string url = services.Backend != nullptr ? services.Backend->GetUrl(key) : std::string();
    if (url.empty()) {
        Log::Warning("Url do not exists! key=" + key);
        return;
    }
    if (const auto at = url.find(LanguagePlaceholder); at != std::string::npos) {
        std::string language = services.Backend->ClientInformation().Language.value_or(std::string());
        if (language.empty()) {
            Log::Warning("ClientInformation missing language!");
            language = "en";
        }
        // The language is the client's own setting, but it reaches a URL: escaped as a URL part.
        language = Quarrowe::Common::Backend::UriUtils::EscapeDataString(language);
        for (auto found = at; found != std::string::npos; found = url.find(LanguagePlaceholder, found + language.size()))
            url.replace(found, std::string(LanguagePlaceholder).size(), language);
    }
    Engine::Application::OpenURL(url);
}

bool BackendUrlOpener::ShowConsentSettings() {
    // The configuration's consent switch and store, as the application hands them to the presentation.
    const Managers::AdServices& host = Managers::AdManager::Host();
    if (!(host.RequireConsent && host.RequireConsent())) return false;
    auto sdk = Platform::ConsentSdk::Instance();
    if (sdk == nullptr) return true;
    // The store is looked up again at the dismissal: the application may have restarted meanwhile.
    sdk->ShowSecondLayer([](const Platform::ConsentUserResponse& response) {
        const Managers::AdServices& now = Managers::AdManager::Host();
        if (now.StoreConsents) now.StoreConsents(response.consents);
    });
    return true;
}

} // namespace Game::Presentation::UI::Popups
