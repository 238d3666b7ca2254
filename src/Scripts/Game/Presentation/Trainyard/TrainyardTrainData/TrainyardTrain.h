#pragma once
// One train in the trainyard: the scene component that carries the model data saying what the
// train is (a cargo train's locomotive, a passenger train, a mega job, a special offer, the fuel
// train, or plain vehicles), owns its navigation (and through it the convoy data), its cargo and
// marker services, and once spawned its movement driver. The station's train managers call its
// per-frame update; its navigation tells it about the rail points it reaches, which it turns into
// events for the rest of the game.
//
// Its services come from the presentation context, unless the one who creates it binds others
// first (Bind). It hears route, mega-job route and material changes on the game's bus, through the
// context, from AddNavigationManagers until it is destroyed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/ITrainyardTrain.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"
#include "Scripts/Game/Presentation/TrainAI/Station/MainRailPriorityData.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuildingInstance.h"

namespace Definitions {
class LocomotiveMegaJobDefinition;
class WagonDefaultLevelDefinition;
enum class JobTypeEnum : int;
} // namespace Definitions
namespace Quarrowe::Common {
class EventAggregator;
}
namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Managers {
class TrainyardManager;
}
namespace Game::Presentation::Train {
class TrainBehaviour;
}
namespace Game::Presentation::TrainAI {
class TrainyardRailsManager;
}

namespace Game::Presentation::Trainyard {

class TrainyardNavigationManager;
class TrainCargoManager;
class TrainMarkerManager;

class TrainyardTrain
    : public Engine::Cloneable<TrainyardTrain, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public TrainAI::ITrainyardTrain,
      public Model::Train::ITrainyardTrain {
public:
    static constexpr const char* LogTag = "TrainyardTrain";
    static constexpr float RefreshTimeWhenWaiting = 1.0f;

    TrainyardTrain();
    // A copy takes the fields set on the template, not the services, managers or model data.
    TrainyardTrain(const TrainyardTrain& other);
    TrainyardTrain& operator=(const TrainyardTrain&) = delete;
    ~TrainyardTrain() override;

    // The services and the trainyard manager to use instead of the context's; both must outlive
    // the train.
    void Bind(const PresentationServices* services, Managers::TrainyardManager* trainyardManager);

    // ---- Set-up ------------------------------------------------------------------------------
    void AddNavigationManagers(TrainAI::TrainyardRailsManager* railsManager,
                               Model::Trainyard::TrainPathfindingManager* pathfindingManager,
                               std::shared_ptr<Model::Train::AIConvoyData> convoyData);
    // The kind setters. A train holds one kind, given by the one who makes it: a setter of another
    // kind than the one held is refused (logged) and changes nothing. The locomotive's record given
    // here stands in for the locomotive model's only while the model does not know the locomotive.
    void SetLocomotiveData(const Model::Locomotive::LocomotiveData& locomotiveData);
    void SetPassengerTrainData(
        const Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData& passengerTrainData);
    // Sets the kind only, without building a convoy.
    void SetLocomotiveDataInDepot(const Model::Locomotive::LocomotiveData& locomotiveData);
    // None clears the mega job of a mega-job train (its locomotive has left its wagons).
    void SetMegaJobData(std::shared_ptr<Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData> data);
    // Two absent ids clear the offer of a special-offer train.
    void SetSpecialOfferIds(Model::Identifiers::SpecialOfferId specialOfferId,
                            Model::Identifiers::SpecialOfferPackId specialOfferPackId);
    void SetFuelTrain();
    // None: the trainyard manager builds the convoy data for this train.
    void AddConvoyData(std::shared_ptr<Model::Train::AIConvoyData> convoyData);
    // Nothing for an empty list; an override path is set as it is instead of one built from the
    // rail points.
    void AddPathToTrain(const std::vector<Model::Trainyard::RailPoint*>& railPoints,
                        std::shared_ptr<Model::Train::NavigationPath::PointList> overridePath = nullptr);
    void CreateTrainBehaviour();
    void SpawnTrainOnRailPath(std::vector<Model::Trainyard::RailPoint*> railPoints,
                              std::optional<Model::Train::VehicleState> stateOnSpawn, bool keepOccupied);
    void BuildTrain();

    // ---- Per frame and events ----------------------------------------------------------------
    void OnFrameUpdate(float deltaTime, bool outOfFocus);
    // Whether a catch-up step (out of focus) would change nothing now, whatever its time step: no
    // navigation, a tutorial train, or a convoy standing in a state that no tick moves on (built or
    // taken apart, leaving, on the station or in its loading animation, at the end of its path: what
    // ends those comes from events and the scheduler). Repeating such a step redoes the same
    // placement and locks.
    bool IsAtRestOutOfFocus() const;
    void OnTrainRouteChanged(const Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt);
    void OnMegaJobRouteChanged(const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent& evt);
    void OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);

    // ---- Movement ----------------------------------------------------------------------------
    void SpeedUpTrain();
    void SpeedUpTrainMovement();
    void CancelSpeedUp();
    void SendTrainFromLoadingPoint();
    // The fuel train leaves its station (which hears of it) for the End point after its path.
    void SendFuelTrainFromLoadingPoint();

    // ---- Told by the navigation ----------------------------------------------------------------
    void OnArrivedAtUnloadPoint(bool spawnedAtUnload);
    void OnArrivedAtCargoTeleport();
    void OnArrivedAtLocomotiveDespawn();
    void OnArrivedAtWagonDepotSplit();

    // ---- Queries -----------------------------------------------------------------------------
    // What the train is; plain vehicles (wagons split off a train, depot vehicles) are none of the
    // others. Listed in the order of the alternatives of the kind's data.
    enum class Kind { Vehicles, Cargo, Passenger, MegaJob, SpecialOffer, Fuel };
    Kind TrainKind() const noexcept { return static_cast<Kind>(_kind.index()); }
    bool IsCargoTrain() const override { return TrainKind() == Kind::Cargo; }
    bool IsPassengerTrain() const { return TrainKind() == Kind::Passenger; }
    bool IsMegaJobTrain() const { return TrainKind() == Kind::MegaJob; }
    bool IsSpecialOfferTrain() const { return SpecialOfferId().HasValue() && SpecialOfferPackId().HasValue(); }
    bool IsFuelTrain() const { return TrainKind() == Kind::Fuel; }
    // A cargo train's locomotive: its live record in the locomotive model, by the locomotive's
    // reference, or the record the train was given while the model does not know it. None on
    // another kind. Read it again after anything that may change the model.
    const Model::Locomotive::LocomotiveData* LocomotiveData() const;
    // The reference a cargo train was given (held by the train itself); none on another kind.
    const Model::Identifiers::LocomotiveReferenceId* LocomotiveReference() const;
    // None on another kind.
    const Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData* PassengerTrainData() const;
    std::shared_ptr<Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData> MegaJobData() const;
    // Absent on another kind.
    Model::Identifiers::SpecialOfferId SpecialOfferId() const;
    Model::Identifiers::SpecialOfferPackId SpecialOfferPackId() const;
    bool IsBeingBuilt() const { return BuildingInstance != nullptr; }
    bool IsTutorialTrain() const;

    // None before the navigation exists.
    Model::Train::AIConvoyData* ConvoyData() const override;
    std::shared_ptr<Model::Train::AIConvoyData> SharedConvoyData() const;
    TrainCargoManager* CargoManager() const noexcept { return _cargoManager.get(); }
    TrainyardNavigationManager* NavigationManager() const noexcept { return _navigationManager.get(); }
    TrainMarkerManager* MarkerManager() const noexcept { return _markerManager.get(); }
    Train::TrainBehaviour* TrainBehaviour() const { return _trainBehaviour.Get(); }
    // None without a convoy.
    const std::vector<Model::Train::IRailroadVehicle*>* GetTrainVehicles() const;
    const std::vector<Engine::Ref<Engine::SceneObject>>* GetTrainVehicleObjects() const;
    Engine::Transform* GetFrontVehicleAnchor() const;
    bool IsTrainSpedUp() const noexcept { return _trainIsSpedUp; }
    bool ContainsLocomotive() const;
    int GetNumberOfLocomotives() const;
    std::string GetTrainId() const;
    Model::Trainyard::TrainEngineTypeEnum GetEngineType() const;
    // A copy of the model's route; none without one.
    std::optional<Model::TrainRoute::TrainRouteData> GetTrainRouteData() const;
    std::optional<Model::Job::JobData> GetTrainJobData() const;
    bool IsOnJobOfType(::Definitions::JobTypeEnum jobType) const;
    // The wagon default-level row and the wagons of a cargo train (being built, or as it travels).
    std::pair<std::shared_ptr<const ::Definitions::WagonDefaultLevelDefinition>,
              std::vector<Model::WagonDepot::WagonData>>
    GetCargoTrainWagons() const;
    bool IsLocomotiveOnPoint(Model::Trainyard::RailPoint* unloadPoint);
    float CurrentRefreshTime() const noexcept { return _currentRefreshTime; }

    // ---- The presentation's view of a train ----------------------------------------------------
    bool IsDestroyed() const override;
    Model::Train::VehicleState ConvoyState() const override;
    bool HasVehicles() const override;
    Engine::Transform* LeadingVehicleTransform() const override;
    std::string TrainDefinitionId() const override;
    bool IsLoadingTimerActive() const override;
    bool IsTrainLeavingStation() const override;
    // The action tap (its marker, auto-detach, the end of unloading), by the train's data: a
    // special-offer train opens its offer, a mega-job train its mega job or its completion, a job
    // train at its unload point opens the completion of the job it finished (the claim issues
    // "Job:Complete"), is dismantled when another train finishes its job, unloads a raw-material
    // job's cargo into the warehouse, or detaches when auto-detach is on.
    void ClickOnTrain() override;
    // A tap on one of the train's vehicles only moves the camera: nothing while the train waits
    // for a free rail, a focus on the leading vehicle at the unload point, a follow otherwise.
    void OnTrainVehiclesClicked();
    void ClickOnSpecialOfferTrain();
    void ClickOnMegaJobTrain();
    void ClickOnJobTrain();
    // Dispatched and arrived strictly before the server time.
    bool CompletedMegaJob() const;
    void OnClaimJobReward(const Model::Identifiers::JobId& jobId);
    void OnClaimMegaJobReward(const ::Definitions::LocomotiveMegaJobDefinition& megaJobDefinition,
                              const Model::ValueObjects::ItemCollectionVO& rewards);
    // "job_complete_upgrade" when a reward first leads to a region, else "job_complete" or
    // "mega_job_complete".
    void OpenJobCompletePopup(const std::string& nameLocaKey, const Model::ValueObjects::ItemCollectionVO& rewards,
                              std::function<void()> onClaimCallback);
    void OpenMegaJobCompletePopup(const std::string& nameLocaKey,
                                  const Model::ValueObjects::ItemCollectionVO& rewards,
                                  std::function<void()> onClaimCallback);
    // Appends basic wagons up to the locomotive's power.
    void UpdateDefaultWagons();
    bool CompletedJobRequirement() const;
    bool DidThisTrainFinishJob() const;
    bool IsRawMaterialJob() const;
    // A cargo train of a job whose event has ended unloads what it carries, or is dismantled when
    // it carries nothing; true when it was handled so.
    bool WasResolvedAsAfterEventTrain();
    void DismantleTrain();
    void AutoDetach();
    void OnGameGainedFocus(const Game::Other::GlobalGameEvents::GameGainedFocusEvent& evt);

    std::string TypeName() const override { return "TrainyardTrain"; }

    // ---- Fields ------------------------------------------------------------------------------
    std::shared_ptr<TrainBuilder::TrainBuildingInstance> BuildingInstance;
    bool SmokesEnabledAtStart = true;
    // The rail of the unload point the train was assigned to; absent for none.
    Model::Identifiers::RailId RailId;
    Engine::Ref<Model::Trainyard::RailPoint> RailPoint;
    Engine::Ref<Model::Trainyard::RailPoint> UnloadPointToSpawnAt;
    // The train's entry in the main-rail queue while it stands on (or drives to) a main rail.
    std::shared_ptr<TrainAI::MainRailPriorityData> MainRailsPriority;

protected:
    void OnDestroy() override;

private:
    // The cargo phases read the train's services, markers, navigation and speed-up.
    friend class TrainCargoManager;

    struct CargoKind {
        Model::Locomotive::LocomotiveData Given;
    };
    struct SpecialOfferKind {
        Model::Identifiers::SpecialOfferId Offer;
        Model::Identifiers::SpecialOfferPackId Pack;
    };
    struct FuelKind {};
    // The kind and its data, alternatives in the order of Kind.
    using KindData = std::variant<std::monostate, CargoKind,
                                  Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData,
                                  std::shared_ptr<Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData>,
                                  SpecialOfferKind, FuelKind>;
    static_assert(std::variant_size_v<KindData> == static_cast<std::size_t>(Kind::Fuel) + 1,
                  "one alternative of the kind's data per kind");

    const PresentationServices& Services() const;
    // The services, or none when the train has neither bound services nor a context.
    const PresentationServices* FindServices() const;
    // False (logged) when the train already holds another kind.
    bool SetKind(KindData kind);
    // Back to plain vehicles when the train holds that kind.
    void ClearKind(Kind kind);
    Managers::TrainyardManager& TrainyardManager() const;
    Quarrowe::Common::EventAggregator* Bus() const;
    void SendOnArrivedAtUnloadPointEvent();
    void SetMarkerOffset(const Engine::Vector3& offset);
    void OnVehiclesReady(bool keepOccupied);
    void UnregisterHandlers();
    // The region of the first reward that is a visual upgrade of a location, or the last key the
    // player misses for a location; none when no reward leads to one.
    std::optional<Model::Identifiers::RegionId> RegionToNavigateTo(
        const Model::ValueObjects::ItemCollectionVO& rewards) const;

    KindData _kind;
    Engine::Ref<Train::TrainBehaviour> _trainBehaviour;
    Model::Trainyard::TrainPathfindingManager* _pathFinder = nullptr;
    TrainAI::TrainyardRailsManager* _railsManager = nullptr;
    std::unique_ptr<TrainyardNavigationManager> _navigationManager;
    std::unique_ptr<TrainCargoManager> _cargoManager;
    std::unique_ptr<TrainMarkerManager> _markerManager;
    float _refreshTimeWhenWaiting = RefreshTimeWhenWaiting;
    float _currentRefreshTime = 0.0f;
    bool _trainIsSpedUp = false;
    float _startPositionPercentage = 0.0f;
    const PresentationServices* _services = nullptr;
    Managers::TrainyardManager* _trainyardManager = nullptr;
    bool _handlersRegistered = false;
};

} // namespace Game::Presentation::Trainyard
