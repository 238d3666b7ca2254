#pragma once
// The consent step that ends the session's start: decides whether the player must see the
// consent SDK's first layer, shows it when so, and in every case ends by queueing
// GameModelContext::OnCMPInitialized and then OnInitialized, exactly once. Later consent changes
// go to telemetry as "tcf_consent". The session owns one per start and disposes it with itself.
//
// Main thread; the SDK calls back there. A callback that arrives after disposal does nothing.
#include <memory>
#include <optional>
#include <string_view>

#include "Platform/ConsentSdk.h"
#include "Quarrowe.Common.Backend/Login/LoginData.h"

namespace Game::Model {
class IGameModelContext;
}

namespace CV2Application {
class AppConfig;
namespace Services {
class Cv3DwhEventTracking;
}
} // namespace CV2Application

namespace CV2Application::Networking {

class ConsentStep {
public:
    static constexpr std::string_view LogTag = "CMP";

    // The tracker may be null (no telemetry); it hears when the step ends.
    ConsentStep(Game::Model::IGameModelContext& gameModelContext, CV2Application::AppConfig& appConfig,
                Services::Cv3DwhEventTracking* eventTracking);
    ~ConsentStep();
    ConsentStep(const ConsentStep&) = delete;
    ConsentStep& operator=(const ConsentStep&) = delete;

    // Whether the login's answer asks for consent (false when it says nothing).
    static bool RequiredBy(const std::optional<Quarrowe::Common::Backend::LoginResponseData>& loginData);

    // Decides and starts the step with the SDK instance of the platform (none: skipped).
    void InitCMP(bool consentRequiredByBackend);
    void OnCMPInitialized();
    void ShowFirstLayer();
    void OnConsentUpdated(const Platform::ConsentUpdatedEvent& consentEvent);
    // Ends the consent-updated subscription when the SDK had reported ready.
    void Dispose();

    bool IsEnded() const noexcept { return _ended; }
    bool UsercentricsInitialized() const noexcept { return _usercentricsInitialized; }

private:
    void OnInitialized(const Platform::ConsentReadyStatus& status);
    void OnInitializeError(const std::string& errorMessage);

    Game::Model::IGameModelContext& _gameModelContext;
    CV2Application::AppConfig& _appConfig;
    Services::Cv3DwhEventTracking* _eventTracking;
    std::shared_ptr<Platform::IConsentSdk> _usercentrics;
    bool _usercentricsInitialized = false;
    bool _ended = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace CV2Application::Networking
