#pragma once
// The presentation layer's context, the last one the application adds, and the root of what the
// player sees: it creates and owns the presentation managers (in the order of their list), keeps
// the registry through which managers, scene components and popups reach each other, and hands
// presentation code the game model, the definitions and the server time.
//
// Life: constructed (registry empty, plain presentation objects' static context set) -> Init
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
class MaterialSpriteManager;
class MusicManager;
class PassengerTrainBuilderManager;
class PathFindingManager;
class PathRegulationManager;
class PaymentConfirmationManager;
class PaymentsManager;
class PlayerPresenter;
class PoolManager;
class PostProcessingManager;
class PreferencesManager;
class RegionManager;
class RenderTextureManager;
class ScreenManager;
class ScreenNavigatorManager;
class SettingsManager;
class SharedMaterialManager;
class SoundManager;
class SplinesManager;
class TestTrackManager;
class TrackingAuthorizationManager;
class TrainBuilderManager;
class TrainyardManager;
class TutorialManager;
class VfxManager;
class VisualFeedbackManager;
} // namespace Game::Presentation::Managers

namespace Game::Presentation {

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
    // The game model's debug flag; false without a game model.
    bool IsDebug() const;

    // The manager registered under exactly T; null when there is none.
    template <class T>
    T* GetManager() const {
        auto found = _managerIndex.find(typeid(T));
        if (found == _managerIndex.end()) return nullptr;
        auto* manager = dynamic_cast<T*>(_managers[found->second].Manager.get());
        if (manager == nullptr) throw System::InvalidCastException();
        return manager;
    }
    // Hands a started scene behaviour to the manager registered under TManager; logs an error and
    // ignores the behaviour when there is none.
    template <class TManager>
    void Register(Managers::ManagerBehaviourBase<>* behaviour) {
        if (auto found = _managerIndex.find(typeid(TManager)); found != _managerIndex.end()) {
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

    // A debug suffix for UI texts: empty unless the player is a tester with debug texts on.
    std::string AddDebugText(std::string_view text, bool useNewLine) const;

    // The managers by role; each null while its class is not registered.
    Managers::SettingsManager* Settings() const;
    Managers::ScreenManager* Screens() const;
    Managers::MarkerManager* Markers() const;
    Managers::IndustrialZoneManager* IndustrialZone() const;
    Managers::SoundManager* Sounds() const;
    Managers::MusicManager* Music() const;
    Managers::MapManager* Map() const;
    Managers::PreferencesManager* Preferences() const;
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
    Managers::TutorialManager* TutorialManager() const;
    Managers::MaterialSpriteManager* MaterialSpriteManager() const;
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
    Managers::PaymentConfirmationManager* PaymentConfirmationManager() const;
    Managers::IInputGestureProducer* Gestures() const;
    Managers::IAdManager* Ads() const;

    // The services scene widgets reach through the context, handed in by whoever builds them
    // until their managers are built. Reading one that is not set fails with
    // NullReferenceException; Dispose drops them.
    Quarrowe::Common::Popups::IPopupManager& NewPopups() const { return Checked(_newPopups); }
    void SetNewPopups(std::shared_ptr<Quarrowe::Common::Popups::IPopupManager> value) { _newPopups = std::move(value); }
    INotificationManager& Notifications() const { return Checked(_notifications); }
    void SetNotifications(std::shared_ptr<INotificationManager> value) { _notifications = std::move(value); }
    IAssetManager& Assets() const { return Checked(_assets); }
    void SetAssets(std::shared_ptr<IAssetManager> value) { _assets = std::move(value); }
    Quarrowe::Common::Localization::ILocalizationProvider& Localization() const { return Checked(_localization); }
    bool HasLocalization() const noexcept { return _localization != nullptr; }
    void SetLocalization(std::shared_ptr<Quarrowe::Common::Localization::ILocalizationProvider> value) {
        _localization = std::move(value);
    }

    void Dispose() override;

protected:
    void Init() override;

private:
    void FillServices();
    PresentationServices _services;
    struct RegisteredManager {
        const Managers::ManagerRegistry::Entry* Entry;
        std::unique_ptr<Managers::ManagerBase<>> Manager;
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
    ManagerStepListener _managerStepListener;
    std::shared_ptr<Quarrowe::Common::Popups::IPopupManager> _newPopups;
    std::shared_ptr<INotificationManager> _notifications;
    std::shared_ptr<IAssetManager> _assets;
    std::shared_ptr<Quarrowe::Common::Localization::ILocalizationProvider> _localization;
};

} // namespace Game::Presentation
