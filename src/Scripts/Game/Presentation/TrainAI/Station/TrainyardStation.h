#pragma once
// The root scene component of the trainyard, so far its rail part: when the engine creates it,
// it builds the trainyard's rails from its description into the scene under its own object (the
// path finder and the rail points with the station's lists and semaphore groups), gives every rail
// point the presentation's bus, and makes the rails manager over the crane, passenger station and
// fuel station models; when the scene starts it lets the rails manager initialise the rails; when
// it is destroyed it disposes of the rails manager.
//
// The models are the game model's, unless the builder of the scene hands in others before the
// component is created. Without one of them (or without a description) no rails manager is made
// and a warning says why. When it is created it also gives itself to the trainyard manager and the
// train builder (the context's, unless others are handed in), which tick it every frame and create
// trains under its TrainsHolder. When the scene starts (with a rails manager and both managers) it
// creates its cargo and passenger train managers and its main-rail and mega-job rail managers,
// which it drives every frame, asks the train queries of and disposes when it is destroyed;
// without them every query answers false or none.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Management/RailUnlockMaps.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"

namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Managers {
class TrainyardManager;
class TrainBuilderManager;
} // namespace Game::Presentation::Managers
namespace Game::Presentation::Trainyard {
class TrainyardCargoTrainManager;
class TrainyardPassengerTrainManager;
class TrainyardTrain;
class LocomotiveDepotTrainManager;
class WagonDepotTrainManager;
} // namespace Game::Presentation::Trainyard

namespace Game::Presentation::TrainAI {

class TrainyardMainRailsManager;
class TrainyardMegaJobRailManager;

class TrainyardStation
    : public Engine::Cloneable<TrainyardStation, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public ITrainyardStation {
public:
    static constexpr const char* LogTag = "TrainyardStation";
    static constexpr float TutorialStopDistance = 21.0F;
    static constexpr float TutorialAccelerationTime = 5.0F;
    static constexpr float TutorialBrakingTime = 5.0F;

    TrainyardStation();
    // A copy takes the description and the handed-in models, not the built rails.
    TrainyardStation(const TrainyardStation& other);
    TrainyardStation& operator=(const TrainyardStation&) = delete;
    ~TrainyardStation() override;

    // Set by the scene's builder before the engine creates the component.
    void SetDescription(Model::Trainyard::TrainyardDescription description) { _description = std::move(description); }
    // Null without one.
    const Model::Trainyard::TrainyardDescription* Description() const noexcept {
        return _description ? &*_description : nullptr;
    }
    // Models that replace the game model's; each must outlive the component.
    void SetModels(Model::CargoCrane::ICargoCraneModel* cargoCraneModel,
                   Model::PassengerStation::IPassengerStationModel* passengerStationModel,
                   Model::FuelStation::IFuelStationModel* fuelStationModel) {
        _cargoCraneModel = cargoCraneModel;
        _passengerStationModel = passengerStationModel;
        _fuelStationModel = fuelStationModel;
    }

    // The trainyard and train-builder managers to use instead of the context's; each must outlive
    // the component.
    void SetManagers(Managers::TrainyardManager* trainyardManager, Managers::TrainBuilderManager* trainBuilder) {
        _trainyardManager = trainyardManager;
        _trainBuilder = trainBuilder;
    }
    // The services to use instead of the context's (its bus, scheduler, command processor and
    // models); they must outlive the component.
    void SetServices(const PresentationServices* services) { _services = services; }
    // The locomotive depot's parked trains get the frame last.
    void SetLocomotiveDepotTrainManager(Trainyard::LocomotiveDepotTrainManager* manager);
    // The wagon depot's trains get it just before them.
    void SetWagonDepotTrainManager(Trainyard::WagonDepotTrainManager* manager);
    // Passes the frame to the cargo and passenger train managers, the main rails, the mega-job
    // rails, the wagon depot and the locomotive depot, in this order.
    void OnFrameUpdate(float deltaTime, bool outOfFocus);
    // Whether a catch-up step would change nothing: each manager it steps is at rest.
    bool IsAtRestOutOfFocus() const;
    // The parent of the train objects, a child "TrainsHolder" made when the component is created.
    Engine::Transform* TrainsHolder() const noexcept { return _trainsHolder.Get(); }
    // Null before the component is created and once it is destroyed.
    Model::Trainyard::TrainyardPathfindingManager* PathfindingManager() const noexcept {
        return _layout ? &_layout->PathfindingManager() : nullptr;
    }
    // Null before the component is created, without models, and once it is destroyed.
    TrainyardRailsManager* RailsManager() const noexcept { return _railsManager.get(); }
    // Null before the component is created and once it is destroyed.
    Model::Trainyard::TrainyardLayout* Layout() const noexcept { return _layout.get(); }
    const RailUnlockMaps& UnlockMaps() const noexcept { return _unlockMaps; }
    // The point where detached locomotives leave the trainyard; null without one.
    Model::Trainyard::RailPoint* LocomotiveDespawnPoint() const noexcept {
        return _layout ? _layout->LocomotiveDespawnPoint : nullptr;
    }
    // Null before the scene starts, without rails or managers, and once the component is destroyed.
    Trainyard::TrainyardCargoTrainManager* CargoTrainManager() const noexcept { return _cargoTrainManager.get(); }
    Trainyard::TrainyardPassengerTrainManager* PassengerTrainManager() const noexcept {
        return _passengerTrainManager.get();
    }
    TrainyardMainRailsManager* MainRailsManager() const noexcept { return _mainRailsManager.get(); }
    TrainyardMegaJobRailManager* MegaJobRailManager() const noexcept { return _megaJobRailManager.get(); }

    // A reference with a locomotive goes to the cargo trains, one with a passenger train to the
    // passenger trains; any other answers false or none.
    ITrainyardTrain* GetTrainByReference(const Model::Identifiers::TrainReference& reference) const override;
    bool IsTrainWaitingForRail(const Model::Identifiers::TrainReference& reference) const override;
    bool IsTrainArrivingOnStation(const Model::Identifiers::TrainReference& reference) const override;
    bool IsTrainAtUnloadPoint(const Model::Identifiers::TrainReference& reference) const override;
    // The main rails' answers; false or none before the scene starts.
    bool IsMegaJobAtUnloadPoint(
        const Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& megaJobId) const override;
    Trainyard::TrainyardTrain* GetMegaJobTrain(
        const Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& definitionId) const;
    bool IsMegaJobWaitingForRail(const Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& megaJobId) const;
    bool IsMegaJobArrivingOnStation(
        const Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& megaJobId) const;
    // Sends the offer's trains out of the main rails; nothing before the scene starts.
    void SendOfferTrainOutOfRail(const Model::Identifiers::SpecialOfferId& offerId);
    // The tutorial's scripted train: the locomotive and the wagons (each filled to relativeLoad of
    // the material) from the offer start point of one rail id to the cargo end point of another,
    // spawned by the cargo trains at 1 % of its path; customTrigger goes with its spawned event.
    // Null (and a warning) when a definition or a rail point is missing or before the scene starts.
    Trainyard::TrainyardTrain* CreateTutorialTrain(const std::string& startRailPointId,
                                                   const std::string& endRailPointId,
                                                   const std::string& locomotiveDefinitionId,
                                                   const std::vector<std::string>& wagonDefinitionIds,
                                                   const std::string& materialId, float relativeLoad, float maxSpeed,
                                                   const std::string& customTrigger);
    // Cargo trains only.
    bool IsTrainWaitingForUnload(const Model::Identifiers::TrainReference& reference) const override;
    bool IsAnyTrainGoingToWagonDepot() const;
    // The rail point's own transform; null without a rails manager or such a point.
    Engine::Transform* GetRailPointTransform(Model::Trainyard::RailPointCategoryEnum category,
                                             const Model::Identifiers::RailId& railId,
                                             Model::Trainyard::RailPointTypeEnum type) const override;
    ITrainyardTrain* GetCargoTrainByLocomotiveReferenceId(
        const Model::Identifiers::LocomotiveReferenceId& reference) const override;
    ITrainyardTrain* GetPassengerTrainByLocomotiveReferenceId(
        const Model::Identifiers::PassengerTrainReferenceId& reference) const override;

    std::string TypeName() const override { return "TrainyardStation"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AbandonManagersOfAnEndedContext();
    void TakeModelsFromTheGameModel();
    void RegisterWithManagers();
    void ReadUnlockMaps();
    // A signal light on each rail point the description marks, switched by its point.
    void PutUpTrafficLights();
    void CreateTrainManagers();
    const PresentationServices* Services() const;

    std::optional<Model::Trainyard::TrainyardDescription> _description;
    Model::CargoCrane::ICargoCraneModel* _cargoCraneModel = nullptr;
    Model::PassengerStation::IPassengerStationModel* _passengerStationModel = nullptr;
    Model::FuelStation::IFuelStationModel* _fuelStationModel = nullptr;
    RailUnlockMaps _unlockMaps;
    Managers::TrainyardManager* _trainyardManager = nullptr;
    Managers::TrainBuilderManager* _trainBuilder = nullptr;
    const PresentationServices* _services = nullptr;
    // The context whose services the managers took (none handed in); checked when the station goes.
    PresentationContext* _servicesContext = nullptr;
    Engine::Ref<Engine::Component> _locomotiveDepotTrainManager;
    Engine::Ref<Engine::Component> _wagonDepotTrainManager;
    Engine::Ref<Engine::Transform> _trainsHolder;
    std::unique_ptr<Model::Trainyard::TrainyardLayout> _layout;
    std::unique_ptr<TrainyardRailsManager> _railsManager;
    std::unique_ptr<Trainyard::TrainyardCargoTrainManager> _cargoTrainManager;
    std::unique_ptr<Trainyard::TrainyardPassengerTrainManager> _passengerTrainManager;
    std::unique_ptr<TrainyardMainRailsManager> _mainRailsManager;
    std::unique_ptr<TrainyardMegaJobRailManager> _megaJobRailManager;
};

} // namespace Game::Presentation::TrainAI
