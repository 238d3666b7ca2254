/*
 * Keeps the city's parcels, placed buildings and population, and works out which buildings are
 * active. Owned buildings live in the buildings model's data and placed ones in this model's own
 * data, with the reference string linking the two. A reward is stored without a reference and
 * queued until a backend command reaches one of the assign methods. PostInit has to run before the
 * rest, because it fetches the buildings model and fills the milestone and parcel lists. Activity,
 * aura and population all rest on the road connection, which is asked of an extension that may be
 * absent.
 */
#include "Scripts/Game/Model/City/CityModel.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/CityMapDefinitions.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/BuildingRoadConnectionExtension.h"
#include "Scripts/Game/Model/City/Grid/CityBuildingExtension.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "Scripts/Game/Model/CityPopulation/Definitions/CityPopulationMilestoneDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotModel.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::City {

using namespace Identifiers;
using ::Definitions::BuildingResidentialDefinition;
using ::Definitions::BuildingResidentialStatDefinition;
using ::Definitions::BuildingServiceDefinition;
using ::Definitions::BuildingServiceStatDefinition;
using ::Definitions::CityParcelDefinition;
using ::Definitions::CityPopulationMilestoneDefinition;

namespace {

constexpr std::string_view LogTag = "CityModel";

// An empty text counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative character values.
bool IsNullOrWhiteSpace(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Returns the first match or null. Null entries and records whose reference is still unset are
// passed over, so a building waiting for the backend cannot be found this way.
template <class Records>
auto FindByReference(const Records& records, const std::string& reference) -> typename Records::value_type {
    for (const auto& record : records) {
        if (record && record->Reference && *record->Reference == reference) return record;
    }
    return nullptr;
}

::Grid::GridPoint RotatedSize(const CityBuildingSessionData& record,
                              const ::Definitions::BuildingSizeDefinition& size) {
    return Grid::CityGridUtils::GetBuildingRotatedSize(record.Rotation, size);
}

} // namespace

// Multiplication binds tighter than the exclusive or, so only the definition's hash is scaled.
// That makes the two strings count differently when they swap places.
std::size_t InventoryKeyHash::operator()(const InventoryResidentialKey& key) const noexcept {
    return std::hash<std::string>{}(key.DefinitionId) * 31u ^ std::hash<std::string>{}(key.StatDefinitionId);
}

// The level is mixed in as well, since the inventory keeps the same building at level 1 and level
// 2 under separate keys.
std::size_t InventoryKeyHash::operator()(const InventoryServiceKey& key) const noexcept {
    return (std::hash<std::string>{}(key.DefinitionId) * 31u ^ std::hash<std::string>{}(key.StatDefinitionId)) * 31u ^
           std::hash<std::int32_t>{}(key.UpgradeLevel);
}

// Milestones are copied in definition order, and that order matters: both milestone getters fall
// back on the last row.
void CityModel::PostInit() {
    ModelBase<City::CityMapSessionData>::PostInit();
    _cityBuildingsModel = Context()->Get<CityBuildingsModel>();
    const auto milestones = Context()->RequireDefinitions().Get<CityPopulationMilestoneDefinition>();
    _milestoneDefinitions.assign(milestones->begin(), milestones->end());
    SortParcelDefinitions();
}

City::CityBuildingsSessionData& CityModel::CityBuildingsSessionData() const {
    // A missing buildings model is not reported in PostInit but here, on first use, so callers can
    // take the reference without checking it.
    if (_cityBuildingsModel == nullptr) throw System::NullReferenceException();
    return _cityBuildingsModel->CityBuildingsSessionData();
}

// Orders the parcels by following each row's next id from "base", whatever their order in the
// definitions. Rows listed as p2, base, p1 with the links base to p1 to p2 come out as base, p1,
// p2. Rows that the chain does not reach are left out.
void CityModel::SortParcelDefinitions() {
    const auto rows = Context()->RequireDefinitions().Get<CityParcelDefinition>();
    std::vector<std::shared_ptr<const CityParcelDefinition>> working(rows->begin(), rows->end());
    _sortedParcelDefinitions.clear();
    _sortedParcelDefinitions.reserve(working.size());
    // Removes the row it returns, so each row can be used once. This also ends a circular chain: a
    // link back to "base" is no longer found and the walk stops with an error. The pointer is
    // copied before the erase, which invalidates the iterator.
    const auto take = [&working](const std::string& id) -> std::shared_ptr<const CityParcelDefinition> {
        const auto found =
            std::find_if(working.begin(), working.end(), [&id](const auto& row) { return row->IdRaw == id; });
        if (found == working.end()) return nullptr;
        auto row = *found;
        working.erase(found);
        return row;
    };
    auto current = take("base");
    // The sorted list stays empty in this case, so there is no last parcel and no next one to
    // unlock.
    if (!current) {
        Log::Error("Parcel definition with id 'base' not found", LogTag);
        return;
    }
    _sortedParcelDefinitions.push_back(current);
    while (!current->NextIdRaw.empty()) {
        auto next = take(current->NextId().Id());
        // A broken link keeps the parcels sorted so far and drops the rest of the chain.
        if (!next) {
            Log::Error(System::String::Format("Parcel definition with id '{0}' not found", current->NextIdRaw), LogTag);
            return;
        }
        _sortedParcelDefinitions.push_back(next);
        current = next;
    }
}

// Goes through the whole chain without stopping at a locked parcel, so the furthest unlocked one
// wins even past a gap. With base and p2 unlocked but not p1, the result is p2. Null means that no
// parcel in the chain is unlocked.
std::shared_ptr<const CityParcelDefinition> CityModel::GetLastParcelDefinition() const {
    std::shared_ptr<const CityParcelDefinition> last;
    for (const auto& parcel : _sortedParcelDefinitions) {
        if (IsParcelUnlocked(parcel->Id())) last = parcel;
    }
    return last;
}

std::shared_ptr<const CityParcelDefinition> CityModel::GetNextParcelDefinition() const {
    const auto last = GetLastParcelDefinition();
    // A blank next id marks the end of the chain, where nothing is left to unlock.
    if (!last || IsNullOrWhiteSpace(last->NextIdRaw)) return nullptr;
    return Context()->RequireDefinitions().Find<CityParcelDefinition>(last->NextIdRaw);
}

void CityModel::UnlockNextParcel() {
    const auto next = GetNextParcelDefinition();
    if (!next) {
        Log::Warning("There is no next parcel to unlock", LogTag);
        return;
    }
    // Stored before the event is raised, so a listener asking IsParcelUnlocked already gets true.
    Data().Parcels.push_back(next->IdRaw);
    TriggerEvent(CityParcelEvents::CityParcelUnlocked{next->Id()});
}

bool CityModel::IsParcelUnlocked(const CityParcelId& id) const {
    const auto& parcels = Data().Parcels;
    return std::find(parcels.begin(), parcels.end(), id.Id()) != parcels.end();
}

// Expects the size already turned to the building's rotation. A building without a position, or a
// city without the road extension, counts as not connected.
bool CityModel::IsConnected(const std::optional<GridPositionData>& position,
                            const ::Grid::GridPoint& rotatedSize) const {
    const Grid::BuildingRoadConnectionExtension* roads = BuildingRoadConnectionExtension.Get();
    if (roads == nullptr || !position) return false;
    return roads->IsBuildingConnectedToDefaultRoad(*position, rotatedSize);
}

// Needs both records, because the rotation and definition come from the owned building and the
// position from its map entry.
bool CityModel::CalculateIfBuildingIsActive(const CityResidentialBuildingSessionData& record,
                                            const CityMapResidentialBuildingSessionData& mapEntry) const {
    const auto definition = Context()->RequireDefinitions().Get<BuildingResidentialDefinition>(record.DefinitionId);
    return IsConnected(mapEntry.Position, RotatedSize(record, definition->Size()));
}

bool CityModel::CalculateIfBuildingIsActive(const CityServiceBuildingSessionData& record,
                                            const CityMapServiceBuildingSessionData& mapEntry) const {
    const auto definition = Context()->RequireDefinitions().Get<BuildingServiceDefinition>(record.DefinitionId);
    return IsConnected(mapEntry.Position, RotatedSize(record, definition->Size()));
}

bool CityModel::CalculateIfBuildingIsActive(const ResidentialBuildingReferenceId& reference) const {
    const auto record = FindResidentialBuilding(reference.Id());
    const auto mapEntry = FindMapResidentialBuilding(reference.Id());
    // A building that is unknown or not placed on the map is simply inactive; no error is logged.
    return record && mapEntry && CalculateIfBuildingIsActive(*record, *mapEntry);
}

bool CityModel::CalculateIfBuildingIsActive(const ServiceBuildingReferenceId& reference) const {
    const auto record = FindServiceBuilding(reference.Id());
    const auto mapEntry = FindMapServiceBuilding(reference.Id());
    return record && mapEntry && CalculateIfBuildingIsActive(*record, *mapEntry);
}

// Takes the position from the owned record, whereas the activity check takes it from the map
// entry, so the two must agree for both answers to match. A building off the road gives 0;
// otherwise the stat and upgrade level decide.
std::int32_t CityModel::CalculateServiceBuildingAuraStrength(const CityServiceBuildingSessionData& record) const {
    auto& definitions = Context()->RequireDefinitions();
    const auto definition = definitions.Get<BuildingServiceDefinition>(record.DefinitionId);
    if (!IsConnected(record.Position, RotatedSize(record, definition->Size()))) return 0;
    const auto stat = definitions.Get<BuildingServiceStatDefinition>(record.StatDefinitionId);
    return ::Definitions::BuildingServiceStatDefinitionExtension::GetAura(*stat, record.UpgradeLevel);
}

std::int32_t CityModel::CalculateServiceBuildingAuraStrength(const ServiceBuildingReferenceId& reference) const {
    const auto record = FindServiceBuilding(reference.Id());
    return record ? CalculateServiceBuildingAuraStrength(*record) : 0;
}

// Gives two figures: the capped population as the result and the uncapped one through the last
// parameter. With a start of 50, an aura of 30 and a maximum of 70, the parameter gets 80 and the
// result is 70.
std::int32_t CityModel::CalculateResidentialBuildingPopulation(const CityResidentialBuildingSessionData& record,
                                                               const CityMapResidentialBuildingSessionData& mapEntry,
                                                               std::int32_t& populationIfNoLimit) const {
    auto& definitions = Context()->RequireDefinitions();
    const auto definition = definitions.Get<BuildingResidentialDefinition>(record.DefinitionId);
    const auto stat = definitions.Get<BuildingResidentialStatDefinition>(record.StatDefinitionId);
    if (!CalculateIfBuildingIsActive(record, mapEntry)) {
        // The output parameter is written on every path, so a caller can store it without setting
        // it beforehand.
        populationIfNoLimit = 0;
        return 0;
    }
    // Without the building extension the aura counts as 0, which leaves the start population
    // alone.
    const Grid::CityBuildingExtension* buildings = CityBuildingExtension.Get();
    const std::int32_t aura = buildings != nullptr ? buildings->CalculateAuraStrength(
                                                         mapEntry.Position, RotatedSize(record, definition->Size()))
                                                   : 0;
    // Added as unsigned numbers so that an overflow wraps around; signed overflow would be
    // undefined behaviour.
    populationIfNoLimit =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(stat->StartPopulation) + static_cast<std::uint32_t>(aura));
    return std::min(populationIfNoLimit, stat->MaxPopulation);
}

std::int32_t CityModel::CalculateResidentialBuildingPopulation(const ResidentialBuildingReferenceId& reference,
                                                               std::int32_t& populationIfNoLimit) const {
    const auto record = FindResidentialBuilding(reference.Id());
    const auto mapEntry = FindMapResidentialBuilding(reference.Id());
    if (!record || !mapEntry) {
        populationIfNoLimit = 0;
        return 0;
    }
    return CalculateResidentialBuildingPopulation(*record, *mapEntry, populationIfNoLimit);
}

// Sums the populations stored in the map entries and does not work them out again, so an entry
// must be brought up to date before this call.
void CityModel::CalculatePopulation() {
    std::uint32_t sum = 0;
    for (const auto& entry : Data().ResidentialBuildings) {
        if (entry) sum += static_cast<std::uint32_t>(entry->Population);
    }
    const auto population = static_cast<std::int32_t>(sum);
    // An unchanged total ends here, which spares the line recalculation and keeps the change event
    // for real changes.
    if (population == Data().Population) return;
    // The new total is stored first, so that both the passenger automation and the event's
    // listeners read it. The lines are recalculated before the event goes out.
    Data().Population = population;
    if (auto* automation = Context()->Get<PassengerAutomation::PassengerAutomationDepotModel>())
        automation->RecalculateLinesActivation();
    TriggerEvent(CityEvents::CityPopulationChangedEvent{});
}

// Reads the stored figure; a building that is not on the map gives 0.
std::int32_t CityModel::GetPopulationForBuilding(const std::string& reference) const {
    const auto entry = FindMapResidentialBuilding(reference);
    return entry ? entry->Population : 0;
}

// Both ends of a range belong to it, and where ranges overlap the later row wins. With the rows 0
// to 99 and 100 to 199, a population of 150 gives the second row, and so does 250, through the
// fallback to the last row. Null is returned only when there are no milestones.
std::shared_ptr<const CityPopulationMilestoneDefinition> CityModel::GetCurrentPopulationMilestoneDefinition() const {
    const std::int32_t population = Data().Population;
    std::shared_ptr<const CityPopulationMilestoneDefinition> current;
    for (const auto& row : _milestoneDefinitions) {
        if (row->FromPopulation <= population && population <= row->ToPopulation) current = row;
    }
    if (!current && !_milestoneDefinitions.empty()) current = _milestoneDefinitions.back();
    return current;
}

// Picks the lowest start above the population, so the order of the rows does not matter here. The
// comparison is strict: with starts at 0, 100 and 200, a population of 100 gives the row from 200.
// At 200 or more nothing lies ahead, and the last row is returned with a warning.
std::shared_ptr<const CityPopulationMilestoneDefinition> CityModel::GetNextPopulationMilestoneDefinition() const {
    const std::int32_t population = Data().Population;
    std::shared_ptr<const CityPopulationMilestoneDefinition> next;
    for (const auto& row : _milestoneDefinitions) {
        if (row->FromPopulation > population && (!next || row->FromPopulation < next->FromPopulation)) next = row;
    }
    if (next) return next;
    Log::Warning(System::String::Format(
                     "No NEXT milestone definition found for current population: {0}, using last one", population),
                 LogTag);
    return _milestoneDefinitions.empty() ? nullptr : _milestoneDefinitions.back();
}

std::int32_t CityModel::GetCurrentPassengersPerHour() const {
    const auto milestone = GetCurrentPopulationMilestoneDefinition();
    return milestone ? milestone->PassengersPerHour : 0;
}

EraId CityModel::CurrentEra() const {
    const auto* eras = Context()->GetReadOnly<RollingStock::IRollingStockEraModel>();
    // Without an era model the caller gets a default era id.
    return eras != nullptr ? eras->GetCurrentEra() : EraId();
}

// Lists the eras in which a stat may be looked up. An unset era gives an empty list, so the search
// finds nothing; without an era model only the given era is tried.
std::vector<EraId> CityModel::ErasFrom(const EraId& eraId) const {
    if (!eraId) return {};
    if (const auto* eras = Context()->GetReadOnly<RollingStock::IRollingStockEraModel>())
        return eras->GetEraAndAllPreviousEras(eraId);
    return {eraId};
}

std::shared_ptr<const BuildingResidentialStatDefinition> CityModel::GetBuildingResidentialStatDefinition(
    const BuildingResidentialStatCategoryId& category) const {
    return GetBuildingResidentialStatDefinition(CurrentEra(), category);
}

std::shared_ptr<const BuildingResidentialStatDefinition> CityModel::GetBuildingResidentialStatDefinition(
    const EraId& eraId, const BuildingResidentialStatCategoryId& category) const {
    const auto rows = Context()->RequireDefinitions().Get<BuildingResidentialStatDefinition>();
    // The eras form the outer loop, so their order sets the priority. If the list holds A and then
    // B, a row for A is chosen even when B's row stands earlier in the table. Swapping the loops
    // would let the table order decide.
    for (const EraId& era : ErasFrom(eraId)) {
        for (const auto& row : *rows) {
            if (row->Era() == era && row->CategoryId() == category) return row;
        }
    }
    return nullptr;
}

std::shared_ptr<const BuildingServiceStatDefinition> CityModel::GetBuildingServiceStatDefinition(
    const BuildingServiceStatCategoryId& category) const {
    return GetBuildingServiceStatDefinition(CurrentEra(), category);
}

std::shared_ptr<const BuildingServiceStatDefinition> CityModel::GetBuildingServiceStatDefinition(
    const EraId& eraId, const BuildingServiceStatCategoryId& category) const {
    const auto rows = Context()->RequireDefinitions().Get<BuildingServiceStatDefinition>();
    // Searches in the same way as for residential stats: the first listed era with a row of this
    // category wins, and null means that no listed era has one.
    for (const EraId& era : ErasFrom(eraId)) {
        for (const auto& row : *rows) {
            if (row->Era() == era && row->CategoryId() == category) return row;
        }
    }
    return nullptr;
}

// One shared record goes into the owned list, the waiting list and the last added slot. The
// reference assigned later is therefore seen through all of them.
void CityModel::AddResidentialBuildingReward(const BuildingResidentialId& buildingId,
                                             const BuildingResidentialStatCategoryId& statCategory) {
    auto record = std::make_shared<CityResidentialBuildingSessionData>();
    record->DefinitionId = buildingId.Id();
    if (const auto stat = GetBuildingResidentialStatDefinition(statCategory)) {
        record->StatDefinitionId = stat->IdRaw;
    } else {
        // A missing stat is logged but does not hold back the reward; the building is still added,
        // without a stat id being set.
        Log::Error(System::String::Format("No residential stat definition of category {0} for {1}", statCategory.Id(),
                                          buildingId.Id()),
                   LogTag);
    }
    CityBuildingsSessionData().ResidentialBuildings.push_back(record);
    _unassignedResidentialBuildings.push_back(record);
    _lastAddedCityBuildingSessionData = record;
}

void CityModel::AddServiceBuildingReward(const BuildingServiceId& buildingId,
                                         const BuildingServiceStatCategoryId& statCategory) {
    auto record = std::make_shared<CityServiceBuildingSessionData>();
    record->DefinitionId = buildingId.Id();
    // Set explicitly because the level feeds the aura and is part of the inventory key.
    record->UpgradeLevel = 1;
    if (const auto stat = GetBuildingServiceStatDefinition(statCategory)) {
        record->StatDefinitionId = stat->IdRaw;
    } else {
        Log::Error(System::String::Format("No service stat definition of category {0} for {1}", statCategory.Id(),
                                          buildingId.Id()),
                   LogTag);
    }
    CityBuildingsSessionData().ServiceBuildings.push_back(record);
    _unassignedServiceBuildings.push_back(record);
    _lastAddedCityBuildingSessionData = record;
}

// Puts the entry on the map at once and queues it for its reference. The owned record is not used
// here: the assign method pairs the entry with the last added building, so that building has to be
// added before the reference arrives.
void CityModel::AddMapResidentialBuildingRewardWithoutReference(
    const std::shared_ptr<CityResidentialBuildingSessionData>&,
    const std::shared_ptr<CityMapResidentialBuildingSessionData>& mapEntry) {
    Data().ResidentialBuildings.push_back(mapEntry);
    _unassignedMapResidentialBuildings.push_back(mapEntry);
}

void CityModel::AddMapServiceBuildingRewardWithoutReference(
    const std::shared_ptr<CityServiceBuildingSessionData>&,
    const std::shared_ptr<CityMapServiceBuildingSessionData>& mapEntry) {
    // The map and the queue share one entry, so the reference and aura filled in later show up on
    // the map directly.
    Data().ServiceBuildings.push_back(mapEntry);
    _unassignedMapServiceBuildings.push_back(mapEntry);
}

// Gives a waiting building the reference sent by the backend. The candidate is the oldest waiting
// record with the same definition and stat, unless a map entry is waiting too, in which case the
// last added building takes its place.
void CityModel::AssignResidentialBuildingReference(const BuildingResidentialId& definitionId,
                                                   const ResidentialBuildingReferenceId& reference,
                                                   const BuildingResidentialStatId& statId) {
    if (_unassignedResidentialBuildings.empty()) {
        Log::Error("No unassigned residential buildings available", LogTag);
        return;
    }
    std::shared_ptr<CityResidentialBuildingSessionData> candidate;
    for (const auto& record : _unassignedResidentialBuildings) {
        if (record->DefinitionId == definitionId.Id() && record->StatDefinitionId == statId.Id()) {
            candidate = record;
            break;
        }
    }
    // The last added slot is shared by both kinds of building, so the cast yields null when a
    // service building was added last.
    auto lastAdded = std::dynamic_pointer_cast<CityResidentialBuildingSessionData>(_lastAddedCityBuildingSessionData);
    if (lastAdded && !_unassignedMapResidentialBuildings.empty()) {
        auto entry =
            std::static_pointer_cast<CityMapResidentialBuildingSessionData>(_unassignedMapResidentialBuildings.front());
        entry->Reference = reference.Id();
        // Uses the overload that takes the records themselves. The owned building gets its
        // reference only further down, so a lookup by reference would not find it yet.
        entry->IsActive = CalculateIfBuildingIsActive(*lastAdded, *entry);
        std::int32_t uncapped = 0;
        entry->Population = CalculateResidentialBuildingPopulation(*lastAdded, *entry, uncapped);
        entry->PopulationIfNoLimit = uncapped;
        _unassignedMapResidentialBuildings.erase(_unassignedMapResidentialBuildings.begin());
        candidate = lastAdded;
    }
    // Reached with null only when neither the search nor the map branch found a building; the
    // waiting lists are then left as they were.
    if (!candidate) {
        Log::Error(System::String::Format("No unassigned residential building {0} with stat {1} for reference {2}",
                                          definitionId.Id(), statId.Id(), reference.Id()),
                   LogTag);
        return;
    }
    // Compares pointers and not contents, so other waiting buildings of the same definition and
    // stat stay in the list for their own references.
    std::erase(_unassignedResidentialBuildings, candidate);
    candidate->Reference = reference.Id();
    // Raised once the reference is set and the building has left the waiting list, so a listener
    // can already look it up by reference.
    TriggerEvent(CityResidentialBuildingAssignedReferenceEvent{candidate});
}

// Follows the same steps as the residential method, on the service lists. The map entry receives
// an aura strength in place of a population.
void CityModel::AssignServiceBuildingReference(const BuildingServiceId& definitionId,
                                               const ServiceBuildingReferenceId& reference,
                                               const BuildingServiceStatId& statId) {
    if (_unassignedServiceBuildings.empty()) {
        Log::Error("No unassigned service buildings available", LogTag);
        return;
    }
    std::shared_ptr<CityServiceBuildingSessionData> candidate;
    for (const auto& record : _unassignedServiceBuildings) {
        if (record->DefinitionId == definitionId.Id() && record->StatDefinitionId == statId.Id()) {
            candidate = record;
            break;
        }
    }
    auto lastAdded = std::dynamic_pointer_cast<CityServiceBuildingSessionData>(_lastAddedCityBuildingSessionData);
    if (lastAdded && !_unassignedMapServiceBuildings.empty()) {
        auto entry =
            std::static_pointer_cast<CityMapServiceBuildingSessionData>(_unassignedMapServiceBuildings.front());
        entry->Reference = reference.Id();
        entry->IsActive = CalculateIfBuildingIsActive(*lastAdded, *entry);
        // Works from the building's own position and level, so the position has to be in the owned
        // record by now.
        entry->AuraStrength = CalculateServiceBuildingAuraStrength(*lastAdded);
        _unassignedMapServiceBuildings.erase(_unassignedMapServiceBuildings.begin());
        candidate = lastAdded;
    }
    if (!candidate) {
        Log::Error(System::String::Format("No unassigned service building {0} with stat {1} for reference {2}",
                                          definitionId.Id(), statId.Id(), reference.Id()),
                   LogTag);
        return;
    }
    std::erase(_unassignedServiceBuildings, candidate);
    candidate->Reference = reference.Id();
    TriggerEvent(CityServiceBuildingAssignedReferenceEvent{candidate});
}

// The inventory is what the player owns minus what stands on the map, grouped by definition and
// stat. Three unplaced buildings of one kind give one key with three references.
ResidentialInventory CityModel::GetInventoryResidentialBuildings() const {
    ResidentialInventory inventory;
    const auto& map = Data().ResidentialBuildings;
    for (const auto& record : CityBuildingsSessionData().ResidentialBuildings) {
        if (!record) continue;
        // Two unset references compare equal, so a building still waiting for its reference counts
        // as placed while a map entry without one exists. Otherwise it is listed with an unset
        // reference.
        const bool placed = std::any_of(
            map.begin(), map.end(), [&](const auto& entry) { return entry && entry->Reference == record->Reference; });
        if (placed) continue;
        inventory[InventoryResidentialKey{record->DefinitionId, record->StatDefinitionId}].push_back(record->Reference);
    }
    return inventory;
}

ServiceInventory CityModel::GetInventoryServiceBuildings() const {
    ServiceInventory inventory;
    const auto& map = Data().ServiceBuildings;
    for (const auto& record : CityBuildingsSessionData().ServiceBuildings) {
        if (!record) continue;
        const bool placed = std::any_of(
            map.begin(), map.end(), [&](const auto& entry) { return entry && entry->Reference == record->Reference; });
        if (placed) continue;
        // The upgrade level is part of the key, so equal buildings at levels 1 and 2 form two
        // groups.
        inventory[InventoryServiceKey{record->DefinitionId, record->StatDefinitionId, record->UpgradeLevel}].push_back(
            record->Reference);
    }
    return inventory;
}

// Returns the live shared record, so a change made through it reaches the session data. Null means
// that no owned building has this reference.
std::shared_ptr<CityResidentialBuildingSessionData> CityModel::FindResidentialBuilding(
    const std::string& reference) const {
    return FindByReference(CityBuildingsSessionData().ResidentialBuildings, reference);
}

std::shared_ptr<CityServiceBuildingSessionData> CityModel::FindServiceBuilding(const std::string& reference) const {
    return FindByReference(CityBuildingsSessionData().ServiceBuildings, reference);
}

// Looks only at placed buildings: one that is still in the inventory gives null here although
// FindResidentialBuilding finds it.
std::shared_ptr<CityMapResidentialBuildingSessionData> CityModel::FindMapResidentialBuilding(
    const std::string& reference) const {
    return FindByReference(Data().ResidentialBuildings, reference);
}

std::shared_ptr<CityMapServiceBuildingSessionData> CityModel::FindMapServiceBuilding(
    const std::string& reference) const {
    return FindByReference(Data().ServiceBuildings, reference);
}

} // namespace Game::Model::City
