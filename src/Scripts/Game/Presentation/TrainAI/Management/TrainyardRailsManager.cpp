/*
 * Ties the yard's rail points to the building models' rails and answers searches over the points.
 * Initialization, and later crane or passenger station upgrade events, create the rails a level
 * allows, store their ids and records on the unload points and clear level locks; nothing here
 * sets a lock again. The searches filter the start, unload and end lists by category, occupancy or
 * lock and ask the pathfinder which candidates connect. Several of them relax their demands step
 * by step, so a returned point may be occupied or reachable only with forceWalkable set.
 */
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardRailsManager.h"

#include <algorithm>

#include "Quarrowe.Common.Utils/ListExtensions.h"

namespace Game::Presentation::TrainAI {

namespace {

// Returns at least one part and keeps empty ones: "1,2," gives "1", "2" and "", and an empty text
// gives one empty string. UnlockPointsByLevel relies on this when it reads parts[0] unchecked and
// skips empty ids.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

} // namespace

// Subscribes to upgrades but touches no rail; ids, records and unlocks are applied by
// InitializeRails or by a later upgrade event.
TrainyardRailsManager::TrainyardRailsManager(Points& startPoints, Points& unloadPoints, Points& endPoints,
                                             Model::Trainyard::TrainPathfindingManager& pathfindingManager,
                                             Model::CargoCrane::ICargoCraneModel& cargoCraneModel,
                                             Model::PassengerStation::IPassengerStationModel& passengerStationModel,
                                             Model::FuelStation::IFuelStationModel& fuelStationModel,
                                             const RailUnlockMaps& unlockMaps,
                                             Quarrowe::Common::EventAggregator& eventAggregator)
    : _startPoints(startPoints), _unloadPoints(unloadPoints), _endPoints(endPoints),
      _pathfindingManager(pathfindingManager), _cargoCraneModel(cargoCraneModel),
      _passengerStationModel(passengerStationModel), _fuelStationModel(fuelStationModel), _unlockMaps(unlockMaps),
      _eventAggregator(&eventAggregator) {
    // Subscribing comes last, when every member the handlers use is already set.
    _subscriptions.Add<&TrainyardRailsManager::OnCargoCraneUpgraded>(*_eventAggregator, this);
    _subscriptions.Add<&TrainyardRailsManager::OnPassengerStationUpgraded>(*_eventAggregator, this);
}

TrainyardRailsManager::~TrainyardRailsManager() { Dispose(); }

// Ends the handlers before the aggregator pointer is dropped. The destructor comes through here
// too, so after an explicit call this body runs a second time.
void TrainyardRailsManager::Dispose() {
    _subscriptions.Clear();
    _eventAggregator = nullptr;
}

void TrainyardRailsManager::InitializeRails() {
    InitializeCranes();
    InitializePassengerRails();
    InitializeMainRails();
}

// The crane model also decides how many main rails are available, so those are refreshed together
// with the crane rails.
void TrainyardRailsManager::OnCargoCraneUpgraded(Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent) {
    InitializeCranes();
    InitializeMainRails();
}

void TrainyardRailsManager::OnPassengerStationUpgraded(
    Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent) {
    InitializePassengerRails();
}

// Keeps the list's order and drops null entries, so callers may index and dereference the result
// freely. Locked and occupied points are included.
TrainyardRailsManager::Points TrainyardRailsManager::UnloadPointsOf(RailPointCategoryEnum category) const {
    Points points;
    for (RailPoint* point : _unloadPoints) {
        if (point != nullptr && point->RailPointCategory == category) points.push_back(point);
    }
    return points;
}

// A level that asks for more rails than the scene has points maps only the points that exist.
void TrainyardRailsManager::InitializeCranes() {
    const int max = _cargoCraneModel.GetMaxAvailableCraneRails();
    const Points cargo = UnloadPointsOf(RailPointCategoryEnum::Cargo);
    const int count = std::min(max, static_cast<int>(cargo.size()));
    // Rails are created only when the model's count differs from what the level allows, and before
    // the loop below looks them up. A point is told of its rail only if the create call returned
    // true.
    if (max != _cargoCraneModel.GetCraneRailCount()) {
        for (int i = 0; i < count; ++i) {
            RailPoint* point = cargo[static_cast<std::size_t>(i)];
            if (_cargoCraneModel.CreateCraneRail(point->RailId)) point->OnRailCreated();
        }
    }
    // Runs even when nothing was created, since points must also receive the ids and records of
    // rails the model already had.
    for (int i = 0; i < count; ++i) {
        RailPoint* point = cargo[static_cast<std::size_t>(i)];
        // A point whose rail the model does not know keeps no id and no record.
        const std::optional<Model::Identifiers::RailId> rail = _cargoCraneModel.GetCraneRail(point->RailId);
        point->SetCargoCraneRailId(rail.value_or(Model::Identifiers::RailId{}));
        point->SetCargoCraneRailData(rail ? _cargoCraneModel.GetCraneRailData(*rail) : nullptr);
    }
    UnlockCategoryRailPointsTo(RailPointCategoryEnum::Cargo, max);
    // Start and end points follow the crane level through the unlock maps, not the rail count used
    // for the unload points.
    UnlockStartPoints(_cargoCraneModel.Level());
    UnlockEndPoints(_cargoCraneModel.Level());
}

// Works like InitializeCranes against the passenger station model, but unlocks unload points only;
// passenger start and end points are opened by the crane level's unlock maps.
void TrainyardRailsManager::InitializePassengerRails() {
    const int max = _passengerStationModel.GetMaxAvailablePassengerRails();
    const Points passenger = UnloadPointsOf(RailPointCategoryEnum::Passenger);
    const int count = std::min(max, static_cast<int>(passenger.size()));
    if (max != _passengerStationModel.GetPassengerRailCount()) {
        for (int i = 0; i < count; ++i) {
            RailPoint* point = passenger[static_cast<std::size_t>(i)];
            if (_passengerStationModel.CreatePassengerRail(point->RailId)) point->OnRailCreated();
        }
    }
    // Separate from creation for the same reason as with the cranes: rails that already exist
    // still have to be attached to their points.
    for (int i = 0; i < count; ++i) {
        RailPoint* point = passenger[static_cast<std::size_t>(i)];
        const std::optional<Model::Identifiers::RailId> rail = _passengerStationModel.GetPassengerRail(point->RailId);
        point->SetPassengerRailId(rail.value_or(Model::Identifiers::RailId{}));
        point->SetPassengerRailData(rail ? _passengerStationModel.GetPassengerRailDataById(*rail) : nullptr);
    }
    UnlockCategoryRailPointsTo(RailPointCategoryEnum::Passenger, max);
}

void TrainyardRailsManager::InitializeMainRails() {
    const int n = _cargoCraneModel.GetMaxAvailableMainRails();
    const Points offer = UnloadPointsOf(RailPointCategoryEnum::Offer);
    // Offer points are matched by id, not by position as cargo and passenger points are. With n =
    // 2 the points whose RailId is "0" and "1" open, wherever they stand in the list; an id
    // without a point is passed over.
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(i);
        auto it = std::find_if(offer.begin(), offer.end(), [&](const RailPoint* p) { return p->RailId == id; });
        if (it != offer.end()) (*it)->SetLockedByBuildingLevel(false);
    }
    // Fuel has no handler of its own here; its level is read on each run of this method, and any
    // level above 0 opens the first fuel point.
    if (_fuelStationModel.Level() > 0) UnlockCategoryRailPointsTo(RailPointCategoryEnum::Fuel, 1);
}

// Opens the first maxRails points of the category in list order, so that order decides which rails
// come first. A limit above the number of points opens them all; zero or less opens none.
void TrainyardRailsManager::UnlockCategoryRailPointsTo(RailPointCategoryEnum category, int maxRails) {
    const Points points = UnloadPointsOf(category);
    const int count = std::min(static_cast<int>(points.size()), maxRails);
    for (int i = 0; i < count; ++i) points[static_cast<std::size_t>(i)]->SetLockedByBuildingLevel(false);
}

void TrainyardRailsManager::UnlockStartPoints(int craneLevel) {
    UnlockPointsByLevel(_startPoints, _unlockMaps.UnlockStartPointsOnCargoUpgrade, craneLevel);
}

void TrainyardRailsManager::UnlockEndPoints(int craneLevel) {
    UnlockPointsByLevel(_endPoints, _unlockMaps.UnlockEndPointsOnCargoUpgrade, craneLevel);
}

// Each map entry reads "cargo ids;passenger ids", with ids separated by commas: "0,1;2" opens
// cargo points 0 and 1 and passenger point 2. An id that matches no point of its category is
// ignored.
void TrainyardRailsManager::UnlockPointsByLevel(const Points& points, const std::map<int, std::string>& map,
                                                int craneLevel) {
    auto unlock = [&](const std::string& id, RailPointCategoryEnum category) {
        auto it = std::find_if(points.begin(), points.end(), [&](const RailPoint* p) {
            return p != nullptr && p->RailPointCategory == category && p->RailId == id;
        });
        if (it != points.end()) (*it)->SetLockedByBuildingLevel(false);
    };
    // Replays every level from 1 up, so a yard that starts at a high level gets the earlier
    // unlocks too. With entries for levels 1 and 3 and a crane at level 3, both are applied and
    // level 2 is skipped. Repeating an unlock only clears the lock again.
    for (int level = 1; level <= craneLevel; ++level) {
        auto entry = map.find(level);
        if (entry == map.end()) continue;
        const std::vector<std::string> parts = Split(entry->second, ';');
        for (const std::string& id : Split(parts[0], ',')) {
            if (!id.empty()) unlock(id, RailPointCategoryEnum::Cargo);
        }
        // The passenger part is optional; an entry without a semicolon opens cargo points only.
        if (parts.size() > 1) {
            for (const std::string& id : Split(parts[1], ',')) {
                if (!id.empty()) unlock(id, RailPointCategoryEnum::Passenger);
            }
        }
    }
}

const TrainyardRailsManager::Points* TrainyardRailsManager::PointsOfType(RailPointTypeEnum type) const {
    switch (type) {
    case RailPointTypeEnum::Start: return &_startPoints;
    case RailPointTypeEnum::Unload: return &_unloadPoints;
    case RailPointTypeEnum::End: return &_endPoints;
    // Null marks a type that has no list, which the filters below turn into nullopt.
    default: return nullptr;
    }
}

namespace {
// Tells two cases apart: nullopt when the type has no list, an empty vector when no point passes.
// The result is a snapshot without nulls, so it does not follow later changes in occupancy or
// locks.
template <class Keep>
std::optional<std::vector<Model::Trainyard::RailPoint*>> Filter(const std::vector<Model::Trainyard::RailPoint*>* points,
                                                                Keep keep) {
    if (points == nullptr) return std::nullopt;
    std::vector<Model::Trainyard::RailPoint*> kept;
    for (auto* point : *points) {
        if (point != nullptr && keep(*point)) kept.push_back(point);
    }
    return kept;
}
} // namespace

std::optional<TrainyardRailsManager::Points> TrainyardRailsManager::GetAllPointsOfTypeAndCategory(
    RailPointTypeEnum type, RailPointCategoryEnum category) const {
    return Filter(PointsOfType(type), [&](const RailPoint& p) { return p.RailPointCategory == category; });
}

std::optional<TrainyardRailsManager::Points> TrainyardRailsManager::GetRailPoints(RailPointTypeEnum type,
                                                                                  bool isOccupied) const {
    return Filter(PointsOfType(type), [&](const RailPoint& p) { return p.IsOccupied() == isOccupied; });
}

std::optional<TrainyardRailsManager::Points> TrainyardRailsManager::GetUnoccupiedPointsOfTypeAndCategory(
    RailPointTypeEnum type, RailPointCategoryEnum category) const {
    return Filter(PointsOfType(type),
                  [&](const RailPoint& p) { return !p.IsOccupied() && p.RailPointCategory == category; });
}

std::optional<TrainyardRailsManager::Points> TrainyardRailsManager::GetUnlockedRailPoints(
    RailPointTypeEnum type) const {
    return Filter(PointsOfType(type), [&](const RailPoint& p) { return !p.LockedByBuildingLevel(); });
}

std::optional<TrainyardRailsManager::Points> TrainyardRailsManager::GetUnlockedPointsOfTypeAndCategory(
    RailPointTypeEnum type, RailPointCategoryEnum category) const {
    return Filter(PointsOfType(type),
                  [&](const RailPoint& p) { return !p.LockedByBuildingLevel() && p.RailPointCategory == category; });
}

// Compares the id's text with the point's own RailId, whereas GetUnloadPointByCraneRailId compares
// the model's id assigned to the point. The two lookups are not interchangeable.
TrainyardRailsManager::RailPoint* TrainyardRailsManager::GetRailOfTypeWithId(RailPointCategoryEnum category,
                                                                             const Model::Identifiers::RailId& railId,
                                                                             RailPointTypeEnum type) const {
    const Points* points = PointsOfType(type);
    if (points == nullptr) return nullptr;
    const std::string id = railId.ToString();
    for (RailPoint* point : *points) {
        if (point != nullptr && point->RailPointCategory == category && point->RailId == id) return point;
    }
    return nullptr;
}

TrainyardRailsManager::RailPoint* TrainyardRailsManager::GetUnloadPointByCraneRailId(
    const Model::Identifiers::RailId& railId, RailPointCategoryEnum category) const {
    for (RailPoint* point : _unloadPoints) {
        if (point != nullptr && point->RailPointCategory == category && point->GetAssignedRailId() == railId)
            return point;
    }
    return nullptr;
}

// Remembers the first fuel point found, locked or not, and returns it from then on. While there is
// none, each call searches again.
TrainyardRailsManager::RailPoint* TrainyardRailsManager::GetFuelUnloadPoint() {
    if (_fuelUnloadPoint == nullptr) {
        const Points fuel = UnloadPointsOf(RailPointCategoryEnum::Fuel);
        if (!fuel.empty()) _fuelUnloadPoint = fuel.front();
    }
    return _fuelUnloadPoint;
}

TrainyardRailsManager::RailPoint* TrainyardRailsManager::GetConnectionPoint(const Engine::Vector3& position,
                                                                            const Points& points,
                                                                            const std::string* convoyHash,
                                                                            bool forceWalkable) {
    if (points.empty()) return nullptr;
    return CanFindPathFromPositionToPoints(position, points, convoyHash, forceWalkable);
}

// The list must hold no nulls; the filtered lists passed by this class meet that. List order
// decides between several reachable points.
TrainyardRailsManager::RailPoint* TrainyardRailsManager::CanFindPathFromPositionToPoints(
    const Engine::Vector3& position, const Points& points, const std::string* convoyHash, bool forceWalkable) {
    if (points.empty()) return nullptr;
    for (RailPoint* point : points) {
        if (_pathfindingManager.PathExists(position, point->Position, convoyHash, forceWalkable)) return point;
    }
    // Second pass with forceWalkable set, reached only when no point passed with the caller's own
    // flag. Passing false therefore states a preference, not a guarantee about the path.
    for (RailPoint* point : points) {
        if (_pathfindingManager.PathExists(position, point->Position, convoyHash, true)) return point;
    }
    return nullptr;
}

// Returns exactly {start, unload} or an empty list, so callers can test for emptiness before
// indexing.
TrainyardRailsManager::Points TrainyardRailsManager::GetStartToUnloadRailPoints(RailPointCategoryEnum category) {
    const auto starts = GetUnoccupiedPointsOfTypeAndCategory(RailPointTypeEnum::Start, category);
    Points pair = FindAvailableStartToUnloadPoints(starts.value_or(Points{}), category);
    return pair.size() == 2 ? pair : Points{};
}

TrainyardRailsManager::Points TrainyardRailsManager::FindAvailableStartToUnloadPoints(const Points& startPoints,
                                                                                      RailPointCategoryEnum category) {
    const Points unload = GetUnoccupiedPointsOfTypeAndCategory(RailPointTypeEnum::Unload, category).value_or(Points{});
    for (RailPoint* start : startPoints) {
        if (start == nullptr) continue;
        // The first start that connects wins, even if only through the forced second pass; a later
        // start with an unforced path is then not considered.
        if (RailPoint* hit = GetConnectionPoint(start->Position, unload, nullptr, false)) return {start, hit};
    }
    return {};
}

// Looks at unlocked starts whether occupied or not and forces walkability, so it answers which
// start the track connects to, not which is free now.
TrainyardRailsManager::RailPoint* TrainyardRailsManager::FindStartPointToUnloadPoint(RailPoint* unloadPoint) {
    if (unloadPoint == nullptr) return nullptr;
    for (RailPoint* start : GetUnlockedRailPoints(RailPointTypeEnum::Start).value_or(Points{})) {
        if (!_pathfindingManager.GetPath(start->Position, unloadPoint->Position, nullptr, true).empty()) return start;
    }
    return nullptr;
}

TrainyardRailsManager::RailPoint* TrainyardRailsManager::GetEndRailPoint(const Engine::Vector3& position,
                                                                         const std::string* convoyHash,
                                                                         bool forceWalkable) {
    const Points free = GetRailPoints(RailPointTypeEnum::End, false).value_or(Points{});
    if (RailPoint* point = GetConnectionPoint(position, free, convoyHash, forceWalkable)) return point;
    // No unoccupied end point connects, so an unlocked one is taken even if occupied. The convoy
    // hash plays no part in this fallback.
    return GetRandomUnlockedEndPoint(position);
}

// Takes turns rather than drawing at random. Null comes back only when no end point is unlocked.
TrainyardRailsManager::RailPoint* TrainyardRailsManager::GetRandomUnlockedEndPoint(const Engine::Vector3& position) {
    const Points unlocked = GetUnlockedRailPoints(RailPointTypeEnum::End).value_or(Points{});
    const int n = static_cast<int>(unlocked.size());
    if (n == 0) return nullptr;
    RailPoint* last = nullptr;
    for (int tried = 0; tried < n; ++tried) {
        // Starts at the remembered index and wraps round: with n = 3 and the index at 2, the order
        // is 2, 0, 1. The modulo also keeps an old index in range if n has become smaller.
        const int index = (_nextUnavailableEndRailSpawnIndex + tried) % n;
        last = unlocked[static_cast<std::size_t>(index)];
        if (_pathfindingManager.PathExists(position, last->Position, nullptr, true)) {
            _nextUnavailableEndRailSpawnIndex = (_nextUnavailableEndRailSpawnIndex + 1) % n;
            return last;
        }
    }
    // No path was found to any of them; the last one tried is returned all the same, so a non-null
    // result does not prove a path.
    return last;
}

TrainyardRailsManager::Points TrainyardRailsManager::GetRandomStartToUnloadRailPoints(Points& startPoints,
                                                                                      RailPointCategoryEnum category) {
    // Shuffles the caller's own list in place, so its previous order is lost.
    Quarrowe::Common::Utils::ListExtensions::Shuffle(startPoints);
    for (RailPoint* start : startPoints) {
        if (start == nullptr) continue;
        // The unload search falls back to occupied points for each start in turn, so an early
        // start with an occupied target is chosen before a later start with a free one.
        if (RailPoint* point = GetNextAvailableUnlockedUnloadPoint(start->Position, category)) return {start, point};
    }
    return {};
}

TrainyardRailsManager::RailPoint* TrainyardRailsManager::GetNextAvailableUnlockedUnloadPoint(
    const Engine::Vector3& startPosition, RailPointCategoryEnum category) {
    for (RailPoint* point :
         GetUnoccupiedPointsOfTypeAndCategory(RailPointTypeEnum::Unload, category).value_or(Points{})) {
        if (_pathfindingManager.PathExists(startPosition, point->Position, nullptr, false)) return point;
    }
    return GetRandomOccupiedUnloadPoint(startPosition, category);
}

// Draws from all unlocked points of the category, not just occupied ones. A free point that failed
// the unforced check in GetNextAvailableUnlockedUnloadPoint can still be returned here, because
// walkability is forced.
TrainyardRailsManager::RailPoint* TrainyardRailsManager::GetRandomOccupiedUnloadPoint(
    const Engine::Vector3& startPosition, RailPointCategoryEnum category) {
    Points unlocked = GetUnlockedPointsOfTypeAndCategory(RailPointTypeEnum::Unload, category).value_or(Points{});
    Quarrowe::Common::Utils::ListExtensions::Shuffle(unlocked);
    for (RailPoint* point : unlocked) {
        if (_pathfindingManager.PathExists(startPosition, point->Position, nullptr, true)) return point;
    }
    return nullptr;
}

// The result's size carries the outcome: two points for a start and its target, one when no
// unlocked start connects, none for a null argument. Check the size before reading a second
// element.
TrainyardRailsManager::Points TrainyardRailsManager::GetStartPointToRailPoint(RailPoint* railPoint) {
    if (railPoint == nullptr) return {};
    for (RailPoint* start : GetUnlockedRailPoints(RailPointTypeEnum::Start).value_or(Points{})) {
        if (!_pathfindingManager.GetPath(start->Position, railPoint->Position, nullptr, true).empty()) {
            return {start, railPoint};
        }
    }
    return {railPoint};
}

Model::Trainyard::TrainPathfindingManager::PointList TrainyardRailsManager::GetPath(const Engine::Vector3& from,
                                                                                    const Engine::Vector3& to,
                                                                                    const std::string* convoyHash,
                                                                                    bool forceWalkable) {
    return _pathfindingManager.GetPath(from, to, convoyHash, forceWalkable);
}

} // namespace Game::Presentation::TrainAI
