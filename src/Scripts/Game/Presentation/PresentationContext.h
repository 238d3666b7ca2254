#pragma once
// The presentation layer's context, the last one the application adds, and the root of what the
// player sees: it creates and owns the presentation managers (in the order of their list), keeps
// the registry through which managers, scene components and popups reach each other, and hands
// presentation code the game model, the definitions and the server time.
//
// Life: constructed (registry empty, the string-table localization made when the localization
// configuration is present, plain presentation objects' static context set) -> Init
// (managers created, settings initialised, waiting for the game model) -> LateInit on the game
// model's OnInitialized (every other manager's Init, then every manager's PostInit, then the ads)
// -> Dispose (every manager, a failing one not stopping the rest; static contexts cleared).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Quarrowe.Common.Application/Commands/ValidationResult.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"
#include "Quarrowe.Common.UpdateScheduler/ScheduledEntry.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/IStorage.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerRegistry.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "System/DateTime.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace Quarrowe {
class CorvaleApplication;
}
namespace Definitions {
class GameDefinitions;
}
namespace Engine {
class LocalizationSettings;
}
namespace Quarrowe::Common::Localization {
class ILocalization;
}
namespace CV2Application {
class AppConfig;
namespace Networking {
struct SessionInfo;
}
namespace Services {
class Cv3DwhEventTracking;
}
} // namespace CV2Application

namespace Game::Presentation::Camera {
class MouseDragDetector;
}

namespace Game::Presentation::Managers {
class IAdManager;
class IInputGestureProducer;
class AutoPopupManager;
class AutomaticGameReloaderManager;
class CameraManager;
class CarManager;
class CityManager;
class CollectManager;
class CrateManager;
class FontManager;
class ForcedPopupManager;
class GameNotificationsManager;
class GrayscaleManager;
class HUDManager;
class IndustrialZoneManager;
class InitManager;
class InputManager;
class ItemAnimatorManager;
class LogoManager;
class LowMemoryManager;
class MapManager;
class MarkerManager;
class PassengerTrainBuilderManager;
class PathFindingManager;
class PathRegulationManager;
class PaymentsManager;
class PlayerPresenter;
class PoolManager;
class PostProcessingManager;
class RegionManager;
class RenderTextureManager;
class ScreenManager;
class ScreenNavigatorManager;
class SharedMaterialManager;
class SplinesManager;
class TestTrackManager;
class TrackingAuthorizationManager;
class TrainBuilderManager;
class TrainyardManager;
class VfxManager;
class VisualFeedbackManager;
} // namespace Game::Presentation::Managers

namespace Game::Presentation::Tutorial {
class TutorialManager;
}

namespace Game::Presentation {

class TrainCardOperations;
class AssetManager;
class MaterialSpriteManager;
class MusicManager;
class NotificationManager;
class PaymentConfirmationManager;
class PreferencesManager;
class SettingsManager;
class SoundManager;

class PresentationContext : public Quarrowe::Common::ModuleContext<Quarrowe::CorvaleApplication> {
public:
    // The services record of the managers that take their services as one record; filled before
    // the managers' Init, cleared at Dispose.
    PresentationServices& Services() noexcept { return _services; }

    static constexpr std::string_view LogTag = "PresentationContext";
    using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
    using AnnonymousDisposablePtr = Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr;

    // One step of the context's walks over its managers, for whoever watches them (tests, traces).
    enum class ManagerStep { Created, Init, PostInit, Dispose };
    using ManagerStepListener = std::function<void(ManagerStep step, const Managers::ManagerRegistry::Entry& entry)>;

    PresentationContext();
    ~PresentationContext() override;

    // Taken from the application in Init; null before.
    Game::Model::GameModelContext* GameModel() const noexcept { return _gameModel; }
    // The game model's definitions, taken in LateInit; null before.
    ::Definitions::GameDefinitions* Definitions() const noexcept { return _definitions; }
    // The game model's server time (the session's clock); NullReferenceException without a game
    // model, InvalidOperationException while no session clock is installed.
    System::DateTime ServerTime() const;
    // The player's device-local store (the preferences manager), set in Init; null before.
    IStorage* Storage() const noexcept { return _storage; }
    // The game model's debug flag; false without a game model.
    bool IsDebug() const;

    // The manager registered under exactly T; null when there is none.
    template <class T>
    T* GetManager() const {
        auto found = _managerIndex.find(typeid(T));
        if (found == _managerIndex.end()) return nullptr;
        const RegisteredManager& registered = _managers[found->second];
        auto* manager = dynamic_cast<T*>(registered.Manager.get());
        if (manager == nullptr) throw System::InvalidCastException();
        registered.Reached = true;
        return manager;
    }
    // Hands a started scene behaviour to the manager registered under TManager; logs an error and
    // ignores the behaviour when there is none.
    template <class TManager>
    void Register(Managers::ManagerBehaviourBase<>* behaviour) {
        if (auto found = _managerIndex.find(typeid(TManager)); found != _managerIndex.end()) {
            _managers[found->second].Manager->NoteStepCalled(Managers::ManagerBase<>::RegisterStep);
            _managers[found->second].Manager->Register(behaviour);
            return;
        }
        LogMissingManager(Quarrowe::Common::Utils::SimpleNameOf<TManager>());
    }
    // The managers in creation order.
    std::size_t ManagerCount() const noexcept { return _managers.size(); }
    const Managers::ManagerRegistry::Entry& ManagerEntryAt(std::size_t index) const {
        return *_managers.at(index).Entry;
    }
    Managers::ManagerBase<>& ManagerAt(std::size_t index) const { return *_managers.at(index).Manager; }
    // Whether some code has asked the context for that manager by its class (GetManager and the
    // accessors over it, the services record's filling included).
    bool ManagerReachedAt(std::size_t index) const { return _managers.at(index).Reached; }
    void SetManagerStepListener(ManagerStepListener listener) { _managerStepListener = std::move(listener); }
    // Creates every module's managers, in list order, after making this the managers' context
    // (Init does it with the game's list); nothing, and an error, for no list.
    void CreateManagers(const std::vector<const Managers::ManagerRegistry*>* modules);

    // The game model's read-only view of type T; null when there is none.
    template <class T>
    T* GetModel() const {
        return RequireGameModel().GetReadOnly<T>();
    }
    // Validates and executes the input through the game model's command processor, which sends
    // it to the backend unless the command is local.
    template <class TInput>
    void ProcessCommand(const TInput& inputData) {
        RequireGameModel().CommandProcessor().Process(inputData);
    }
    template <class TInput>
    Quarrowe::Common::ValidationResult ValidateCommand(const TInput& inputData) {
        return RequireGameModel().CommandProcessor().Validate(inputData);
    }

    // On the application's scheduler; times are seconds of real time.
    AnnonymousDisposablePtr ScheduleOnce(const ScheduledUpdate& update, System::TimeSpan dueTime);
    AnnonymousDisposablePtr ScheduleOnce(const ScheduledUpdate& update, double dueTime);
    AnnonymousDisposablePtr Schedule(const ScheduledUpdate& update, System::TimeSpan dueTime, System::TimeSpan period);
    AnnonymousDisposablePtr Schedule(const ScheduledUpdate& update, double dueTime, double period);
    // Nothing when the application has no scheduler.
    void Unschedule(const ScheduledUpdate& update);

    // On the action queue: none when the same action is queued already (or there is no queue),
    // else a handle whose disposal removes it.
    AnnonymousDisposablePtr EnqueueAction(const System::Delegate<void()>& action);
    // The train cards' shared operations (speed-ups, viewing a train, a card's state), over the
    // services record.
    Game::Presentation::TrainCardOperations& TrainCards() const { return *_trainCardOperations; }

    // The session's: its login data and definitions version, its telemetry (null before the
    // session's Init and after its Dispose); and the application's configuration.
    // NullReferenceException without an application or session.
    const CV2Application::Networking::SessionInfo& SessionInfo() const;
    CV2Application::Services::Cv3DwhEventTracking* EventTracking() const;
    const CV2Application::AppConfig& AppConfig() const;

    // A debug suffix for UI texts: empty unless the player is a tester with debug texts on.
    std::string AddDebugText(std::string_view text, bool useNewLine) const;

    // The managers by role; each null while its class is not registered.
    Game::Presentation::SettingsManager* Settings() const;
    Managers::ScreenManager* Screens() const;
    Managers::MarkerManager* Markers() const;
    Managers::IndustrialZoneManager* IndustrialZone() const;
    Game::Presentation::SoundManager* Sounds() const;
    Game::Presentation::MusicManager* Music() const;
    Managers::MapManager* Map() const;
    Game::Presentation::PreferencesManager* Preferences() const;
    Managers::PoolManager* Pool() const;
    Managers::SplinesManager* Splines() const;
    Managers::InputManager* Input() const;
    Managers::ScreenNavigatorManager* ScreenNavigator() const;
    Managers::FontManager* SharedFonts() const;
    Managers::TrainBuilderManager* TrainBuildingManager() const;
    Managers::PassengerTrainBuilderManager* PassengerTrainBuildingManager() const;
    Managers::ItemAnimatorManager* ItemAnimator() const;
    Managers::PaymentsManager* Payments() const;
    Managers::CityManager* City() const;
    Managers::TrackingAuthorizationManager* TrackingAuthorization() const;
    Managers::SharedMaterialManager* SharedMaterials() const;
    Managers::TestTrackManager* TestTrack() const;
    Managers::PlayerPresenter* Player() const;
    Tutorial::TutorialManager* TutorialManager() const;
    Game::Presentation::MaterialSpriteManager* MaterialSpriteManager() const;
    Managers::TrainyardManager* TrainyardManager() const;
    Managers::VfxManager* VfxManager() const;
    Managers::InitManager* InitManager() const;
    Managers::AutoPopupManager* AutoPopupManager() const;
    Managers::GrayscaleManager* GrayscaleManager() const;
    Managers::PostProcessingManager* PostProcessingManager() const;
    Managers::HUDManager* HUDManager() const;
    Managers::CollectManager* CollectManager() const;
    Managers::VisualFeedbackManager* VisualFeedbackManager() const;
    Managers::CameraManager* CameraManager() const;
    Managers::GameNotificationsManager* GameNotificationsManager() const;
    Managers::LogoManager* LogoManager() const;
    Managers::RegionManager* RegionManager() const;
    Managers::PathFindingManager* PathFindingManager() const;
    Managers::RenderTextureManager* RenderTextureManager() const;
    Managers::CrateManager* CrateManager() const;
    Managers::PathRegulationManager* PathRegulationManager() const;
    Managers::CarManager* CarManager() const;
    Managers::AutomaticGameReloaderManager* AutomaticGameReloaderManager() const;
    Managers::ForcedPopupManager* ForcedPopupManager() const;
    Managers::LowMemoryManager* LowMemoryManager() const;
    Game::Presentation::PaymentConfirmationManager* PaymentConfirmationManager() const;
    Managers::IInputGestureProducer* Gestures() const;
    // The world camera's drag detector, which stores itself here when it starts; the context only
    // stores it, weakly (a destroyed detector reads as null).
    Camera::MouseDragDetector* MouseDragDetector() const noexcept { return _mouseDragDetector.Get(); }
    void SetMouseDragDetector(Camera::MouseDragDetector* value);
    // The one handed in (tests), else the registered ads manager; null when neither exists.
    Managers::IAdManager* Ads() const;
    void SetAds(std::shared_ptr<Managers::IAdManager> value) { _ads = std::move(value); }

    // The services scene widgets reach through the context: one handed in (a stand-in set by its
    // caller) wins over the registered manager (notifications, assets). Reading one that is neither
    // fails with NullReferenceException; Dispose drops the handed-in ones.
    Quarrowe::Common::Popups::IPopupManager& NewPopups() const { return Checked(_newPopups); }
    // The services record follows: it never keeps a manager this replaces.
    void SetNewPopups(std::shared_ptr<Quarrowe::Common::Popups::IPopupManager> value) {
        _newPopups = std::move(value);
        _services.NewPopups = _newPopups.get();
    }
    INotificationManager& Notifications() const;
    void SetNotifications(std::shared_ptr<INotificationManager> value) { _notifications = std::move(value); }
    IAssetManager& Assets() const;
    bool HasAssets() const { return _assets != nullptr || AssetManager() != nullptr; }
    // The registered asset manager; null when there is none.
    Game::Presentation::AssetManager* AssetManager() const;
    void SetAssets(std::shared_ptr<IAssetManager> value) { _assets = std::move(value); }
    Quarrowe::Common::Localization::ILocalizationProvider& Localization() const { return Checked(_localization); }
    bool HasLocalization() const noexcept { return _localization != nullptr; }
    void SetLocalization(std::shared_ptr<Quarrowe::Common::Localization::ILocalizationProvider> value) {
        _localization = std::move(value);
    }
    // The localization as a whole service (start-up, languages); null when there is none or the
    // one handed in only translates.
    Quarrowe::Common::Localization::ILocalization* LocalizationService() const noexcept;

    void Dispose() override;

protected:
    void Init() override;

private:
    // The project locale of the string tables.
    static constexpr const char* DefaultLocale = "en";
    void CreateLocalization();
    void FillServices();
    void FillGamePopupServices();
    PresentationServices _services;
    struct RegisteredManager {
        const Managers::ManagerRegistry::Entry* Entry;
        std::unique_ptr<Managers::ManagerBase<>> Manager;
        mutable bool Reached = false;
    };

    template <class T>
    static T& Checked(const std::shared_ptr<T>& service) {
        if (service == nullptr) ThrowMissingService();
        return *service;
    }
    [[noreturn]] static void ThrowMissingService();
    static void LogMissingManager(std::string_view managerName);
    Game::Model::GameModelContext& RequireGameModel() const;
    Quarrowe::Common::UpdateScheduler::Scheduler& RequireScheduler() const;

    void CreateManagers(const Managers::ManagerRegistry& module);
    void OnInitialized(Game::Model::GameModelContext::OnInitialized evt);
    void UnregisterOnInitialized();
    void LateInit();
    void Notify(ManagerStep step, const RegisteredManager& manager) const;

    // Insertion order is creation order; nothing is ever removed.
    std::vector<RegisteredManager> _managers;
    std::unordered_map<std::type_index, std::size_t> _managerIndex;
    Game::Model::GameModelContext* _gameModel = nullptr;
    ::Definitions::GameDefinitions* _definitions = nullptr;
    IStorage* _storage = nullptr;
    ManagerStepListener _managerStepListener;
    std::shared_ptr<Quarrowe::Common::Popups::IPopupManager> _newPopups;
    std::shared_ptr<INotificationManager> _notifications;
    std::shared_ptr<IAssetManager> _assets;
    std::shared_ptr<Managers::IAdManager> _ads;
    Engine::Ref<Camera::MouseDragDetector> _mouseDragDetector;
    std::shared_ptr<Quarrowe::Common::Localization::ILocalizationProvider> _localization;
    // What the rate-box model asks of the presentation, handed to it in LateInit.
    class RateBoxPresentation;
    std::unique_ptr<RateBoxPresentation> _rateBoxPresentation;
    std::unique_ptr<Game::Presentation::TrainCardOperations> _trainCardOperations;
    // The string-table service made by the constructor over its own settings, which outlive it.
    std::unique_ptr<Engine::LocalizationSettings> _localizationSettings;
    std::shared_ptr<Quarrowe::Common::Localization::ILocalization> _ownLocalization;
};

} // namespace Game::Presentation
