#pragma once
// Everything the popup routing, the forced popups, the action queue, the presentation extensions,
// the item presenter and the train cards reach through the presentation context: the shared
// services, the managers they call and the models they read. The presentation context fills one
// and hands it to those managers; tests fill it with stand-ins. Pointers are non-owning and may
// stay null where a test does not need the service; the owner keeps them alive while the managers
// run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Scripts/Game/Presentation/UI/Popup/GamePopupServices.h"
#include "System/DateTime.h"
#include "System/Exception.h"

namespace Definitions {
class GameDefinitions;
}
namespace Quarrowe::Common {
class EventAggregator;
template <class TContext>
class CommandProcessor;
} // namespace Quarrowe::Common
namespace Quarrowe::Common::UpdateScheduler {
class Scheduler;
}
namespace Quarrowe::Common::Popups {
class IPopupManager;
}
namespace Quarrowe::Common::Localization {
class ILocalizationProvider;
}
namespace Quarrowe::Common::Backend {
class BackendFacade;
}
namespace Game::Model {
class IGameModelContext;
}
namespace Game::Model::Identifiers {
class PaymentReferenceId;
class RegionId;
}
namespace CV2Application::Services {
class IProductReference;
}
namespace Game::Model::Trainyard {
class IUpgradableBuildingModel;
}
namespace Game::Model::Factory {
class IFactoryModel;
class IFactoryDefinitions;
} // namespace Game::Model::Factory
namespace Game::Model::PassengerAutomation {
class IPassengerAutomationDepotModel;
}
namespace Game::Model::ClientStorageData {
class IClientStorageDataModel;
}
namespace Game::Model::Warehouse {
class IWarehouseModel;
}
namespace Game::Model::Era {
class IEraModel;
}
namespace Game::Model::Job {
class IJobModel;
}
namespace Game::Model::TrainRoute {
class ITrainRouteModel;
}
namespace Game::Model::Locomotive {
class ILocomotiveModel;
}
namespace Game::Model::PassengerTrain {
class IPassengerTrainModel;
}
namespace Game::Model::CargoCrane {
class ICargoCraneModel;
}
namespace Game::Model::FuelStation {
class IFuelStationModel;
}
namespace Game::Model::TrainCargo {
class ITrainCargoModel;
}
namespace Game::Model::PassengerStation {
class IPassengerStationModel;
}
namespace Game::Model::Gifts {
class IGiftsModel;
}
namespace Game::Model::SpecialOffer {
class ISpecialOfferModel;
}
namespace Game::Model::MegaJob {
class ILocomotiveMegaJobModel;
}
namespace Game::Model::WagonDepot {
class IWagonDepotModel;
}

namespace Game::Presentation {

class INotificationManager;
struct PlayerSettingsValues;
class SettingsManager;

namespace Managers {
class IScreenManager;
class IScreenNavigatorManager;
class IInputManager;
class ICameraManager;
class ITutorialManager;
class ISplinesManager;
class ILowMemoryManager;
class ITrainBuilderManager;
class IIndustrialZoneManager;
class IAutoPopupManager;
class ICollectManager;
class ITrainyardManager;
class IShopCategories;
class ITooltipManager;
} // namespace Managers

struct PresentationServices {
    Quarrowe::Common::EventAggregator* EventAggregator = nullptr;
    Quarrowe::Common::UpdateScheduler::Scheduler* Scheduler = nullptr;
    Quarrowe::Common::CommandProcessor<void>* CommandProcessor = nullptr;
    ::Definitions::GameDefinitions* Definitions = nullptr;
    // The game model's read-only side, for the rules that read several models at once (boosted
    // costs, fuel costs).
    const Game::Model::IGameModelContext* GameModel = nullptr;
    // The game model's server time.
    std::function<System::DateTime()> ServerTime;
    Quarrowe::Common::Popups::IPopupManager* NewPopups = nullptr;
    Quarrowe::Common::Localization::ILocalizationProvider* Localization = nullptr;
    INotificationManager* Notifications = nullptr;
    // The session context's backend facade.
    Quarrowe::Common::Backend::BackendFacade* Backend = nullptr;
    // Sends the settings' telemetry record (the application root maps it); empty: nothing is sent.
    std::function<void(const PlayerSettingsValues&)> TrackPlayerSettings;
    // The player's settings, which own the graphics quality level.
    SettingsManager* Settings = nullptr;
    // Sends the frame-rate telemetry record ("fps_counter": scene, fps, quality level).
    std::function<void(const std::string& scene, float fps, std::int32_t settings)> TrackFps;
    // What the application root lends the popups (it fills these when it makes the context; each
    // may be empty, then nothing happens): the client's version line, a restart from the boot
    // scene, quitting, and the store's in-app update check, whose callback runs when the
    // application is not replaced by an update.
    std::function<std::string()> ClientVersion;
    std::function<void()> RestartApplication;
    std::function<void()> QuitApplication;
    std::function<void(std::function<void()> onFailed)> CheckForAppUpdate;
    // Sends the tutorial's step record ("tutorial_step": group, row id, tutorial version).
    std::function<void(const std::string& group, const std::string& id, const std::string& version)>
        TrackTutorialStep;

    Managers::IScreenManager* ScreenManager = nullptr;
    Managers::IScreenNavigatorManager* ScreenNavigatorManager = nullptr;
    Managers::IInputManager* InputManager = nullptr;
    Managers::ICameraManager* CameraManager = nullptr;
    Managers::ITutorialManager* TutorialManager = nullptr;
    Managers::ISplinesManager* SplinesManager = nullptr;
    Managers::ILowMemoryManager* LowMemoryManager = nullptr;
    Managers::ITrainBuilderManager* TrainBuilderManager = nullptr;
    Managers::IIndustrialZoneManager* IndustrialZoneManager = nullptr;
    Managers::ICollectManager* CollectManager = nullptr;
    Managers::ITrainyardManager* TrainyardManager = nullptr;
    Managers::IShopCategories* ShopCategories = nullptr;
    Managers::ITooltipManager* TooltipManager = nullptr;
    Managers::IAutoPopupManager* AutoPopupManager = nullptr;

    // The trainyard buildings' upgrade views (the game model's read-only views of those models).
    const Game::Model::Trainyard::IUpgradableBuildingModel* WarehouseBuilding = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* LocomotiveDepotBuilding = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* WagonDepotBuilding = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* FuelStationBuilding = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* CargoCraneBuilding = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* SupplyDepotBuilding = nullptr;
    const Game::Model::Trainyard::IUpgradableBuildingModel* PassengerStationBuilding = nullptr;
    const Game::Model::Factory::IFactoryModel* FactoryModel = nullptr;
    const Game::Model::Factory::IFactoryDefinitions* FactoryDefinitions = nullptr;
    const Game::Model::PassengerAutomation::IPassengerAutomationDepotModel* PassengerAutomationDepotModel = nullptr;
    Game::Model::ClientStorageData::IClientStorageDataModel* ClientStorage = nullptr;
    const Game::Model::Warehouse::IWarehouseModel* WarehouseModel = nullptr;
    const Game::Model::Era::IEraModel* EraModel = nullptr;
    const Game::Model::Job::IJobModel* JobModel = nullptr;
    const Game::Model::TrainRoute::ITrainRouteModel* TrainRouteModel = nullptr;
    const Game::Model::Locomotive::ILocomotiveModel* LocomotiveModel = nullptr;
    const Game::Model::PassengerTrain::IPassengerTrainModel* PassengerTrainModel = nullptr;
    const Game::Model::CargoCrane::ICargoCraneModel* CargoCraneModel = nullptr;
    const Game::Model::TrainCargo::ITrainCargoModel* TrainCargoModel = nullptr;
    // Writable: the fuel train tells it when it has left.
    Game::Model::FuelStation::IFuelStationModel* FuelStationModel = nullptr;
    const Game::Model::PassengerStation::IPassengerStationModel* PassengerStationModel = nullptr;
    const Game::Model::Gifts::IGiftsModel* GiftsModel = nullptr;
    const Game::Model::SpecialOffer::ISpecialOfferModel* SpecialOfferModel = nullptr;
    const Game::Model::MegaJob::ILocomotiveMegaJobModel* MegaJobModel = nullptr;
    const Game::Model::WagonDepot::IWagonDepotModel* WagonDepotModel = nullptr;
    // The store product reference of a payment reference (the payments manager's); empty, or a
    // null answer, when there is no store.
    std::function<std::shared_ptr<CV2Application::Services::IProductReference>(
        const Game::Model::Identifiers::PaymentReferenceId&)>
        GetProductReference;
    // The game popup base's services.
    UI::Popup::GamePopupServices GamePopups;

    // ServerTime's answer; NullReferenceException while none is set.
    System::DateTime ServerNow() const;
};

// The service or NullReferenceException, for the managers' reads of a service they cannot do without.
template <class T>
T& Require(T* service) {
    if (service == nullptr) throw System::NullReferenceException();
    return *service;
}

inline System::DateTime PresentationServices::ServerNow() const {
    if (!ServerTime) throw System::NullReferenceException();
    return ServerTime();
}

} // namespace Game::Presentation
