#pragma once
// The game's application object. Init builds the application configuration (with the override
// file), adds the game model, session and presentation contexts in that order (each running its
// Init during its own addition; the same order is the order they tick in), makes the presentation
// context the popups' context and creates the boot state machine, which enters its first state.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Quarrowe.Common.Application/CommonApplication.h"
#include "Scripts/CV2Application/IAppStateManager.h"
#include "System/TaskFwd.h"

namespace CV2Application {
class AppConfig;
}
namespace Quarrowe::Common::Backend {
class BackendFacade;
}
namespace CV2Application::Services {
class Cv3DwhEventTracking;
}
namespace Game::Presentation {
struct PlayerSettingsValues;
}
namespace Game::Presentation::Managers {
struct AdServices;
}
namespace System {
class BlockPool;
}

namespace Quarrowe {

class CorvaleApplication : public Quarrowe::Common::CommonApplication {
public:
    static constexpr std::string_view LogTag = "CorvaleApplication";
    // The boot scene, loaded again by Restart.
    static constexpr const char* AppSceneName = "AppScene";
    // The support page's endpoint key.
    static constexpr const char* SupportUrlKey = "support_url";

    CorvaleApplication();
    ~CorvaleApplication() override;

    // How every application of this process makes its boot state machine (process-wide, so it
    // holds across Restart); without one, no boot runs. Empty = none.
    static void SetAppStateManagerFactory(CV2Application::AppStateManagerFactory factory);

    const CV2Application::AppConfig& AppConfig() const noexcept { return *_appConfig; }
    CV2Application::AppConfig& AppConfig() noexcept { return *_appConfig; }
    // The configuration's content server (AppConfig::CdnUrl) and development flag, for the layers
    // that do not reach the configuration's own header.
    static std::string ContentServerUrl();
    bool IsDevelopmentBuild() const;
    // The session's backend client; null without a session context.
    Quarrowe::Common::Backend::BackendFacade* Backend() const;
    // Null when no factory was set.
    CV2Application::IAppStateManager* AppStateManager() const noexcept { return _appStateManager.get(); }

    // Destroys the host's scene object (its destruction disposes the application) and loads the
    // boot scene in single mode, which starts everything anew. Only what is on disk and the
    // process-wide configuration survive.
    void Restart();
    // Saves the preferences and asks the engine to quit.
    void Quit();
    // Fire-and-forget: asks the backend for the support page ("from" added as a parameter when
    // given) and opens the answer's URL in the browser. Nothing shows when anything fails.
    void OpenSupport(std::string from);

    // The settings' telemetry as the "player_settings" record, through the session's tracker;
    // nothing without one.
    void SendPlayerSettings(const Game::Presentation::PlayerSettingsValues& values) const;
    // The frame rate's telemetry as the "fps_counter" record, through the session's tracker;
    // nothing without one.
    void SendFps(const std::string& scene, float fps, std::int32_t qualityLevel) const;
    void SendTutorialStep(const std::string& group, const std::string& id, const std::string& version) const;

private:
    void Init();
    // The ads manager's entries: the build's plug-in configuration and consent rule, revenue to
    // analytics and ad states to telemetry through the session's services.
    void FillAdServices(Game::Presentation::Managers::AdServices& ads);
    // The session's tracker; null without a session.
    CV2Application::Services::Cv3DwhEventTracking* SessionTracking() const;
    System::Task<> OpenSupportAsync(std::string from);

    std::unique_ptr<CV2Application::AppConfig> _appConfig;
    std::unique_ptr<CV2Application::IAppStateManager> _appStateManager;
    // The frame-rate records, made every 30 seconds while the game runs: once the telemetry queue
    // has sent one, its block serves the next.
    std::shared_ptr<System::BlockPool> _fpsEvents;
};

} // namespace Quarrowe
