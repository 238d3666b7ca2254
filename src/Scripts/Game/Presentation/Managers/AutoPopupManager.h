#pragma once
// Opens what stands for a trainyard building or a shortcut of the station: a tap on a building, a
// HUD button, a card or a shop button ends here.
//
// Each building routine decides, from the building's model and the active screen: the
// build-complete popup (a construction has finished), the upgrade-complete popup (an upgrade has
// finished), the build offer (not built yet) or the building's own popup. A routine or shortcut
// that needs the station screen and finds another one active asks the screen navigator to go to
// the station with a callback that repeats the same call, and ends.
//
// The manager also hands a newly bought train over to the depot (one hand-off at a time) and ends
// the follow of an open train-follow popup when the camera starts following something else.
//
// Callbacks handed to the navigator (and the build offer's way to the gem market) hold the manager
// weakly: after Dispose, or once the manager is gone, they do nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"

namespace Definitions {
enum class JobTypeEnum : int;
}

namespace Game::Presentation::Managers {

class AutoPopupManager;
// Its scene component in the game scene: every 29th frame it calls the context's manager's
// UpdateOncePerSecond. The manager takes no behaviour, so registering it changes nothing.
class AutoPopupManagerBehaviour final
    : public Engine::Cloneable<AutoPopupManagerBehaviour, ManagerBehaviourBase<AutoPopupManager>> {
public:
    void Update() override;
};

class AutoPopupManager final : public ManagerBase<>, public IAutoPopupManager {
public:
    QUARROWE_TYPE_NAME(AutoPopupManager, "Game.Presentation.Managers.AutoPopupManager");
    static constexpr std::string_view LogTag = "AutoPopupManager";
    using EraId = Game::Model::Identifiers::EraId;
    using FactoryId = Game::Model::Identifiers::FactoryId;
    using JobId = Game::Model::Identifiers::JobId;
    using WagonCategoryId = Game::Model::Identifiers::WagonCategoryId;

    // In the manager list: over the presentation context's services.
    AutoPopupManager();
    explicit AutoPopupManager(const PresentationServices& services);
    AutoPopupManager(const AutoPopupManager&) = delete;
    AutoPopupManager& operator=(const AutoPopupManager&) = delete;

    // Carried for others: the depot's showroom spawner sets it when its train has loaded, and the
    // navigator's depot transition waits for it.
    bool DepotTrainLoaded = false;

    // Registers the assign-id and camera-follow handlers; Dispose removes them.
    void Init() override;
    void Dispose() override;
    // Called by the scene component every 29th frame; nothing to do.
    void UpdateOncePerSecond() {}

    // The building routines.
    void OpenWarehouse() override;
    // selectedEra none: the depot popup's default era.
    void OpenLocoDepot(const EraId& selectedEra) override;
    void OpenFactory(const FactoryId& factoryId) override;
    void OpenWagonDepot(const WagonCategoryId& wagonCategoryId) override;
    void OpenFuelStationPopup() override;
    void OpenCargoCranePopup() override;
    void OpenSupplyDepotPopup();
    // jobId may be none; with claimIncomeIfAvailable the depot's first uncollected income entry is
    // claimed instead, from the marker, when there is one.
    void OpenPassengerStation(const JobId& jobId, bool claimIncomeIfAvailable,
                              Engine::Ref<Engine::Transform> claimMarkerTransform) override;
    // Without an income claim and without a marker.
    void OpenPassengerStation(const JobId& jobId) override {
        OpenPassengerStation(jobId, false, Engine::Ref<Engine::Transform>());
    }

    // The shortcuts.
    void OpenFuelStationUpgrade() override;
    void OpenCargoCraneUpgradePopup() override;
    void OpenMegaJob(const Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& megaJobId);
    void OpenFactoryWithIdInStation(const FactoryId& factoryId);
    // jobId none: the dispatch of fallbackJobType for no particular job.
    void OpenJob(const JobId& jobId, const std::string& preselectedFilterItemId,
                 ::Definitions::JobTypeEnum fallbackJobType);
    void OpenTrainList(int initialTab);
    void OpenEraPass(const EraId& eraId);
    void OpenCargoAutomation();
    void OpenPassengerAutomation();
    // The job's train when it stands at its unload point (camera focus, then a tap on it), else
    // the train list.
    void ShowArrivedTrainOrTrainList(const JobId& jobId, int initialTab);
    // Switches an open normal market to gems, or opens the market on gems.
    void OpenMarketPopupCategoryGems() override;

    // A depot hand-off is under way.
    bool IsGoingToDepotCinematic() const noexcept { return _goingToDepotCinematic; }

private:
    struct BuildingRoutine;

    void OnPassengerTrainAssignId(
        Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssignIdEvent evt);
    void OnLocomotiveAssignId(Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent evt);
    void OnCameraStartFollowEvent(const std::shared_ptr<Camera::WorldCameraEvents::CameraStartFollowEvent>& evt);

    bool IsStationScreenActive() const;
    // The navigator's station transition, then `repeat` (unless the manager is gone by then).
    void NavigateFirst(std::function<void()> repeat);
    // Navigates first, then runs `action` through Guarded.
    std::function<void()> AtStationThen(std::function<void(AutoPopupManager&)> action);
    // `action` wrapped so that it does nothing once the manager is disposed or gone.
    std::function<void()> Guarded(std::function<void(AutoPopupManager&)> action);
    void RunBuildingRoutine(const BuildingRoutine& routine);
    // Steps 3 to 7 of a hand-off, once the achievements are off.
    void StartDepotHandOff(Popups::LocomotiveDetailPopupParameters parameters);
    void OpenMarketOnGems();

    const PresentationServices& _services;
    bool _goingToDepotCinematic = false;
    std::shared_ptr<AutoPopupManager*> _self;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Managers
