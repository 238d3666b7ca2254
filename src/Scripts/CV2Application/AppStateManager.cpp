/*
 * Drives the application's boot as a state machine: first frame, start scene, endpoints and login,
 * asset catalogs, localization, the session's finish, then the game scenes. SwitchTo makes the
 * transitions, called from scene events, coroutines and asset callbacks. The backend requests
 * belong to the first state but are awaited only after the start scene is loaded. The coroutines
 * and the asset callbacks can outlast the machine, so they share the _alive flag with it and must
 * test it after a wait, before touching a member.
 */
#include "Scripts/CV2Application/AppStateManager.h"

#include <array>
#include <exception>
#include <utility>

#include "Quarrowe.Common.AssetProvider/IAssetProvider.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/NuvoEndpoints.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/RoutineStarter.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/AppStateManagerEvents.h"
#include "Scripts/CV2Application/ErrorResponseDataHandler.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/CV2Application/Presentation/Preloader.h"
#include "Scripts/CV2Application/Services/Cv3DwhEventTracking.h"
#include "Scripts/CV2Application/Services/Events/LoadTimeEvent.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Exception.h"
#include "System/String.h"

namespace CV2Application {

using Presentation::Preloader;
using Quarrowe::Common::MakeHandler;
using Quarrowe::Common::Backend::ResponseData;
using Services::Events::LoadAction;
using Services::Events::LoadStep;
using GameModelContext = Game::Model::GameModelContext;
using SceneLoadedHandler = System::Event<Engine::Scene, Engine::LoadSceneMode>::Handler;

// The switch has no default label, so a compiler that warns about unhandled enum values can point
// at a state missing here. The "?" covers a value outside the enum.
const char* AppStateManager::ToString(BootState state) noexcept {
    switch (state) {
    case BootState::WaitingForInit: return "WaitingForInit";
    case BootState::LoadScenes: return "LoadScenes";
    case BootState::StartSceneLoaded: return "StartSceneLoaded";
    case BootState::LoadInGame: return "LoadInGame";
    case BootState::GameSceneLoaded: return "GameSceneLoaded";
    case BootState::FatalError: return "FatalError";
    }
    return "?";
}

// The returned function keeps the listener and hands a copy to the machine it builds, so it can be
// called again, for instance after a restart, and the new machine reports to the same listener.
AppStateManagerFactory AppStateManager::Factory(StateListener listener) {
    return [listener = std::move(listener)](Networking::MainContext& mainContext,
                                            Game::Presentation::PresentationContext& presentationContext) {
        return std::unique_ptr<IAppStateManager>(
            std::make_unique<AppStateManager>(mainContext, presentationContext, listener));
    };
}

// Built once and used twice: LoadInGame requests these scenes and OnGameSceneLoaded counts them,
// so a path added here is both loaded and waited for. The strings must equal Scene::Path()
// exactly, which is why the file extension is appended.
const std::vector<std::string>& AppStateManager::GameScenePaths() {
    static const std::vector<std::string> paths = {
        std::string("Assets/Scenes/UIScene") + Engine::SceneManager::SceneFileExtension,
        std::string("Assets/Scenes/WorldScene") + Engine::SceneManager::SceneFileExtension,
    };
    return paths;
}

AppStateManager::AppStateManager(Networking::MainContext& mainContext,
                                 Game::Presentation::PresentationContext& presentationContext, StateListener listener)
    : _mainContext(mainContext), _presentationContext(presentationContext), _bus(presentationContext.EventAggregator()),
      _listener(std::move(listener)) {
    _loadedGameScenes = 0;
    // The boot adds these same four weights to the loading bar: the first when the start scene is
    // loaded, the second after the session's finish, the last two in LoadInGame. A stage that adds
    // a weight of its own must be listed here too.
    static constexpr std::array<float, 4> Weights = {
        Preloader::PRELOAD_STATE_WEIGHT_1_START_SCENE_LOADED, Preloader::PRELOAD_STATE_WEIGHT_2_INITIAL_DATA_LOADED,
        Preloader::PRELOAD_STATE_WEIGHT_3_GAME_SCENE, Preloader::PRELOAD_STATE_WEIGHT_3_LOAD_IN_GAME};
    Preloader::SetMaxPreloadWeight(Weights);
    _appState.MapState(StateCallback::Bind<&AppStateManager::WaitingForInit>(this));
    _appState.MapState(StateCallback::Bind<&AppStateManager::LoadScenes>(this));
    _appState.MapState(StateCallback::Bind<&AppStateManager::StartSceneLoaded>(this));
    _appState.MapState(StateCallback::Bind<&AppStateManager::LoadInGame>(this));
    _appState.MapState(StateCallback::Bind<&AppStateManager::GameSceneLoaded>(this));
    _appState.MapState(StateCallback::Bind<&AppStateManager::FatalError>(this));
    // Comes last because the states must be mapped before one is entered. The listener is called
    // from inside the constructor, so it hears of WaitingForInit before the creator holds the
    // machine.
    SwitchTo(BootState::WaitingForInit);
}

// Clearing the flag stops the coroutines and callbacks that are still waiting; the event handlers
// are bound to the raw this pointer and must be removed one by one. The scene flags tell which
// handler is still subscribed, while the bus handlers are unregistered whether or not they have
// already run.
AppStateManager::~AppStateManager() {
    *_alive = false;
    if (_startSceneSubscribed)
        Engine::SceneManager::SceneLoaded() -= SceneLoadedHandler::Bind<&AppStateManager::OnStartSceneLoaded>(this);
    if (_gameSceneSubscribed)
        Engine::SceneManager::SceneLoaded() -= SceneLoadedHandler::Bind<&AppStateManager::OnGameSceneLoaded>(this);
    if (_bus != nullptr) {
        UnregisterConsentHandlers();
        _bus->Unregister<GameModelContext::OnInitialized>(MakeHandler<&AppStateManager::OnGameModelInitialized>(this));
    }
}

Game::Presentation::Managers::ScreenManager* AppStateManager::Screens() const { return _presentationContext.Screens(); }

Quarrowe::Common::Popups::IPopupManager& AppStateManager::NewPopups() const { return _presentationContext.NewPopups(); }

// The state is recorded and announced before its method is entered, so a listener hears of a state
// ahead of the work done in it. A new state needs a case here, a MapState call in the constructor
// and a name in ToString.
void AppStateManager::SwitchTo(BootState state) {
    _currentState = state;
    if (_listener) _listener(state);
    switch (state) {
    case BootState::WaitingForInit:
        _appState.SwitchToState(StateCallback::Bind<&AppStateManager::WaitingForInit>(this));
        break;
    case BootState::LoadScenes: _appState.SwitchToState(StateCallback::Bind<&AppStateManager::LoadScenes>(this)); break;
    case BootState::StartSceneLoaded:
        _appState.SwitchToState(StateCallback::Bind<&AppStateManager::StartSceneLoaded>(this));
        break;
    case BootState::LoadInGame: _appState.SwitchToState(StateCallback::Bind<&AppStateManager::LoadInGame>(this)); break;
    case BootState::GameSceneLoaded:
        _appState.SwitchToState(StateCallback::Bind<&AppStateManager::GameSceneLoaded>(this));
        break;
    case BootState::FatalError: _appState.SwitchToState(StateCallback::Bind<&AppStateManager::FatalError>(this)); break;
    }
}

// Tracking is optional: without it the step goes unreported and the boot continues.
void AppStateManager::Report(LoadStep step) {
    if (Services::Cv3DwhEventTracking* tracking = _mainContext.EventTracking())
        tracking->SendLoadTimeEvent(LoadAction::Preloader, step);
}

void AppStateManager::WaitingForInit() {
    // Kept in a member because the result is collected later, by AwaitInitSequence, once the start
    // scene is loaded. The wait for the first frame does not depend on it.
    _initSequenceTask = InitSequence();
    Quarrowe::Common::Utils::RoutineStarter::Instance().StartRoutine(FinishFirstFrame(_alive));
}

// The flag is taken by value so that the coroutine frame owns a share of it. The routine starter
// is not part of the machine and may resume this after the machine is destroyed, when reading
// _alive through this would be invalid.
Engine::Routine AppStateManager::FinishFirstFrame(std::shared_ptr<bool> alive) {
    co_await Engine::WaitForEndOfFrame{};
    if (!*alive) co_return;
    Report(LoadStep::ApplicationInitFinished);
    SwitchTo(BootState::LoadScenes);
}

System::Task<ResponseData> AppStateManager::InitSequence() {
    // The machine and the session go together with a restart, which may come while a request is
    // on its way: nothing of either is touched after that (the waiter checks the same flag).
    Networking::MainContext& session = _mainContext;
    // A local copy, since the member itself disappears with the machine while this coroutine is
    // suspended.
    const std::shared_ptr<bool> alive = _alive;
    ResponseData endpoints = co_await session.GetEndpoints();
    // Login needs the endpoints, so a failed request ends the sequence and its response becomes
    // the result that AwaitInitSequence handles.
    if (!*alive || !endpoints.Success) co_return endpoints;
    Quarrowe::Common::Backend::LoginResponse login = co_await session.Login();
    if (login.Success) {
        ResponseData success;
        success.Success = true;
        co_return success;
    }
    // Only the ResponseData part of the failed login is passed on; that is what the response
    // handler takes.
    co_return static_cast<ResponseData>(login);
}

void AppStateManager::LoadScenes() {
    Report(LoadStep::LoadStartSceneStarted);
    Engine::SceneManager::LoadSceneAsync(StartSceneName, Engine::LoadSceneMode::Additive);
    Engine::SceneManager::SceneLoaded() += SceneLoadedHandler::Bind<&AppStateManager::OnStartSceneLoaded>(this);
    // Tells the destructor that a handler is left to remove if the machine goes before the scene
    // arrives.
    _startSceneSubscribed = true;
}

void AppStateManager::OnStartSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) {
    // The event is raised for other scenes as well; those are ignored and the subscription stays.
    if (scene.Name() != StartSceneName) return;
    Engine::SceneManager::SceneLoaded() -= SceneLoadedHandler::Bind<&AppStateManager::OnStartSceneLoaded>(this);
    _startSceneSubscribed = false;
    Engine::SceneManager::SetActiveScene(scene);
    SwitchTo(BootState::StartSceneLoaded);
    if (_bus != nullptr) {
        _bus->Register<GameModelContext::OnCMPStarted>(MakeHandler<&AppStateManager::OnCMPStarted>(this), 0);
        _bus->Register<GameModelContext::OnCMPInitialized>(MakeHandler<&AppStateManager::OnCMPInitialized>(this), 0);
    }
    Report(LoadStep::LoadStartSceneFinished);
    Preloader::IncreasePreloadWeight(Preloader::PRELOAD_STATE_WEIGHT_1_START_SCENE_LOADED);
}

void AppStateManager::OnCMPStarted(const std::shared_ptr<GameModelContext::OnCMPStarted>&) {
    Preloader::SetCMPBackgroundShown(true);
}

// Ends the consent phase: the background is hidden and both handlers are dropped, so a later
// consent event no longer changes the loading screen.
void AppStateManager::OnCMPInitialized(const std::shared_ptr<GameModelContext::OnCMPInitialized>&) {
    Preloader::SetCMPBackgroundShown(false);
    UnregisterConsentHandlers();
}

// Uses _bus without a null check. The destructor tests it first, and OnCMPInitialized can only be
// reached through a registration made on an existing bus.
void AppStateManager::UnregisterConsentHandlers() {
    _bus->Unregister<GameModelContext::OnCMPStarted>(MakeHandler<&AppStateManager::OnCMPStarted>(this));
    _bus->Unregister<GameModelContext::OnCMPInitialized>(MakeHandler<&AppStateManager::OnCMPInitialized>(this));
}

void AppStateManager::StartSceneLoaded() { System::Forget(AwaitInitSequence(_alive)); }

// Joins the two halves of the start: the scene is loaded, and the backend result is awaited here.
// Success leads to the asset steps, a failed response to the response handler and FatalError, and
// an exception to ProcessException.
System::Task<> AppStateManager::AwaitInitSequence(std::shared_ptr<bool> alive) {
    std::exception_ptr failure;
    try {
        const ResponseData result = co_await _initSequenceTask;
        if (!*alive) co_return;
        if (result.Success) {
            Quarrowe::Common::Backend::BackendFacade* backend = _mainContext.Backend();
            if (backend == nullptr) throw System::NullReferenceException();
            const std::string url = backend->GetUrl(Quarrowe::Common::Backend::NuvoEndpoints::CdnUrl);
            // An empty URL is not stored. The reported URL is process-wide, so one stored before a
            // restart stays in place.
            if (!url.empty()) AppConfig::SetCdnUrl(url);
            StartAssetSteps();
        } else {
            if (const auto& handler = _mainContext.ResponseDataHandler()) handler->HandleResponseData(result);
            SwitchTo(BootState::FatalError);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The flag is tested again because the exception may have come out of the wait, during which
    // the machine and its session may have been destroyed.
    if (failure && *alive) ProcessException(failure);
}

// Rethrows the stored exception to get back at its type, since an exception_ptr cannot be
// inspected directly. Anything not derived from std::exception is reported as a System::Exception
// with a fixed text.
void AppStateManager::ProcessException(const std::exception_ptr& exception) {
    const auto& handler = _mainContext.ResponseDataHandler();
    if (!handler) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& ex) {
        handler->ProcessException(ex, nullptr);
    } catch (...) {
        handler->ProcessException(System::Exception("Unknown failure"), nullptr);
    }
}

void AppStateManager::StartAssetSteps() {
    // The asset manager is the presentation's; without one there is nothing to prepare, and the
    // boot goes on with localization.
    auto* assets = _presentationContext.HasAssets()
                       ? dynamic_cast<Game::Presentation::AssetManager*>(&_presentationContext.Assets())
                       : nullptr;
    if (assets == nullptr) {
        Log::Warning("No asset manager: the asset catalogs are not prepared.", LogTag);
        System::Forget(LocalizationStep(_alive));
        return;
    }
    // A weak reference, so a pending callback does not keep the flag in existence. The callbacks
    // need both tests: lock() fails when nobody holds the flag any more, and the value is false
    // when the machine is gone but a suspended coroutine still holds a share.
    std::weak_ptr<bool> alive = _alive;
    assets->AssetProvider().Initialize(std::nullopt, [this, alive](bool success, std::exception_ptr exception) {
        if (const auto flag = alive.lock(); flag && *flag) OnAssetProviderInitialized(success, std::move(exception));
    });
}

void AppStateManager::OnAssetProviderInitialized(bool success, std::exception_ptr exception) {
    // A failed initialization is only logged; the catalog update is requested all the same.
    if (!success) {
        Log::Warning(System::String::Format("AssetProvider.Initialize failed with exception: {0}!",
                                            System::DescribeException(exception)),
                     LogTag);
    }
    std::weak_ptr<bool> alive = _alive;
    auto* assets = dynamic_cast<Game::Presentation::AssetManager*>(&_presentationContext.Assets());
    if (assets == nullptr) throw System::NullReferenceException();
    assets->AssetProvider().UpdateCatalogs(
        [this, alive](bool updated, bool anUpdateWasAvailable, std::exception_ptr updateException) {
            if (const auto flag = alive.lock(); flag && *flag)
                OnCatalogsUpdated(updated, anUpdateWasAvailable, std::move(updateException));
        });
}

// The outcome decides only what is logged: a warning for a failure, a debug line for an applied
// update, nothing when the catalogs were already current. Localization follows in all three cases.
void AppStateManager::OnCatalogsUpdated(bool success, bool anUpdateWasAvailable, std::exception_ptr exception) {
    if (!success) {
        Log::Warning(System::String::Format("AssetProvider.UpdateCatalogs failed. AnUpdateWasAvailable: {0}. "
                                            "Exception: {1}!",
                                            anUpdateWasAvailable, System::DescribeException(exception)),
                     LogTag);
    } else if (anUpdateWasAvailable) {
        Log::Debug("AssetProvider.UpdateCatalogs catalogs updated successfully.", LogTag);
    }
    System::Forget(LocalizationStep(_alive));
}

System::Task<> AppStateManager::LocalizationStep(std::shared_ptr<bool> alive) {
    // Nobody awaits this step: a failure in it goes to the client-error popup, never into a
    // boot that waits for ever on its loading bar.
    std::exception_ptr failure;
    try {
        Quarrowe::Common::Localization::ILocalization* localization = _presentationContext.LocalizationService();
        if (localization == nullptr) throw System::NullReferenceException("The presentation has no localization");
        co_await localization->Initialize();
        if (!*alive) co_return;
        if (_bus == nullptr) throw System::NullReferenceException();
        // The login itself succeeded back in InitSequence; its event is held until localization is
        // initialized.
        _bus->Trigger(Quarrowe::Common::TypeOf<Networking::MainContext::OnLoginSucceded>());
        // Must be registered before Finish is awaited, because Finish queues this event in its
        // last step and a later registration could miss it.
        _bus->RegisterOnce<GameModelContext::OnInitialized>(MakeHandler<&AppStateManager::OnGameModelInitialized>(this),
                                                            0);
        const bool finished = co_await _mainContext.Finish();
        if (!*alive) co_return;
        // The settings and loading bar steps below run after a failed finish too; the test of
        // finished further down keeps this coroutine from moving on to the game scenes.
        if (!finished) SwitchTo(BootState::FatalError);
        if (Game::Presentation::SettingsManager* settings = _presentationContext.Settings()) settings->LoadSavedValues();
        Preloader::IncreasePreloadWeight(Preloader::PRELOAD_STATE_WEIGHT_2_INITIAL_DATA_LOADED);
        _finishStepsDone = true;
        // Whichever comes second makes the switch. If the model's event came first,
        // _gameModelInitialized is already true and the switch happens here; if not,
        // OnGameModelInitialized finds _finishStepsDone true and switches. The one-time
        // registration keeps it from happening twice.
        if (finished && _gameModelInitialized) SwitchTo(BootState::LoadInGame);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && *alive) ProcessException(failure);
}

void AppStateManager::OnGameModelInitialized(GameModelContext::OnInitialized) {
    // The model's event is queued by Finish's last step, but Finish's own continuation reaches the
    // machine a frame later; the game scenes wait until the settings and the loading bar's stage
    // are done.
    _gameModelInitialized = true;
    if (_finishStepsDone) SwitchTo(BootState::LoadInGame);
}

void AppStateManager::LoadInGame() {
    Report(LoadStep::LoadGameSceneStarted);
    Engine::SceneManager::LoadSceneAsync(GameSceneName, Engine::LoadSceneMode::Additive);
    // Both weights in this method are added when the loads are requested, not when they complete.
    Preloader::IncreasePreloadWeight(Preloader::PRELOAD_STATE_WEIGHT_3_GAME_SCENE);
    for (const std::string& path : GameScenePaths())
        Engine::SceneManager::LoadSceneAsync(path, Engine::LoadSceneMode::Additive);
    Engine::SceneManager::SceneLoaded() += SceneLoadedHandler::Bind<&AppStateManager::OnGameSceneLoaded>(this);
    _gameSceneSubscribed = true;
    Preloader::IncreasePreloadWeight(Preloader::PRELOAD_STATE_WEIGHT_3_LOAD_IN_GAME);
}

void AppStateManager::OnGameSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) {
    const std::string path = scene.Path();
    for (const std::string& gameScenePath : GameScenePaths()) {
        // With two paths, the first match gives 1, which is below 2, so the handler waits on; the
        // second gives 2 and the boot proceeds. A scene whose path is not listed leaves the count
        // unchanged.
        if (gameScenePath == path) ++_loadedGameScenes;
    }
    if (_loadedGameScenes < static_cast<int>(GameScenePaths().size())) return;
    Engine::SceneManager::SceneLoaded() -= SceneLoadedHandler::Bind<&AppStateManager::OnGameSceneLoaded>(this);
    _gameSceneSubscribed = false;
    Engine::SceneManager::SetActiveScene(scene);
    SwitchTo(BootState::GameSceneLoaded);
    // The start scene was active until SetActiveScene above, so it is unloaded only after another
    // scene has taken over. Unused assets are released once that unload completes, as the scene
    // may hold some until then. The callback captures nothing and so does not depend on the
    // machine.
    if (auto unload = Engine::SceneManager::UnloadSceneAsync(StartSceneName)) {
        unload->OnCompleted(Engine::AsyncOperation::CompletedHandler::FromCallable(
            [](Engine::AsyncOperation&) { Game::Presentation::AssetManager::UnloadUnusedAssets(); }));
    }
    if (scene.Name() == WorldSceneName && _bus != nullptr)
        _bus->Trigger(std::make_shared<AppStateManagerEvents::GameStartedEvent>());
}

void AppStateManager::GameSceneLoaded() {
    Report(LoadStep::LoadGameSceneFinished);
    _mainContext.PostStartInitialization();
}

// The state has no work of its own: SwitchTo has already recorded it and told the listener. The
// method exists so that the state can be mapped and entered.
void AppStateManager::FatalError() {}

} // namespace CV2Application
