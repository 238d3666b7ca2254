/*
 * Keeps the region scene supplied with trains and replaces those that reach their end. The load
 * event sets up the locations' navigation points, queues the first trains and schedules a
 * repeating pass. A train waits in _trainsToSpawn until it has rail points, moves to
 * _spawnedTrains, and once at its end is destroyed and followed by another. Location trains take
 * their routes in turn from the locations manager's table, while fillers run without a route where
 * none can be used. Both kinds find their way through the same start and end searches, which avoid
 * locked location points.
 */
#include "Scripts/Game/Presentation/Region/RegionRailsManager.h"

#include <algorithm>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/Physics.h"
#include "Engine/Random.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Region/RegionNavigationManager.h"
#include "Scripts/Game/Presentation/Region/RegionTrain.h"
#include "Scripts/Game/Presentation/Region/RegionTrainGenerator.h"
#include "Scripts/Game/Presentation/Screens/RegionScreenBehaviour.h"
#include "System/String.h"

namespace Game::Presentation::Region {

using Model::Identifiers::LocationId;
using Model::Trainyard::RailPointTypeEnum;

namespace {

// An absent part becomes empty text: a found point with a path of 12 prints as its name and "12
// points", an empty result as "(, )".
std::string ResultText(const RegionRailsManager::SearchResult& result) {
    const std::string point = result.Point != nullptr && result.Point->SceneObject() != nullptr
                                  ? result.Point->SceneObject()->Name()
                                  : std::string();
    const std::string path =
        result.Path ? System::String::Format("{0} points", static_cast<long long>(result.Path->size())) : std::string();
    return "(" + point + ", " + path + ")";
}

} // namespace

RegionRailsManager::RegionRailsManager() = default;

// Only the scene references are taken over. Services, trains, subscription and schedule belong to
// the running source, so a copy has to go through its own Start.
RegionRailsManager::RegionRailsManager(const RegionRailsManager& other)
    : Cloneable(other), TrainsHolder(other.TrainsHolder), PathfindingManager(other.PathfindingManager),
      LocationsManager(other.LocationsManager), StartPoints(other.StartPoints), UnloadPoints(other.UnloadPoints),
      EndPoints(other.EndPoints) {}

RegionRailsManager::~RegionRailsManager() = default;

// The pointers are not owned and take precedence over what the presentation context offers.
void RegionRailsManager::Bind(const PresentationServices* services, Managers::TrainBuilderManager* trainBuilder,
                              Managers::TrainyardManager* trainyardManager) {
    _services = services;
    _trainBuilder = trainBuilder;
    _trainyardManager = trainyardManager;
}

// Throws when there is neither a bound set nor a context, so callers can use the reference
// unchecked. TrainBuilder below answers null instead, and its callers test for that.
const PresentationServices& RegionRailsManager::Services() const {
    if (_services != nullptr) return *_services;
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    return context->Services();
}

Managers::TrainBuilderManager* RegionRailsManager::TrainBuilder() const {
    if (_trainBuilder != nullptr) return _trainBuilder;
    PresentationContext* context = Context();
    return context != nullptr ? context->TrainBuildingManager() : nullptr;
}

// These are the references the copy constructor takes over. A new one has to be added in both
// places, or a copy would go on pointing at the source's object.
void RegionRailsManager::RemapReferences(const Engine::ReferenceMap& map) {
    map(TrainsHolder);
    map(PathfindingManager);
    map(LocationsManager);
    for (auto& point : StartPoints) map(point);
    for (auto& point : UnloadPoints) map(point);
    for (auto& point : EndPoints) map(point);
}

// Empty references are dropped, so an index into the result need not match one into the scene
// list.
std::vector<RegionRailsManager::RailPoint*> RegionRailsManager::Raw(const std::vector<Engine::Ref<RailPoint>>& points) {
    std::vector<RailPoint*> raw;
    raw.reserve(points.size());
    for (const auto& point : points) {
        if (point) raw.push_back(point.Get());
    }
    return raw;
}

void RegionRailsManager::Start() {
    if (!LocationsManager) Log::Error("LOCATIONS MANAGER IS NOT SET! Set it in inspector!");
    const PresentationServices& services = Services();
    // Without definitions the wagon limit keeps the value it had.
    if (services.Definitions != nullptr) {
        _maxWagonCount = ::Definitions::DefinitionExtensions::GetSetting(*services.Definitions,
                                                                         ::Definitions::GameSettingModule::TrainRegion,
                                                                         ::Definitions::GameSettingKey::NumberOfWagons)
                             ->ToInt();
    }
    // The generator has to exist before the subscription below, because the load event starts
    // spawning with it.
    _trainGenerator = std::make_unique<RegionTrainGenerator>(services, *this);
    // Start and end points begin unlocked. The fallback search for an end point considers only
    // unlocked ones, so this makes them all candidates at first.
    for (RailPoint* point : Raw(StartPoints)) point->SetLockedByBuildingLevel(false);
    for (RailPoint* point : Raw(EndPoints)) point->SetLockedByBuildingLevel(false);
    // The bus is remembered so that the handler is removed from the one it was added to. Non-null
    // also means that the subscription still stands.
    _subscribedBus = services.EventAggregator;
    if (_subscribedBus != nullptr) {
        _subscribedBus->Register<RegionEvents::LoadedLocationAndTrainData>(
            Quarrowe::Common::MakeHandler<&RegionRailsManager::OnLoadedData>(this), 0);
    }
    _regionCamera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
}

void RegionRailsManager::Update() {
    const PresentationServices& services = Services();
    const auto* player =
        services.GameModel != nullptr ? services.GameModel->GetReadOnly<Model::Player::IPlayerModel>() : nullptr;
    // Picking trains by pointer is for testers; without a game model or player nothing is picked.
    if (player == nullptr || !player->IsTester(false)) return;
    PickTrainUnderPointer();
}

void RegionRailsManager::PickTrainUnderPointer() {
    std::optional<Engine::Vector2> pointer;
    const std::vector<Engine::Touch> touches =
        Engine::Input::TouchSupported() ? Managers::InputManager::Touches() : std::vector<Engine::Touch>{};
    // A touch that has just begun takes precedence over the mouse, and only the first touch
    // counts. Held or moving touches pick nothing, so one tap gives one click.
    if (!touches.empty() && touches.front().phase == Engine::TouchPhase::Began) {
        pointer = touches.front().position;
    } else if (Engine::Input::GetMouseButtonDown(0)) {
        const Engine::Vector3 mouse = Engine::Input::MousePosition();
        pointer = Engine::Vector2(mouse.x, mouse.y);
    }
    const Engine::Camera* camera = _regionCamera.Get();
    if (!pointer.has_value() || camera == nullptr) return;
    int mask = ~0;
    // An unknown layer name gives a negative number, which must not be used as a shift. With layer
    // 8, for example, bit 8 is cleared and the ray passes through that layer while still hitting
    // the others.
    if (const int cameraCollider = Engine::LayerMask::NameToLayer("CameraCollider"); cameraCollider >= 0)
        mask &= ~(1 << cameraCollider);
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Vector3(pointer->x, pointer->y, 0.0F)), hit,
                                  RaycastDistance, mask))
        return;
    Engine::Collider* collider = hit.collider;
    // The ray may hit a collider on a child object, so the train is looked for upwards from it.
    if (RegionTrain* train = collider != nullptr ? collider->GetComponentInParent<RegionTrain>() : nullptr) train->OnClick();
}

// The subscription and the schedule go first, since both call into this object, and the running
// trains after them. If the load event has already come, the bus is null and there is nothing to
// unregister.
void RegionRailsManager::OnDestroy() {
    if (_subscribedBus != nullptr) {
        _subscribedBus->Unregister<RegionEvents::LoadedLocationAndTrainData>(
            Quarrowe::Common::MakeHandler<&RegionRailsManager::OnLoadedData>(this));
        _subscribedBus = nullptr;
    }
    if (_pass) {
        _pass->Dispose();
        _pass.reset();
    }
    for (const auto& train : _spawnedTrains) {
        if (train) DestroyTrain(train.Get());
    }
    _spawnedTrains.clear();
    _trainsToSpawn.clear();
}

// Takes a train apart in a fixed order: the camera lets go, the rail is freed, the vehicle assets
// are released, and the object is destroyed last because each earlier step still reads from it. It
// leaves the train lists alone; callers take the train off them.
void RegionRailsManager::DestroyTrain(RegionTrain* train) const {
    if (train == nullptr) return;
    if (Model::Train::AIConvoyData* convoy = train->ConvoyData()) {
        if (Quarrowe::Common::EventAggregator* bus = Services().EventAggregator) {
            Camera::WorldCameraEvents::CameraStopFollowEvent stop;
            // A convoy without a leading vehicle still sends the event, with no object named in
            // it.
            if (const Model::Train::IRailroadVehicle* leading = convoy->LeadingVehicle()) {
                stop.ObjectToStopFollow = Engine::Ref<Engine::Transform>(leading->Transform());
            }
            bus->Trigger(std::make_shared<Camera::WorldCameraEvents::CameraStopFollowEvent>(std::move(stop)));
        }
    }
    // Searches pass over occupied start and end points, so one that stayed occupied by a destroyed
    // train would be lost to later trains.
    if (RegionNavigationManager* navigation = train->NavigationManager()) navigation->FreeRail();
    if (Managers::TrainBuilderManager* builder = TrainBuilder()) {
        const auto* objects = train->GetTrainVehicleObjects();
        builder->ReleaseTrainVehicleAssets(
            objects != nullptr ? *objects : std::vector<Engine::Ref<Engine::SceneObject>>{}, train->ConvoyData());
    }
    Engine::Object::Destroy(train->SceneObject());
}

// Any absent link, from the screen manager to the region screen, counts as not debugging, so the
// normal trains run.
bool RegionRailsManager::IsDebugRegionScreen() const {
    auto* screens = dynamic_cast<Managers::ScreenManager*>(Services().ScreenManager);
    if (screens == nullptr || !screens->ActiveScreen()) return false;
    const auto* screen = screens->GetSpecificScreen<Screens::RegionScreenBehaviour>();
    return screen != nullptr && screen->IsDebugRegionScreen;
}

// Runs once: the handler removes itself and clears the bus, which keeps OnDestroy from
// unregistering it again. The navigation points come first because spawning searches for paths
// from the locations' rail points.
void RegionRailsManager::OnLoadedData(const std::shared_ptr<RegionEvents::LoadedLocationAndTrainData>&) {
    if (LocationsManager && PathfindingManager) LocationsManager->SetupLocationsNavigationPoints(*PathfindingManager);
    if (_subscribedBus != nullptr) {
        _subscribedBus->Unregister<RegionEvents::LoadedLocationAndTrainData>(
            Quarrowe::Common::MakeHandler<&RegionRailsManager::OnLoadedData>(this));
        _subscribedBus = nullptr;
    }
    // On the debug screen neither the start trains nor the repeating pass is set going, and the
    // popups are hidden.
    if (!IsDebugRegionScreen()) {
        SpawnStartTrains();
        auto& scheduler = Require(Services().Scheduler);
        // The handle is kept because OnDestroy needs it to stop calls into this object.
        _pass = scheduler.Schedule(
            Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&RegionRailsManager::SpawnAndDespawnTrains>(this),
            PassPeriodSeconds, PassPeriodSeconds);
        return;
    }
    if (Engine::SceneObject* popups = Engine::SceneObject::Find("PopupsCanvas")) popups->SetActive(false);
}

// The position in the list decides the kind: the first name is the locomotive, the rest are cargo
// wagons, so three names give one and two. The first is sought among locomotives and then
// passenger trains, and takes the locomotive type either way. A name without a definition serves
// as its own asset name.
std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>> RegionRailsManager::CreateVehicleAssetData(
    const std::vector<std::string>& vehicles) const {
    using Model::Train::RailroadVehicleAssetData;
    using Model::Train::RailroadVehicleTypeEnum;
    std::vector<std::shared_ptr<RailroadVehicleAssetData>> data;
    ::Definitions::GameDefinitions* definitions = Services().Definitions;
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        const std::string& name = vehicles[i];
        std::string asset = name;
        if (definitions != nullptr && i == 0) {
            if (auto row = definitions->Find<::Definitions::LocomotiveDefinition>(name)) asset = row->AssetName;
            else if (auto train = definitions->Find<::Definitions::PassengerTrainDefinition>(name)) asset = train->AssetName;
        } else if (definitions != nullptr) {
            if (auto row = definitions->Find<::Definitions::WagonDefinition>(name)) asset = row->AssetName;
        }
        data.push_back(std::make_shared<RailroadVehicleAssetData>(
            name, i == 0 ? RailroadVehicleTypeEnum::Locomotive : RailroadVehicleTypeEnum::CargoWagon, asset));
    }
    return data;
}

// Builds a train from plain names. Rail points passed by the caller are used as they are;
// otherwise the first free start point is joined to an end point reachable from it, with no stop
// between. The train is only queued here, and null means that something needed for it could not be
// found.
RegionTrain* RegionRailsManager::SpawnDebugTrain(const std::vector<std::string>& vehicles,
                                                 const std::vector<RailPoint*>& railPoints) {
    if (vehicles.empty()) return nullptr;
    auto data = CreateVehicleAssetData(vehicles);
    if (data.empty()) return nullptr;
    std::vector<RailPoint*> points = railPoints;
    if (points.empty()) {
        // A train without rail points would wait in the queue for ever.
        const std::vector<RailPoint*> starts = GetRailPoints(RailPointTypeEnum::Start, false);
        if (starts.empty()) return nullptr;
        const SearchResult end = GetEndRailPoint(starts.front()->Position, nullptr, false);
        if (!end.Found()) return nullptr;
        points = {starts.front(), end.Point};
    }
    RegionTrain* train = InstantiateTrain(TrainsHolder.Get());
    if (train == nullptr) return nullptr;
    auto convoy = std::make_shared<Model::Train::AIConvoyData>(std::move(data), nullptr,
                                                               Model::Identifiers::MaterialId("coal"), 0.0f, 21.0f);
    train->CreateTrain(this, PathfindingManager.Get(), std::move(convoy));
    train->AddPathToTrain(points);
    _trainsToSpawn.emplace_back(train);
    return train;
}

void RegionRailsManager::RemoveTrain(RegionTrain* train) {
    if (train == nullptr) return;
    const auto same = [train](const Engine::Ref<RegionTrain>& entry) { return entry.Get() == train; };
    // The train leaves both lists before it is destroyed, so neither keeps a reference to it.
    // Unlike a train that reaches its end, it gets no replacement.
    _spawnedTrains.erase(std::remove_if(_spawnedTrains.begin(), _spawnedTrains.end(), same), _spawnedTrains.end());
    _trainsToSpawn.erase(std::remove_if(_trainsToSpawn.begin(), _trainsToSpawn.end(), same), _trainsToSpawn.end());
    DestroyTrain(train);
}

void RegionRailsManager::SpawnAndDespawnTrains() {
    // Queued trains are released before ended ones are replaced, so a replacement made in this
    // pass waits for the next.
    CheckTrainsToSpawnAtStart();
    CheckTrainsToRemove();
}

// Locations with routes are served first and fillers take what is left: with a limit of 5 and 3
// such locations, up to 2 fillers follow. A location uses up its place even if its attempt yields
// no train.
void RegionRailsManager::SpawnStartTrains() {
    int remaining = _maxTrainCount;
    if (LocationsManager) {
        // A copy: spawning turns the routes of a location over in the table.
        const RegionLocationsManager::RoutesTable table = LocationsManager->TrainRoutesAtLocation();
        for (const auto& [location, routes] : table) {
            if (routes.empty()) continue;
            if (remaining < 1) break;
            SpawnLocationTrain(location);
            --remaining;
        }
    }
    if (remaining > 0) SpawnFillerTrains(remaining);
}

// Copies the builder's template under the given parent. The result is null without a builder, a
// template or a train component on the copy, so callers have to test it.
RegionTrain* RegionRailsManager::InstantiateTrain(Engine::SceneObject* parent) const {
    Managers::TrainBuilderManager* builder = TrainBuilder();
    Engine::SceneObject* prototype = builder != nullptr ? builder->GetRegionTrainTemplate() : nullptr;
    if (prototype == nullptr) return nullptr;
    Engine::SceneObject* copy = Engine::Instantiate(
        prototype, Engine::Ref<Engine::Transform>(parent != nullptr ? parent->Transform() : nullptr), false);
    RegionTrain* train = copy != nullptr ? copy->GetComponent<RegionTrain>() : nullptr;
    // A manager that was bound itself hands its services on, so the train works with the same
    // ones.
    if (train != nullptr && (_services != nullptr || _trainyardManager != nullptr)) {
        train->Bind(_services, _trainyardManager);
    }
    return train;
}

// Uses the location's route list as a queue. Inactive routes at the front are removed for good,
// the first active one is run, and it then goes to the back. From A, B, C with A inactive, B runs
// and the list becomes C, B.
void RegionRailsManager::SpawnLocationTrain(const LocationId& locationId) {
    RegionLocationBehaviour* location =
        LocationsManager ? LocationsManager->GetLocationBehaviourById(locationId) : nullptr;
    if (location == nullptr) return;
    // A location without an entry in the table has no routes: a filler takes its place.
    RegionLocationsManager::RouteList* routes = LocationsManager->RoutesAt(locationId);
    std::optional<Model::TrainRoute::TrainRouteData> route;
    while (true) {
        if (routes == nullptr || routes->empty()) {
            SpawnFillerTrains(1);
            return;
        }
        // A copy, because the erase below would leave a reference into the list dangling.
        Model::TrainRoute::TrainRouteData first = routes->front();
        routes->erase(routes->begin());
        if (TrainRouteDataIsActive(first)) {
            route = std::move(first);
            break;
        }
    }
    RegionTrain* train = InstantiateTrain(TrainsHolder.Get());
    if (train == nullptr) return;
    RailPoint* stop = location->LocationRailpoint.Get();
    const Engine::Vector3 stopPosition = stop != nullptr ? stop->Position : Engine::Vector3();
    const std::vector<Engine::Vector3> blocked = GetBlockedLocationPoints();
    const SearchResult start = GetConnectionPoint(stopPosition, Raw(StartPoints), nullptr, true, true, &blocked);
    const SearchResult end = GetEndRailPoint(stopPosition, nullptr, false);
    if (!start.Found() || !end.Found()) {
        Log::Error(System::String::Format("COULDN'T FIND RAIL POINTS FOR LOCATION {0} -> Start {1} | End {2}!",
                                          locationId.ToString(), ResultText(start), ResultText(end)));
        return;
    }
    _trainGenerator->GenerateLocationTrain(*train, locationId, *route, start.Point, end.Point);
    _trainsToSpawn.emplace_back(train);
    // The list is looked up again because the pointer from before the generator ran may no longer
    // hold. Putting the route at the back lets the location's routes take turns.
    routes = LocationsManager->RoutesAt(locationId);
    if (routes != nullptr) routes->push_back(*route);
}

// A route counts as active only if its locomotive has data with both a job and a basic wagon
// level. Without a locomotive model no route is active, and locations get fillers instead.
bool RegionRailsManager::TrainRouteDataIsActive(
    const std::optional<Model::TrainRoute::TrainRouteData>& trainRouteData) const {
    if (!trainRouteData || !trainRouteData->TrainReference.HasValue()) return false;
    const auto* locomotives = Services().LocomotiveModel;
    if (locomotives == nullptr) return false;
    const auto* data = locomotives->GetLocomotiveData(trainRouteData->TrainReference.LocomotiveReferenceId());
    return data != nullptr && data->JobDefinitionId.HasValue() && data->BasicWagonLevelDefinitionId.HasValue();
}

// Queued trains count as well as running ones, or a location could be given a second filler before
// the next pass.
bool RegionRailsManager::HasTrainAtLocation(const LocationId& locationId) const {
    const auto at = [&](const Engine::Ref<RegionTrain>& train) { return train && train->LocationId() == locationId; };
    return std::any_of(_spawnedTrains.begin(), _spawnedTrains.end(), at) ||
           std::any_of(_trainsToSpawn.begin(), _trainsToSpawn.end(), at);
}

// Draws locations at random from the unlocked ones without a train. A drawn location leaves the
// list whether or not it works out, so each is tried at most once and the loop must end. A failed
// draw does not count: asked for 2 with 4 candidates, it can fail twice and still make both. Fewer
// trains than asked for is a normal outcome.
void RegionRailsManager::SpawnFillerTrains(int remainingTrains) {
    if (remainingTrains < 1 || !LocationsManager) return;
    std::vector<LocationId> candidates;
    for (RegionLocationBehaviour* location : LocationsManager->UnlockedLocations()) {
        const LocationId id = location->LocationId();
        if (!HasTrainAtLocation(id)) candidates.push_back(id);
    }
    int made = 0;
    while (!candidates.empty()) {
        const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())));
        const LocationId candidate = candidates[index];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        if (RegionTrain* filler = CreateFillerAtLocation(candidate)) {
            _trainsToSpawn.emplace_back(filler);
            ++made;
        }
        if (made >= remainingTrains) break;
    }
}

// Makes a train that passes through the location without a route. Both searches come before the
// train object is made, so a failed search leaves nothing to clean up.
RegionTrain* RegionRailsManager::CreateFillerAtLocation(const LocationId& locationId) {
    RegionLocationBehaviour* location =
        LocationsManager ? LocationsManager->GetLocationBehaviourById(locationId) : nullptr;
    if (location == nullptr || !location->LocationRailpoint) return nullptr;
    RailPoint* stop = location->LocationRailpoint.Get();
    const std::vector<Engine::Vector3> blocked = GetBlockedLocationPoints();
    const SearchResult start = GetConnectionPoint(stop->Position, Raw(StartPoints), nullptr, false, true, &blocked);
    if (!start.Found()) return nullptr;
    const SearchResult end = GetEndRailPoint(stop->Position, nullptr, false);
    if (!end.Found()) return nullptr;
    // A draw above 0.5 makes a loaded train, which is about half of them.
    const bool loaded = Engine::Random::Range(0.0f, 1.0f) > 0.5f;
    RegionTrain* train = InstantiateTrain(TrainsHolder.Get());
    if (train == nullptr) return nullptr;
    _trainGenerator->GenerateFillerTrain(*train, {start.Point, stop, end.Point}, loaded);
    Model::Train::AIConvoyData* convoy = train->ConvoyData();
    if (convoy == nullptr || !convoy->Path) {
        // Nothing to compose the filler of: no train at all rather than one that never runs.
        Engine::Object::Destroy(train->SceneObject());
        return nullptr;
    }
    // The start path already runs in travel order and ends at the stop. With S, a, T from the
    // start search and E, b, T from the end search, the joined path is S, a, T, b, E, and the stop
    // appears once.
    auto joined = std::make_shared<PointList>(*start.Path);
    const PointList& endPath = *end.Path;
    // The end path lists end ... stop: in travel order without the stop, which the start path ends with.
    for (auto it = endPath.rbegin() + (endPath.empty() ? 0 : 1); it != endPath.rend(); ++it) joined->push_back(*it);
    convoy->Path->SetNavigationPath(convoy->ConvoyHash, joined, 0.5f);
    // The empty route marks the train as a filler; RespawnTrain reads it when the train has ended
    // and then asks for another filler.
    train->SetLocationData(locationId, std::nullopt, loaded);
    return train;
}

// Releases the queued trains that have rail points and keeps the others for the next pass.
// References whose train is gone are dropped on the way.
void RegionRailsManager::CheckTrainsToSpawnAtStart() {
    if (_trainsToSpawn.empty()) return;
    std::vector<Engine::Ref<RegionTrain>> waiting;
    for (const auto& train : _trainsToSpawn) {
        if (!train) continue;
        RegionNavigationManager* navigation = train->NavigationManager();
        if (navigation != nullptr && !navigation->RailPoints().empty()) {
            train->SpawnTrain();
            _spawnedTrains.push_back(train);
        } else {
            waiting.push_back(train);
        }
    }
    _trainsToSpawn = std::move(waiting);
}

// Ended trains are gathered first because the second loop erases from the list that the first one
// walks.
void RegionRailsManager::CheckTrainsToRemove() {
    std::vector<Engine::Ref<RegionTrain>> ended;
    for (const auto& train : _spawnedTrains) {
        if (train && train->NavigationManager() != nullptr && train->NavigationManager()->TrainIsAtTheEnd()) {
            ended.push_back(train);
        }
    }
    for (const auto& train : ended) {
        // Leaving the list before the replacement is chosen makes the location count as free again
        // for a filler.
        _spawnedTrains.erase(std::find(_spawnedTrains.begin(), _spawnedTrains.end(), train));
        // Location and route are copied out now, since the train they are read from is destroyed
        // before they are used.
        const LocationId location = train->LocationId();
        const std::optional<Model::TrainRoute::TrainRouteData> route = train->TrainRouteData();
        DestroyTrain(train.Get());
        RespawnTrain(location, route);
    }
}

// A location train is followed by one for the same location, with the next route in turn rather
// than the one just run. Anything else is followed by a filler at a location drawn afresh.
void RegionRailsManager::RespawnTrain(const LocationId& locationId,
                                      const std::optional<Model::TrainRoute::TrainRouteData>& trainRouteData) {
    if (trainRouteData && locationId.HasValue()) {
        SpawnLocationTrain(locationId);
    } else {
        SpawnFillerTrains(1);
    }
}

RegionRailsManager::SearchResult RegionRailsManager::GetStartPoint(const Engine::Vector3& position,
                                                                   const std::string* convoyHash, bool forceWalkable) {
    const std::vector<Engine::Vector3> blocked = GetBlockedLocationPoints();
    return GetConnectionPoint(position, Raw(StartPoints), convoyHash, forceWalkable, true, &blocked);
}

// Tries the free end points first, in scene order. The fallback is looser: it accepts occupied
// points, ignores convoyHash and searches with forceWalkable set, so a train can still get an end
// when the free ones are out of reach.
RegionRailsManager::SearchResult RegionRailsManager::GetEndRailPoint(const Engine::Vector3& position,
                                                                     const std::string* convoyHash,
                                                                     bool forceWalkable) {
    const std::vector<Engine::Vector3> blocked = GetBlockedLocationPoints();
    SearchResult found = GetConnectionPoint(position, GetRailPoints(RailPointTypeEnum::End, false), convoyHash,
                                            forceWalkable, false, &blocked);
    if (found.Found()) return found;
    return GetRandomUnlockedEndPoint(position);
}

RegionRailsManager::SearchResult RegionRailsManager::GetConnectionPoint(
    const Engine::Vector3& position, const std::vector<RailPoint*>& points, const std::string* convoyHash,
    bool forceWalkable, bool reversed, const std::vector<Engine::Vector3>* blockedPoints) {
    if (points.empty()) return {};
    return CanFindPathFromPositionToPoints(position, points, convoyHash, forceWalkable, reversed, blockedPoints);
}

// The first point that is free and reachable wins, in list order, even if a later one is nearer.
// The path travels with the point, so callers need not search again.
RegionRailsManager::SearchResult RegionRailsManager::CanFindPathFromPositionToPoints(
    const Engine::Vector3& position, const std::vector<RailPoint*>& points, const std::string* convoyHash,
    bool forceWalkable, bool reversed, const std::vector<Engine::Vector3>* blockedPoints) {
    for (RailPoint* candidate : points) {
        if (candidate == nullptr || candidate->IsOccupied()) continue;
        auto path = CanFindPathFromPositionToPoint(position, candidate->Position, convoyHash, forceWalkable, reversed,
                                                   blockedPoints);
        if (path) return SearchResult{candidate, std::move(path)};
    }
    return {};
}

// The result begins at the given point and finishes at the position in both modes; reversed
// changes the direction of travel that is searched. Reversed, the way runs from the point to the
// position and the list is in travel order. Otherwise the way runs to the point and the list is
// destination first. This matters where edges go one way only. No path finder, a blocked path and
// no path all give no value.
std::optional<RegionRailsManager::PointList> RegionRailsManager::CanFindPathFromPositionToPoint(
    const Engine::Vector3& from, const Engine::Vector3& to, const std::string* convoyHash, bool forceWalkable,
    bool reversed, const std::vector<Engine::Vector3>* blockedPoints) {
    if (!PathfindingManager) return std::nullopt;
    std::optional<PointList> path =
        reversed ? PathfindingManager->GetPathfindingPathFromPositions(to, from, forceWalkable, convoyHash, blockedPoints)
                 : PathfindingManager->GetPathfindingPathFromPositions(from, to, forceWalkable, convoyHash, blockedPoints);
    if (!path || path->empty()) return std::nullopt;
    if (reversed) std::reverse(path->begin(), path->end());
    return path;
}

// Takes the candidates in rotation rather than by chance. With 4 candidates and the index at 3 it
// tries 3, 0, 1, 2, and a success at any of them sets the index to 0, one on from where the search
// began. A failed search leaves the index as it was. The remainder keeps it in range when the
// number of candidates changes.
RegionRailsManager::SearchResult RegionRailsManager::GetRandomUnlockedEndPoint(const Engine::Vector3& position) {
    const std::vector<RailPoint*> candidates = GetUnlockedRailPoints(RailPointTypeEnum::End);
    const int count = static_cast<int>(candidates.size());
    if (count == 0) return {};
    const std::vector<Engine::Vector3> blocked = GetBlockedLocationPoints();
    for (int tried = 0; tried < count; ++tried) {
        RailPoint* candidate = candidates[static_cast<std::size_t>((_nextUnavailableEndRailSpawnIndex + tried) % count)];
        auto path = CanFindPathFromPositionToPoint(position, candidate->Position, nullptr, true, false, &blocked);
        if (path) {
            _nextUnavailableEndRailSpawnIndex = (_nextUnavailableEndRailSpawnIndex + 1) % count;
            return SearchResult{candidate, std::move(path)};
        }
    }
    return {};
}

// Collects the locked rail points of the locations anew for each search, so a point that has been
// unlocked is open to the next one.
std::vector<Engine::Vector3> RegionRailsManager::GetBlockedLocationPoints() const {
    std::vector<Engine::Vector3> blocked;
    if (!LocationsManager) return blocked;
    for (const auto& location : LocationsManager->Locations()) {
        if (!location) continue;
        for (RailPoint* point : location->GetLockedRailPoints()) blocked.push_back(point->Position);
    }
    return blocked;
}

const std::vector<Engine::Ref<RegionRailsManager::RailPoint>>* RegionRailsManager::PointsOf(
    RailPointTypeEnum category) const {
    switch (category) {
    case RailPointTypeEnum::Start: return &StartPoints;
    case RailPointTypeEnum::Unload: return &UnloadPoints;
    case RailPointTypeEnum::End: return &EndPoints;
    // Other categories have no list here; both callers below treat null as no points.
    default: return nullptr;
    }
}

// Scene order is kept, which matters because the searches take the first point that works.
std::vector<RegionRailsManager::RailPoint*> RegionRailsManager::GetRailPoints(RailPointTypeEnum category,
                                                                              bool isOccupied) const {
    std::vector<RailPoint*> points;
    if (const auto* list = PointsOf(category)) {
        for (RailPoint* point : Raw(*list)) {
            if (point->IsOccupied() == isOccupied) points.push_back(point);
        }
    }
    return points;
}

// Tests the building-level lock only, so occupied points are included; the fallback for end points
// relies on this.
std::vector<RegionRailsManager::RailPoint*> RegionRailsManager::GetUnlockedRailPoints(
    RailPointTypeEnum category) const {
    std::vector<RailPoint*> points;
    if (const auto* list = PointsOf(category)) {
        for (RailPoint* point : Raw(*list)) {
            if (!point->LockedByBuildingLevel()) points.push_back(point);
        }
    }
    return points;
}

} // namespace Game::Presentation::Region
