#pragma once
// The session context: the second context the application adds. It owns the player's session
// with the backend (the client, the head of its response chain, the login context, the telemetry
// sender), ticks the client every frame, and runs the start-up steps the boot calls in order:
// GetEndpoints, Login, Finish, and PostStartInitialization once the game scenes are loaded.
//
// Finish: the telemetry endpoint; the analytics' crash labels; the definitions step and the backend's start of the game at the
// same time; the game services; the initial data; the command senders; the network command processor; the models;
// the commands; the consent step, which ends by queueing GameModelContext::OnInitialized.
//
// The session owns the remote log handler and the telemetry tracker from Init, the history-keeping
// network processor from its injection and the consent step from its start; Dispose takes them all
// away, so nothing of an ended session still sends after a restart.
//
// Main thread; the client's requests run on the worker pool and continue here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Application/Context/IEngineUpdateContext.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Commands/CommandsProcessor.h"
#include "System/DateTime.h"
#include "System/Task.h"

namespace Quarrowe {
class CorvaleApplication;
}
namespace Quarrowe::Common::EventTracking {
class DwhService;
}
namespace Game::Model {
class GameModelContext;
class InitialData;
} // namespace Game::Model
namespace Game::Services {
class ServiceProvider;
}
namespace Game::Model::Payment {
class IInAppPurchaseConsumer;
}
namespace Game::Notifications {
class NotificationsService;
}
namespace Plugins::Quarrowe::Firebase {
class NuvoFirebase;
}
namespace Game::Firebase::Implementation {
class FirebaseAnalyticsManager;
}
namespace CV2Application {
class ErrorResponseDataHandler;
namespace Services {
class Cv3DwhEventTracking;
namespace Events {
enum class LoadStep : int;
}
class InAppPurchasesService;
} // namespace Services
} // namespace CV2Application

namespace CV2Application::Networking {

class LoginContext;
class KibanaLogHandler;
class CommandProcessorWithCommandHistory;
class ConsentStep;

// What the running session knows of the player and of its definitions.
struct SessionInfo {
    // The last login's data; absent before a login and after a failed one.
    std::optional<Quarrowe::Common::Backend::LoginResponseData> LoginData;
    // The definitions version of this session; absent until the version request succeeded.
    std::optional<Quarrowe::Common::Backend::DefinitionsResponseData> DefinitionsData;
};

class MainContext : public Quarrowe::Common::ModuleContext<Quarrowe::CorvaleApplication>,
                    public Quarrowe::Common::IEngineUpdateContext {
public:
    static constexpr std::string_view LogTag = "MainContext";
    static constexpr const char* DefinitionsFileName = "data.sqlite";
    // Raised by the boot once localization is ready, just before Finish.
    struct OnLoginSucceded {
        QUARROWE_VALUE_EVENT(OnLoginSucceded, "CV2Application.Networking.MainContext+OnLoginSucceded");
    };

    // The application's own link prefixes: a link that opened the application counts only under
    // one of them (scheme and host compared).
    static const std::vector<std::string>& ValidUrls();

    MainContext();
    ~MainContext() override;

    // The game model context, taken from the application in Init; null before.
    Game::Model::GameModelContext* GameModel() const noexcept { return _gameModelContext; }
    // Ticks since the context was added.
    std::int64_t TickCount() const noexcept { return _tickCount; }

    const Networking::SessionInfo& SessionInfo() const noexcept { return _sessionInfo; }
    // Null before Init and after Dispose.
    Quarrowe::Common::Backend::BackendFacade* Backend() const noexcept { return _backend.get(); }
    // For work that may outlive the context (a request whose answer comes after a restart).
    const std::shared_ptr<Quarrowe::Common::Backend::BackendFacade>& SharedBackend() const noexcept { return _backend; }
    LoginContext* GetLoginContext() const noexcept { return _loginContext.get(); }
    Quarrowe::Common::EventTracking::DwhService* DwhService() const noexcept { return _dwhService.get(); }
    const std::shared_ptr<Quarrowe::Common::EventTracking::DwhService>& SharedDwhService() const noexcept {
        return _dwhService;
    }
    // The game's request services; empty until Finish fills it. Null after Dispose.
    Game::Services::ServiceProvider* Services() const noexcept { return _services.get(); }
    // True until Dispose: work that outlives a wait checks it before it touches the session.
    std::weak_ptr<bool> AliveToken() const noexcept { return _alive; }
    // Null before Init and after Dispose.
    Game::Notifications::NotificationsService* NotificationsService() const noexcept {
        return _notificationsService.get();
    }
    Services::InAppPurchasesService* InAppPurchasesService() const noexcept { return _inAppPurchasesService.get(); }
    // The same service as the payment model asks it to finish granted purchases; null with it.
    Game::Model::Payment::IInAppPurchaseConsumer* PaymentConsumer() const noexcept;
    // Either may be null: a failure to make them is swallowed.
    Plugins::Quarrowe::Firebase::NuvoFirebase* Firebase() const noexcept { return _firebase.get(); }
    Game::Firebase::Implementation::FirebaseAnalyticsManager* FirebaseAnalytics() const noexcept {
        return _firebaseAnalytics.get();
    }
    // Null before Init and after Dispose.
    Services::Cv3DwhEventTracking* EventTracking() const noexcept { return _eventTracking.get(); }
    Networking::KibanaLogHandler* KibanaLogHandler() const noexcept { return _kibanaLogHandler.get(); }
    // Null until the injection and after Dispose.
    CommandProcessorWithCommandHistory* NetworkProcessor() const noexcept { return _networkProcessor.get(); }
    // Null until the consent step started and after Dispose.
    Networking::ConsentStep* ConsentStep() const noexcept { return _consentStep.get(); }
    const std::shared_ptr<ErrorResponseDataHandler>& ResponseDataHandler() const noexcept {
        return _responseDataHandler;
    }

    // The backend's time without its milliseconds; ServerTimeMilliseconds keeps them.
    // NullReferenceException without a client.
    System::DateTime ServerTime() const;
    System::DateTime ServerTimeMilliseconds() const;

    System::Task<Quarrowe::Common::Backend::ResponseData> GetEndpoints();
    System::Task<Quarrowe::Common::Backend::LoginResponse> Login();
    // True when every step ran. A refused start of the game is false without a log line; any other
    // failure is logged as "Error occurred at MainContext.Login: ..." and is false.
    System::Task<bool> Finish();

    // The definitions: the version record, the local file's SHA-1 against its checksum, the file
    // downloaded when they differ, then opened by the game model. A download goes to a temporary
    // file that replaces "data.sqlite" only when its SHA-1 is the reported checksum, so a failed
    // or damaged download leaves the old file as it was.
    System::Task<> LoadAndWriteDefinitions();
    // StartGameException when the backend refuses.
    System::Task<Quarrowe::Common::Backend::ResponseData> StartGame();
    // Every initial-data URL into the parser; its result is not used (missing blocks fail the
    // models).
    System::Task<> LoadInitialData(std::shared_ptr<Game::Model::InitialData> initialData);

    // Starts the consent step for the last login (whether its answer asks for consent); the step
    // ends by queueing OnCMPInitialized, then GameModelContext::OnInitialized.
    void InitCMP();
    // Once per context: a history-keeping processor over the backend (memory 50) becomes the
    // model's network processor and the remote log's source of the command history.
    void InjectNetworkProcessor();
    bool IsNetworkProcessorInjected() const noexcept { return _isNetworkProcessorInjected; }
    // Once the game scenes are loaded: the local notifications' set-up, the advertising
    // identifier and the device's capabilities for telemetry.
    void PostStartInitialization();

    // The text of "impersonate_editor" (the key is deleted), else the launch URL.
    static std::string GetApplicationUrl();
    // Hands a link that begins with one of ValidUrls (case-sensitive) on to the login context.
    void ProcessApplicationUrl(const std::string& urlString);
    Quarrowe::Common::Backend::ClientInformation CreateClientInformation() const;

    void TickUpdate() override;
    void Dispose() override;

protected:
    void Init() override;

private:
    System::Task<> FinishSteps();
    // One load-time record of the boot; nothing without a tracker.
    void ReportLoadStep(Services::Events::LoadStep step);
    // The bytes' SHA-1 against checksum, then the bytes into a temporary file of this write's own
    // beside path, renamed over it. False (path untouched, nothing left beside it) when any of it
    // fails; each failure is logged as an error.
    static bool WriteVerified(const std::string& path, const std::vector<std::uint8_t>& bytes,
                              const std::string& checksum);

    Game::Model::GameModelContext* _gameModelContext = nullptr;
    Networking::SessionInfo _sessionInfo;
    std::shared_ptr<Quarrowe::Common::Backend::BackendFacade> _backend;
    std::shared_ptr<Quarrowe::Common::EventTracking::DwhService> _dwhService;
    std::unique_ptr<Services::Cv3DwhEventTracking> _eventTracking;
    std::shared_ptr<ErrorResponseDataHandler> _responseDataHandler;
    std::shared_ptr<Networking::KibanaLogHandler> _kibanaLogHandler;
    std::unique_ptr<CommandProcessorWithCommandHistory> _networkProcessor;
    std::unique_ptr<Networking::ConsentStep> _consentStep;
    bool _isNetworkProcessorInjected = false;
    std::unique_ptr<LoginContext> _loginContext;
    std::unique_ptr<Game::Services::ServiceProvider> _services;
    std::unique_ptr<Game::Notifications::NotificationsService> _notificationsService;
    std::unique_ptr<Services::InAppPurchasesService> _inAppPurchasesService;
    std::unique_ptr<Plugins::Quarrowe::Firebase::NuvoFirebase> _firebase;
    std::unique_ptr<Game::Firebase::Implementation::FirebaseAnalyticsManager> _firebaseAnalytics;
    // Cleared by Dispose, so the backend's lost-connection callback raises nothing afterwards.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::int64_t _tickCount = 0;
};

} // namespace CV2Application::Networking
