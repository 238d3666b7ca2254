#pragma once
// The boot state machine: from the empty boot scene to the running game. It starts endpoint
// discovery and login in the background, loads "StartScene" with the loading bar, prepares the
// asset catalogs and localization, lets the session finish the backend start-up, loads the game
// scenes and hands over to the running game, raising AppStateManagerEvents::GameStartedEvent once.
// Each step goes to the load-time telemetry and to the loading bar. A failed backend start-up ends
// in FatalError behind an error popup that offers a restart.
//
// States, in mapping order: WaitingForInit, LoadScenes, StartSceneLoaded, LoadInGame,
// GameSceneLoaded, FatalError. The constructor enters the first.
//
// Main thread. The machine lives as long as its application; work still in flight when it goes
// (a request, a scene load) finds it gone and does nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Routine.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Backend/Responses/ResponseData.h"
#include "Quarrowe.Common.Utils/StateMachineSimple.h"
#include "Scripts/CV2Application/IAppStateManager.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "System/Task.h"

namespace Quarrowe::Common {
class EventAggregator;
}
namespace Quarrowe::Common::Popups {
class IPopupManager;
}
namespace Game::Presentation::Managers {
class ScreenManager;
}

namespace CV2Application {

namespace Services::Events {
enum class LoadStep : int;
}

class AppStateManager final : public IAppStateManager {
public:
    static constexpr const char* LogTag = "AppStateManager";
    static constexpr const char* StartSceneName = "StartScene";
    static constexpr const char* GameSceneName = "GameScene";
    static constexpr const char* WorldSceneName = "WorldScene";

    enum class BootState : int {
        WaitingForInit = 0,
        LoadScenes = 1,
        StartSceneLoaded = 2,
        LoadInGame = 3,
        GameSceneLoaded = 4,
        FatalError = 5,
    };
    static const char* ToString(BootState state) noexcept;
    // Told each state as it is entered, before its enter step runs (the console prints it).
    using StateListener = std::function<void(BootState)>;

    // The application's factory of this machine (CorvaleApplication::SetAppStateManagerFactory);
    // every machine it makes tells listener its states.
    static AppStateManagerFactory Factory(StateListener listener = {});

    // The UI scene's and the world scene's paths, in load order.
    static const std::vector<std::string>& GameScenePaths();

    AppStateManager(Networking::MainContext& mainContext, Game::Presentation::PresentationContext& presentationContext,
                    StateListener listener = {});
    ~AppStateManager() override;
    AppStateManager(const AppStateManager&) = delete;
    AppStateManager& operator=(const AppStateManager&) = delete;

    // The presentation context's screen manager and popup manager, forwarded.
    Game::Presentation::Managers::ScreenManager* Screens() const;
    Quarrowe::Common::Popups::IPopupManager& NewPopups() const;

    BootState CurrentState() const noexcept { return _currentState; }
    int LoadedGameScenes() const noexcept { return _loadedGameScenes; }

private:
    using StateCallback = Quarrowe::Common::Utils::StateMachineSimple::StateCallback;

    void WaitingForInit();
    void LoadScenes();
    void StartSceneLoaded();
    void LoadInGame();
    void GameSceneLoaded();
    void FatalError();
    void SwitchTo(BootState state);

    System::Task<Quarrowe::Common::Backend::ResponseData> InitSequence();
    Engine::Routine FinishFirstFrame(std::shared_ptr<bool> alive);
    System::Task<> AwaitInitSequence(std::shared_ptr<bool> alive);
    void StartAssetSteps();
    void OnAssetProviderInitialized(bool success, std::exception_ptr exception);
    void OnCatalogsUpdated(bool success, bool anUpdateWasAvailable, std::exception_ptr exception);
    System::Task<> LocalizationStep(std::shared_ptr<bool> alive);
    void ProcessException(const std::exception_ptr& exception);

    void OnStartSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void OnGameSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void OnCMPStarted(const std::shared_ptr<Game::Model::GameModelContext::OnCMPStarted>& evt);
    void OnCMPInitialized(const std::shared_ptr<Game::Model::GameModelContext::OnCMPInitialized>& evt);
    void OnGameModelInitialized(Game::Model::GameModelContext::OnInitialized evt);
    void UnregisterConsentHandlers();
    void Report(Services::Events::LoadStep step);

    Networking::MainContext& _mainContext;
    Game::Presentation::PresentationContext& _presentationContext;
    // The application's bus, which outlives the contexts and this machine.
    Quarrowe::Common::EventAggregator* _bus;
    Quarrowe::Common::Utils::StateMachineSimple _appState;
    int _loadedGameScenes = 0;
    System::Task<Quarrowe::Common::Backend::ResponseData> _initSequenceTask;
    StateListener _listener;
    BootState _currentState = BootState::WaitingForInit;
    // LoadInGame needs both: the model's OnInitialized and the steps after Finish.
    bool _gameModelInitialized = false;
    bool _finishStepsDone = false;
    bool _startSceneSubscribed = false;
    bool _gameSceneSubscribed = false;
    // Cleared by the destructor; every continuation checks it before touching the machine.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace CV2Application
