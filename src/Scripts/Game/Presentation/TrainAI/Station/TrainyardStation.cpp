/*
 * Ties the trainyard's scene object to the managers that run its trains. Awake builds the rails
 * from the description and puts the rails manager over them, Start unlocks the rails and then
 * makes the cargo, passenger, main-rail and mega-job managers, and OnDestroy takes them down so
 * that users go before what they use. Each frame is passed on to these managers and to the two
 * depot managers set from outside. Questions about a train go to the manager of its kind, chosen
 * by the id its reference holds. Where a description, model or service is missing, the managers
 * stay null and the train queries answer null or false.
 */
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Lights/PROTOTYP_TrafficLightBehaviour.h"
#include "Scripts/Game/Presentation/Managers/PassengerTrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMainRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMegaJobRailManager.h"
#include "Scripts/Game/Presentation/Trainyard/LocomotiveDepotTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::TrainAI {

TrainyardStation::TrainyardStation() = default;

// Copies only what the station was given: the description, models, managers and services. The
// layout, the rails manager, the train managers and the trains holder belong to one station, so a
// copy starts without them and has to build its own in Awake and Start.
TrainyardStation::TrainyardStation(const TrainyardStation& other)
    : Cloneable(other), _description(other._description), _cargoCraneModel(other._cargoCraneModel),
      _passengerStationModel(other._passengerStationModel), _fuelStationModel(other._fuelStationModel),
      _trainyardManager(other._trainyardManager), _trainBuilder(other._trainBuilder), _services(other._services) {}

// Without OnDestroy (the engine torn down after the application), the managers go here.
TrainyardStation::~TrainyardStation() { AbandonManagersOfAnEndedContext(); }

// Runs from OnDestroy and again from the destructor. After OnDestroy the managers are already
// null, so the second run finds nothing to do.
void TrainyardStation::AbandonManagersOfAnEndedContext() {
    // Services taken from a context that has ended before the scene (a new application in the same
    // process, or none) went with it, and so did every registration on its bus and scheduler.
    if (_services != nullptr || Context() == _servicesContext) return;
    if (_cargoTrainManager) _cargoTrainManager->Abandon();
    if (_passengerTrainManager) _passengerTrainManager->Abandon();
    if (_mainRailsManager) _mainRailsManager->Abandon();
    if (_megaJobRailManager) _megaJobRailManager->Abandon();
    // The rails manager forgets its bus here, so that neither Dispose nor its destructor
    // unregisters from a bus that is gone.
    if (_railsManager) _railsManager->Abandon();
}

const PresentationServices* TrainyardStation::Services() const {
    // Services set on the station win over the context's; with neither, the result is null and the
    // callers give up with a warning.
    if (_services != nullptr) return _services;
    PresentationContext* context = Context();
    return context != nullptr ? &context->Services() : nullptr;
}

void TrainyardStation::Awake() {
    // Remembered so that the teardown can tell whether the context the services came from is still
    // the current one.
    _servicesContext = Context();
    Engine::SceneObject* holder = Engine::SceneObject::Create("TrainsHolder");
    holder->Transform()->SetParent(Engine::Ref<Engine::Transform>(Transform()), false);
    _trainsHolder = Engine::Ref<Engine::Transform>(holder->Transform());
    // Done before the description is checked, so the managers know this station even if it gets no
    // rails.
    RegisterWithManagers();
    // Returning here leaves the layout and the rails manager null, and Start then makes no train
    // managers either.
    if (!_description) {
        Log::Warning("No trainyard description: the station has no rails", LogTag);
        return;
    }
    // A description off the rails throws here, before any object is made.
    _layout = Model::Trainyard::TrainyardLayout::BuildInScene(*_description, *Transform());
    PresentationContext* context = Context();
    // The context's bus comes first and the one in the set services is only the fallback, the
    // reverse of the order in Services.
    Quarrowe::Common::EventAggregator* bus = context != nullptr ? context->EventAggregator() : nullptr;
    if (bus == nullptr && _services != nullptr) bus = _services->EventAggregator;
    _layout->SetEventAggregator(bus);
    PutUpTrafficLights();
    // Has to run before the check below, which looks at the models whether they were set from
    // outside or taken here.
    TakeModelsFromTheGameModel();
    if (_cargoCraneModel == nullptr || _passengerStationModel == nullptr || _fuelStationModel == nullptr ||
        bus == nullptr) {
        Log::Warning(
            "The cargo crane, passenger station or fuel station model or the event bus is missing: the "
            "station has no rails manager",
            LogTag);
        return;
    }
    // The unlock maps are filled before the rails manager is made, as it takes them by reference
    // and unlocks by them in InitializeRails.
    ReadUnlockMaps();
    // The rails manager works on the layout's own point lists, not on copies, so the layout must
    // outlive it; OnDestroy keeps to that order.
    _railsManager = std::make_unique<TrainyardRailsManager>(
        _layout->StartPoints, _layout->UnloadPoints, _layout->EndPoints, _layout->PathfindingManager(),
        *_cargoCraneModel, *_passengerStationModel, *_fuelStationModel, _unlockMaps, *bus);
}

void TrainyardStation::PutUpTrafficLights() {
    for (const Model::Trainyard::RailPointDescription& description : _description->RailPoints) {
        if (!description.TrafficLight) continue;
        Model::Trainyard::RailPoint* point = _layout->GetRailPoint(description.Id);
        // A light hangs below its rail point's transform, so a point without a scene object gets
        // none.
        if (point == nullptr || point->SceneObject() == nullptr) continue;
        // The light's object stays inactive until its lamps are listed, so that its Awake sees them.
        Engine::SceneObject* object =
            Engine::SceneObject::Create("TrafficLight", Engine::Ref<Engine::Transform>(point->Transform()));
        object->SetActive(false);
        auto* light = object->AddComponent<Lights::PROTOTYP_TrafficLightBehaviour>();
        // The lamps are made as children of the light's object, so they move and go with it.
        const Engine::Ref<Engine::Transform> lamps(object->Transform());
        light->GreenLights.emplace_back(Engine::SceneObject::Create("Green", lamps));
        light->RedLights.emplace_back(Engine::SceneObject::Create("Red 1", lamps));
        light->RedLights.emplace_back(Engine::SceneObject::Create("Red 2", lamps));
        object->SetActive(true);
        // From here on the rail point reaches its light through this pointer.
        point->TrafficLight = light;
    }
}

void TrainyardStation::Start() {
    // Without a rails manager there are no rails to run on, so no train managers are made.
    if (!_railsManager) return;
    // Unlocks the rail points before any train manager exists that could ask for a free one.
    _railsManager->InitializeRails();
    CreateTrainManagers();
}

// Makes all four train managers or none: a missing service, trainyard manager or builder stops it
// before the first is created. The rest of the class therefore checks each manager for null before
// use.
void TrainyardStation::CreateTrainManagers() {
    const PresentationServices* services = Services();
    PresentationContext* context = Context();
    // A manager set on the station goes before the context's, by the same rule as in
    // RegisterWithManagers, so the station works with the managers it registered with.
    Managers::TrainyardManager* trainyard =
        _trainyardManager != nullptr ? _trainyardManager : (context != nullptr ? context->TrainyardManager() : nullptr);
    Managers::TrainBuilderManager* builder =
        _trainBuilder != nullptr ? _trainBuilder : (context != nullptr ? context->TrainBuildingManager() : nullptr);
    if (services == nullptr || trainyard == nullptr || builder == nullptr) {
        Log::Warning("The services, the trainyard manager or the train builder is missing: the station has no trains",
                     LogTag);
        return;
    }
    _cargoTrainManager =
        std::make_unique<Trainyard::TrainyardCargoTrainManager>(*this, *services, *builder, *trainyard);
    _passengerTrainManager = std::make_unique<Trainyard::TrainyardPassengerTrainManager>(*this, *services, *builder);
    _mainRailsManager = std::make_unique<TrainyardMainRailsManager>(*this, *services, *builder, *trainyard);
    _megaJobRailManager = std::make_unique<TrainyardMegaJobRailManager>(*this, *services, *builder, *trainyard);
}

void TrainyardStation::OnDestroy() {
    // Must come first: if the context has ended, the managers are told so before Dispose would
    // have them unregister from services that no longer exist.
    AbandonManagersOfAnEndedContext();
    // All four are disposed of before the first is destroyed, so while one shuts down and asks the
    // station about the others, they are still there.
    if (_cargoTrainManager) _cargoTrainManager->Dispose();
    if (_passengerTrainManager) _passengerTrainManager->Dispose();
    if (_mainRailsManager) _mainRailsManager->Dispose();
    if (_megaJobRailManager) _megaJobRailManager->Dispose();
    _cargoTrainManager.reset();
    _passengerTrainManager.reset();
    _mainRailsManager.reset();
    _megaJobRailManager.reset();
    // The rails manager goes after the train managers, because trains are given a pointer to it
    // for their navigation, and before the layout, whose point lists it refers to.
    if (_railsManager) _railsManager->Dispose();
    _railsManager.reset();
    // The rail points are children of this object and go with it, but not before the end of the
    // frame, and not at all when only this component is destroyed: they must not reach the
    // semaphore groups, which go now.
    if (_layout) _layout->DetachRailPointsFromSemaphoreGroups();
    _layout.reset();
}

void TrainyardStation::RegisterWithManagers() {
    PresentationContext* context = Context();
    Managers::TrainyardManager* trainyard =
        _trainyardManager != nullptr ? _trainyardManager : (context != nullptr ? context->TrainyardManager() : nullptr);
    Managers::TrainBuilderManager* builder =
        _trainBuilder != nullptr ? _trainBuilder : (context != nullptr ? context->TrainBuildingManager() : nullptr);
    if (trainyard != nullptr) trainyard->SetTrainyardStation(this);
    if (builder != nullptr) builder->SetTrainyardStation(this);
    if (context != nullptr) {
        // The passenger builder can only come from the context; unlike the other two, it has no
        // counterpart set on the station.
        if (Managers::PassengerTrainBuilderManager* passengers = context->PassengerTrainBuildingManager()) {
            passengers->SetTrainyardStation(this);
        }
    }
}

// Each manager is checked by itself, because frames may arrive before Start has made them or when
// the station has no rails.
void TrainyardStation::OnFrameUpdate(float deltaTime, bool outOfFocus) {
    if (_cargoTrainManager) _cargoTrainManager->OnFrameUpdate(deltaTime, outOfFocus);
    if (_passengerTrainManager) _passengerTrainManager->OnFrameUpdate(deltaTime, outOfFocus);
    if (_mainRailsManager) _mainRailsManager->OnFrameUpdate(deltaTime, outOfFocus);
    if (_megaJobRailManager) _megaJobRailManager->OnFrameUpdate(deltaTime, outOfFocus);
    // The depot managers are kept as plain component references and cast back here. The cast gives
    // null for an empty reference or a component of another type, and the depot is then left out
    // of the frame.
    if (auto* depot = dynamic_cast<Trainyard::WagonDepotTrainManager*>(_wagonDepotTrainManager.Get())) {
        depot->OnFrameUpdate(deltaTime, outOfFocus);
    }
    if (auto* depot = dynamic_cast<Trainyard::LocomotiveDepotTrainManager*>(_locomotiveDepotTrainManager.Get())) {
        depot->OnFrameUpdate(deltaTime, outOfFocus);
    }
}

// Asks the same six managers that OnFrameUpdate drives, so a manager added there belongs here too.
// One that is busy is enough for false, while a missing one counts as at rest; a station without
// managers is at rest.
bool TrainyardStation::IsAtRestOutOfFocus() const {
    if (_cargoTrainManager && !_cargoTrainManager->IsAtRestOutOfFocus()) return false;
    if (_passengerTrainManager && !_passengerTrainManager->IsAtRestOutOfFocus()) return false;
    if (_mainRailsManager && !_mainRailsManager->IsAtRestOutOfFocus()) return false;
    if (_megaJobRailManager && !_megaJobRailManager->IsAtRestOutOfFocus()) return false;
    if (const auto* depot = dynamic_cast<const Trainyard::WagonDepotTrainManager*>(_wagonDepotTrainManager.Get())) {
        if (!depot->IsAtRestOutOfFocus()) return false;
    }
    if (const auto* depot =
            dynamic_cast<const Trainyard::LocomotiveDepotTrainManager*>(_locomotiveDepotTrainManager.Get())) {
        if (!depot->IsAtRestOutOfFocus()) return false;
    }
    return true;
}

void TrainyardStation::SetLocomotiveDepotTrainManager(Trainyard::LocomotiveDepotTrainManager* manager) {
    // Held as a reference to the base component, which OnFrameUpdate and IsAtRestOutOfFocus cast
    // back to the concrete type.
    _locomotiveDepotTrainManager = Engine::Ref<Engine::Component>(manager);
}

void TrainyardStation::SetWagonDepotTrainManager(Trainyard::WagonDepotTrainManager* manager) {
    _wagonDepotTrainManager = Engine::Ref<Engine::Component>(manager);
}

// Builds a train outside the normal traffic from definition ids, on a route from an offer start
// rail to a cargo end rail. Definitions and rails are all looked up before the train object is
// made, so an unknown id returns null with a warning and leaves nothing behind in the scene. The
// caller gets the train after it has been handed to the cargo train manager.
Trainyard::TrainyardTrain* TrainyardStation::CreateTutorialTrain(
    const std::string& startRailPointId, const std::string& endRailPointId, const std::string& locomotiveDefinitionId,
    const std::vector<std::string>& wagonDefinitionIds, const std::string& materialId, float relativeLoad,
    float maxSpeed, const std::string& customTrigger) {
    using Model::Train::RailroadVehicleAssetData;
    using Model::Train::RailroadVehicleTypeEnum;
    using Model::Trainyard::RailPointCategoryEnum;
    using Model::Trainyard::RailPointTypeEnum;
    const PresentationServices* services = Services();
    PresentationContext* context = Context();
    Managers::TrainBuilderManager* builder =
        _trainBuilder != nullptr ? _trainBuilder : (context != nullptr ? context->TrainBuildingManager() : nullptr);
    // The rails manager comes from Awake and the cargo train manager from Start, so a call before
    // Start ends here.
    if (services == nullptr || services->Definitions == nullptr || builder == nullptr || !_railsManager ||
        !_cargoTrainManager) {
        Log::Warning("CreateTutorialTrain: the trainyard has no trains yet", LogTag);
        return nullptr;
    }
    auto& definitions = *services->Definitions;
    const auto locomotive = definitions.Find<::Definitions::LocomotiveDefinition>(locomotiveDefinitionId);
    const auto material = definitions.Find<::Definitions::MaterialDefinition>(materialId);
    if (!locomotive || !material) {
        Log::Warning(System::String::Format("CreateTutorialTrain: no locomotive {0} or material {1}",
                                            locomotiveDefinitionId, materialId),
                     LogTag);
        return nullptr;
    }
    // The locomotive is the first vehicle and has no entry among the fills, which hold one value
    // per wagon. Two wagons with a relativeLoad of 0.5 give three vehicles and the fills 0.5 and
    // 0.5.
    std::vector<std::shared_ptr<RailroadVehicleAssetData>> vehicles = {std::make_shared<RailroadVehicleAssetData>(
        locomotive->Id().Id(), RailroadVehicleTypeEnum::Locomotive, locomotive->AssetName)};
    auto fills = std::make_shared<std::vector<float>>();
    for (const std::string& wagonId : wagonDefinitionIds) {
        const auto wagon = definitions.Find<::Definitions::WagonDefinition>(wagonId);
        // One unknown wagon cancels the whole train; it is not built shorter.
        if (!wagon) {
            Log::Warning(System::String::Format("CreateTutorialTrain: no wagon {0}", wagonId), LogTag);
            return nullptr;
        }
        vehicles.push_back(
            std::make_shared<RailroadVehicleAssetData>(wagon->Id().Id(), RailroadVehicleTypeEnum::CargoWagon, wagon->AssetName));
        fills->push_back(relativeLoad);
    }
    // Both the category and the type must match: an id that exists only among the cargo start
    // rails is not found here.
    Model::Trainyard::RailPoint* start = _railsManager->GetRailOfTypeWithId(
        RailPointCategoryEnum::Offer, Model::Identifiers::RailId(startRailPointId), RailPointTypeEnum::Start);
    Model::Trainyard::RailPoint* end = _railsManager->GetRailOfTypeWithId(
        RailPointCategoryEnum::Cargo, Model::Identifiers::RailId(endRailPointId), RailPointTypeEnum::End);
    if (start == nullptr || end == nullptr) {
        Log::Warning(System::String::Format("CreateTutorialTrain: no offer start rail {0} or cargo end rail {1}",
                                            startRailPointId, endRailPointId),
                     LogTag);
        return nullptr;
    }
    Trainyard::TrainyardTrain* train = builder->CreateTrainFromTemplate(_trainsHolder, false);
    // The builder can fail to deliver a train; nothing has been registered by then, so returning
    // is enough.
    if (train == nullptr) return nullptr;
    // The vehicles and fills are moved into the convoy, so the local lists must not be used below
    // this line.
    auto convoy = std::make_shared<Model::Train::AIConvoyData>(
        std::move(vehicles), std::move(fills), Model::Identifiers::MaterialId(material->IdRaw), 0.0F, TutorialStopDistance);
    convoy->SetConvoyMovementStats(maxSpeed, TutorialAccelerationTime, TutorialBrakingTime);
    // Gives the train the rails manager as a bare pointer, which is why OnDestroy lets the rails
    // manager go only after the train managers.
    train->AddNavigationManagers(_railsManager.get(), PathfindingManager(), convoy);
    convoy->StartPositionPercentage = 0.01F;
    // Lets the train run on at the end: once its next point is the last of the path,
    // MoveForwardIfAvailable in the navigation manager sets no stop there.
    convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
    convoy->IsFakeTrain = true;
    convoy->FakeTrainTrigger = customTrigger;
    // The route is just start and end, without an unload point between them. The convoy is fully
    // set up by now, since the cargo train manager takes charge of the train from here.
    _cargoTrainManager->AddSpawnTrainAtStart(train, {start, end});
    return train;
}

ITrainyardTrain* TrainyardStation::GetTrainByReference(const Model::Identifiers::TrainReference& reference) const {
    // The locomotive id is tried first and the passenger id second, and a reference with neither
    // has no train. The queries below choose their manager in the same order, so a reference leads
    // to the same manager in each.
    if (reference.LocomotiveReferenceId().HasValue()) {
        return _cargoTrainManager ? _cargoTrainManager->GetLocomotiveByReference(reference.LocomotiveReferenceId())
                                  : nullptr;
    }
    if (reference.PassengerTrainReferenceId().HasValue()) {
        return _passengerTrainManager
                   ? _passengerTrainManager->GetTrainByReference(reference.PassengerTrainReferenceId())
                   : nullptr;
    }
    return nullptr;
}

bool TrainyardStation::IsTrainWaitingForRail(const Model::Identifiers::TrainReference& reference) const {
    if (reference.LocomotiveReferenceId().HasValue()) {
        // A missing manager gives false, the same answer as for a train that is not waiting.
        return _cargoTrainManager && _cargoTrainManager->IsLocomotiveWaitingForRail(reference.LocomotiveReferenceId());
    }
    if (reference.PassengerTrainReferenceId().HasValue()) {
        return _passengerTrainManager &&
               _passengerTrainManager->IsTrainWaitingForRail(reference.PassengerTrainReferenceId());
    }
    return false;
}

bool TrainyardStation::IsTrainArrivingOnStation(const Model::Identifiers::TrainReference& reference) const {
    if (reference.LocomotiveReferenceId().HasValue()) {
        return _cargoTrainManager &&
               _cargoTrainManager->IsLocomotiveArrivingOnStation(reference.LocomotiveReferenceId());
    }
    if (reference.PassengerTrainReferenceId().HasValue()) {
        return _passengerTrainManager &&
               _passengerTrainManager->IsTrainArrivingOnStation(reference.PassengerTrainReferenceId());
    }
    return false;
}

// Covers cargo and passenger trains; a mega job's train has no such reference and is asked for
// through IsMegaJobAtUnloadPoint.
bool TrainyardStation::IsTrainAtUnloadPoint(const Model::Identifiers::TrainReference& reference) const {
    if (reference.LocomotiveReferenceId().HasValue()) {
        return _cargoTrainManager && _cargoTrainManager->IsLocomotiveAtUnloadPoint(reference.LocomotiveReferenceId());
    }
    if (reference.PassengerTrainReferenceId().HasValue()) {
        return _passengerTrainManager &&
               _passengerTrainManager->IsTrainAtUnloadPoint(reference.PassengerTrainReferenceId());
    }
    return false;
}

bool TrainyardStation::IsTrainWaitingForUnload(const Model::Identifiers::TrainReference& reference) const {
    // Only cargo trains can wait for unloading here: a reference with just a passenger id gives
    // false without asking any manager.
    return reference.LocomotiveReferenceId().HasValue() && _cargoTrainManager &&
           _cargoTrainManager->IsLocomotiveWaitingForUnload(reference.LocomotiveReferenceId());
}

bool TrainyardStation::IsMegaJobAtUnloadPoint(
    const Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& megaJobId) const {
    // The main rails manager answers for mega job trains in this and the following queries, not
    // the mega job rail manager, which this class only creates, updates and disposes of.
    return _mainRailsManager && _mainRailsManager->IsMegaJobAtUnloadPoint(megaJobId);
}

Trainyard::TrainyardTrain* TrainyardStation::GetMegaJobTrain(
    const Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& definitionId) const {
    // Gives the concrete train type, unlike the reference lookups, which return the interface.
    return _mainRailsManager ? _mainRailsManager->GetMegaJobTrain(definitionId) : nullptr;
}

bool TrainyardStation::IsMegaJobWaitingForRail(
    const Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& megaJobId) const {
    return _mainRailsManager && _mainRailsManager->IsMegaJobWaitingForRail(megaJobId);
}

bool TrainyardStation::IsMegaJobArrivingOnStation(
    const Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& megaJobId) const {
    return _mainRailsManager && _mainRailsManager->IsMegaJobArrivingOnStation(megaJobId);
}

void TrainyardStation::SendOfferTrainOutOfRail(const Model::Identifiers::SpecialOfferId& offerId) {
    // Without a main rails manager there can be no offer train on the main rails, so the request
    // is dropped silently.
    if (_mainRailsManager) _mainRailsManager->SendOutOfferTrain(offerId);
}

bool TrainyardStation::IsAnyTrainGoingToWagonDepot() const {
    // Asks only the cargo trains, not the wagon depot's own manager.
    return _cargoTrainManager && _cargoTrainManager->IsAnyTrainGoingToWagonDepot();
}

ITrainyardTrain* TrainyardStation::GetCargoTrainByLocomotiveReferenceId(
    const Model::Identifiers::LocomotiveReferenceId& reference) const {
    // Uses another lookup of the cargo train manager than GetTrainByReference, which calls
    // GetLocomotiveByReference, so the two should not be swapped without comparing them.
    return _cargoTrainManager ? _cargoTrainManager->GetTrainByLocomotiveReferenceId(reference) : nullptr;
}

ITrainyardTrain* TrainyardStation::GetPassengerTrainByLocomotiveReferenceId(
    const Model::Identifiers::PassengerTrainReferenceId& reference) const {
    return _passengerTrainManager ? _passengerTrainManager->GetTrainByLocomotiveReferenceId(reference) : nullptr;
}

// Fills in only the models that were not set on the station, so one given from outside is never
// replaced. A model may still be null afterwards, and Awake checks for that before it makes the
// rails manager.
void TrainyardStation::TakeModelsFromTheGameModel() {
    PresentationContext* context = Context();
    if (context == nullptr || context->GameModel() == nullptr) return;
    if (_cargoCraneModel == nullptr) _cargoCraneModel = context->GetModel<Model::CargoCrane::ICargoCraneModel>();
    if (_passengerStationModel == nullptr) {
        _passengerStationModel = context->GetModel<Model::PassengerStation::IPassengerStationModel>();
    }
    if (_fuelStationModel == nullptr) _fuelStationModel = context->GetModel<Model::FuelStation::IFuelStationModel>();
}

void TrainyardStation::ReadUnlockMaps() {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Definitions() : nullptr;
    // Without definitions the unlock maps keep the values they were created with, and the station
    // still gets its rails.
    if (definitions == nullptr) return;
    using Names = ::Definitions::GameSettingKey;
    const auto start = ::Definitions::DefinitionExtensions::GetSetting(*definitions, "trainyard",
                                                                       Names::UnlockStartPointsOnCargoLevel);
    const auto end =
        ::Definitions::DefinitionExtensions::GetSetting(*definitions, "trainyard", Names::UnlockEndPointsOnCargoLevel);
    // Changes the member in place; the rails manager made next refers to this same object.
    _unlockMaps.ApplySettings(start->Value, end->Value);
}

Engine::Transform* TrainyardStation::GetRailPointTransform(Model::Trainyard::RailPointCategoryEnum category,
                                                           const Model::Identifiers::RailId& railId,
                                                           Model::Trainyard::RailPointTypeEnum type) const {
    // Null also stands for a station without a rails manager, so callers cannot tell that case
    // from a rail point that does not exist.
    if (!_railsManager) return nullptr;
    Model::Trainyard::RailPoint* point = _railsManager->GetRailOfTypeWithId(category, railId, type);
    return point != nullptr ? point->Transform() : nullptr;
}

} // namespace Game::Presentation::TrainAI
