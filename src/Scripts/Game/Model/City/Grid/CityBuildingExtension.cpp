/*
 * Puts the session's buildings on the city grid and keeps their activity, aura and population in
 * step with the model. A placed entry becomes a visual on its origin node, pointer records on the
 * footprint tiles, and a registry entry under its reference. Buildings from the shop wait in an
 * unassigned list until an event brings their reference. A change event recalculates the
 * registered buildings, services before residences, and writes back and announces those whose
 * result or placement differs.
 */
#include "Scripts/Game/Model/City/Grid/CityBuildingExtension.h"

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/CityModel.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::City::Grid {

using namespace Identifiers;
using Data::CityBuildingPointerData;
using Data::CityBuildingVisualData;
using ::Grid::GridPoint;

namespace {

constexpr std::string_view LogTag = "CityBuildingExtension";

// NullVector stands for a visual that is on no node, so placements can be compared without a null
// check.
GridPoint NodePosition(const CityBuildingVisualData& visual) {
    const ::Grid::GridNode* node = visual.GridNode();
    return node != nullptr ? node->Position() : ::Grid::GridUtilities::NullVector;
}

// Copies the shared pointers out of the registry. The recalculations raise events while they walk
// the list, and a handler that adds or removes a building would otherwise disturb the iteration;
// the copies also keep each visual alive until the walk ends.
template <class Registry>
std::vector<typename Registry::mapped_type> Snapshot(const Registry& registry) {
    std::vector<typename Registry::mapped_type> visuals;
    visuals.reserve(registry.size());
    for (const auto& [reference, visual] : registry) visuals.push_back(visual);
    return visuals;
}

} // namespace

::Grid::GridData* CityBuildingExtension::GridData() const {
    return _gridExtensionsManager ? _gridExtensionsManager->GetGridData() : nullptr;
}

// Null without a context or a city model. Callers check this before they use the result.
CityModel* CityBuildingExtension::Model() const {
    GameModelContext* context = Context();
    return context != nullptr ? context->Get<CityModel>() : nullptr;
}

void CityBuildingExtension::InitializeExtension(::Grid::GridData&, float nodeSize,
                                                ::Grid::GridExtensionsManager& gridExtensionsManager) {
    _gridExtensionsManager = Engine::Ref<::Grid::GridExtensionsManager>(&gridExtensionsManager);
    _nodeSize = nodeSize;
    CityModel* city = Model();
    // Without the model there are no entries to place, so setup stops here instead of leaving an
    // empty city.
    if (city == nullptr) throw System::NullReferenceException();
    city->CityBuildingExtension = this;
    // Copies: putting a building on the grid may not change the lists being walked.
    const auto residential = city->CityMapSessionData().ResidentialBuildings;
    for (const auto& entry : residential) AddNewResidentialBuilding(entry);
    const auto service = city->CityMapSessionData().ServiceBuildings;
    for (const auto& entry : service) AddNewServiceBuilding(entry);
    // The service pass runs first, so the residential pass already meets the new IsActive and
    // AuraStrength of the service entries. The total population follows once both passes have
    // updated the entries.
    RecalculateServiceBuildings();
    RecalculateResidentialBuildings();
    city->CalculatePopulation();
    Quarrowe::Common::EventAggregator* bus = SubscriptionEventAggregator();
    // Subscribing comes last, so events raised while the stored buildings are placed do not reach
    // these handlers.
    _subscriptions.Add<&CityBuildingExtension::OnResidentialBuildingAssignedReference>(bus, this);
    _subscriptions.Add<&CityBuildingExtension::OnServiceBuildingAssignedReference>(bus, this);
    _subscriptions.Add<&CityBuildingExtension::OnCityChangedRecalculateBuildings>(bus, this);
}

// The subscriptions were made with this object as their target, so they have to end before it goes
// away.
void CityBuildingExtension::OnDestroyExtension() { _subscriptions.Clear(); }

// Finds a visual only at its origin node, since PutOnGrid adds it to that one node. The other
// footprint tiles carry a pointer record that names the origin.
CityBuildingExtension::Visual CityBuildingExtension::VisualOn(const GridPositionData& position) const {
    const ::Grid::GridData* grid = GridData();
    const ::Grid::GridNode* node = grid != nullptr ? grid->GetGridNodeAtPosition(position) : nullptr;
    return node != nullptr ? node->GetNodeData<CityBuildingVisualData>() : nullptr;
}

// Size keeps the unrotated size from the definition; the rotated size is used only for the world
// offset. A missing rotation counts as 0. A record with rotation 90 gets GridRotation 90 and the
// Euler vector (0, 90, 0). The offset depends on _nodeSize, so InitializeExtension must set that
// before the first call.
CityBuildingExtension::Visual CityBuildingExtension::MakeVisual(const CityBuildingSessionData& record,
                                                                const std::string& assetName, const GridPoint& size,
                                                                bool isActive) const {
    auto visual = std::make_shared<CityBuildingVisualData>();
    const std::int32_t rotation = record.Rotation.value_or(0);
    const GridPoint rotatedSize = CityGridUtils::GetBuildingRotatedSize(rotation, size);
    visual->Size = size;
    visual->TemplateName = assetName;
    visual->IsActive = isActive;
    visual->GridRotation = rotation;
    visual->Rotation = Engine::Vector3(0.0f, static_cast<float>(rotation), 0.0f);
    visual->Scale = Engine::Vector3(1.0f, 1.0f, 1.0f);
    visual->PositionOffset = CityGridUtils::GetRotatedBuildingWorldOffset(rotation, rotatedSize, _nodeSize);
    visual->Reference = record.Reference;
    return visual;
}

// Returns false, after logging, when there is no grid or the position lies outside it. The callers
// then stop, so such a building gets no event, no pointer records and no registry entry.
bool CityBuildingExtension::PutOnGrid(const Visual& visual, const GridPositionData& position) {
    ::Grid::GridData* grid = GridData();
    ::Grid::GridNode* node = grid != nullptr ? grid->GetGridNodeAtPosition(position) : nullptr;
    if (node == nullptr) {
        Log::Error(System::String::Format("Building {0} lies outside the city grid at {1}",
                                          visual->Reference.value_or(""), position.ToTileText()),
                   LogTag);
        return false;
    }
    node->AddNodeData(visual);
    return true;
}

// A duplicate reference is logged, but the new visual still replaces the registered one.
void CityBuildingExtension::Register(Registry& registry, const std::string& reference, const Visual& visual) {
    if (registry.contains(reference))
        Log::Error(System::String::Format("Building reference {0} is registered already", reference), LogTag);
    registry[reference] = visual;
}

// The cache is keyed by the visual's address and does not own it. An entry left behind could be
// taken for that of a later visual allocated at the same address, which would then seem not to
// have moved.
void CityBuildingExtension::Forget(const CityBuildingVisualData* visual) { _cachedPlacements.erase(visual); }

CityBuildingExtension::Placement CityBuildingExtension::CachedPlacement(const CityBuildingVisualData* visual) const {
    const auto found = _cachedPlacements.find(visual);
    // A rotation of -1 does not match a real one such as 0 or 90, so a visual without a cached
    // placement counts as moved and is announced by its first recalculation.
    return found != _cachedPlacements.end() ? found->second : Placement{GridPoint(-1, -1), -1};
}

void CityBuildingExtension::CachePlacement(const CityBuildingVisualData* visual, const Placement& placement) {
    _cachedPlacements[visual] = placement;
}

// Expects the visual to be on its node already and adds only the pointer records. The building is
// not registered yet: it waits in the list until AssignReference finds it by its position.
void CityBuildingExtension::AddShopBuilding(const CityMapBuildingSessionData& entry, std::vector<Visual>& unassigned) {
    const Visual visual = VisualOn(entry.Position);
    if (!visual) {
        Log::Error(System::String::Format("No building visual at {0}", entry.Position.ToTileText()), LogTag);
        return;
    }
    AddPointerDataForBuilding(*visual);
    unassigned.push_back(visual);
}

// A building from the stash brings its reference along, so it is registered at once and needs no
// waiting list.
void CityBuildingExtension::AddStashBuilding(const CityMapBuildingSessionData& entry, Registry& registry) {
    const Visual visual = VisualOn(entry.Position);
    if (!visual || !entry.Reference) {
        Log::Error(System::String::Format("No building visual at {0}", entry.Position.ToTileText()), LogTag);
        return;
    }
    AddPointerDataForBuilding(*visual);
    Register(registry, *entry.Reference, visual);
}

// Only renews the pointer records at the entry's position; the registry is left as it is. Finding
// no visual there is accepted without a log entry, unlike in the shop and stash paths.
void CityBuildingExtension::AddExistingBuilding(const CityMapBuildingSessionData& entry) {
    if (const Visual visual = VisualOn(entry.Position)) AddPointerDataForBuilding(*visual);
}

void CityBuildingExtension::RemoveBuilding(Registry& registry, const std::string& reference) {
    const auto found = registry.find(reference);
    if (found == registry.end()) return;
    // This copy keeps the visual alive after the registry entry is erased; a reference into the
    // entry would dangle.
    const Visual visual = found->second;
    registry.erase(found);
    Forget(visual.get());
    if (::Grid::GridNode* node = visual->GridNode()) {
        // Pointers go first, while the visual is still on its node, because the footprint to clear
        // is worked out from the visual. A visual without a node has nothing on the grid to clear.
        RemovePointerDataForBuilding(*visual);
        node->RemoveNodeData<CityBuildingVisualData>();
    }
}

// Gives a waiting shop building its reference. The visual carries no id to match yet, so the
// record's position is compared with the visual's node position. Records without a position or
// reference are ignored.
void CityBuildingExtension::AssignReference(const CityBuildingSessionData* record, std::vector<Visual>& unassigned,
                                            Registry& registry) {
    if (record == nullptr || !record->Position || !record->Reference) return;
    // Walking from the back keeps the remaining indices valid after an erase: with three entries
    // and a match at index 1, entry 2 slides to 1, was checked before, and the loop goes on at 0.
    for (std::size_t i = unassigned.size(); i-- > 0;) {
        const Visual visual = unassigned[i];
        if (!(*record->Position == NodePosition(*visual))) continue;
        unassigned.erase(unassigned.begin() + static_cast<std::ptrdiff_t>(i));
        visual->Reference = record->Reference;
        Register(registry, *record->Reference, visual);
    }
}

CityBuildingExtension::Visual CityBuildingExtension::Find(const Registry& registry, const std::string& reference) {
    const auto found = registry.find(reference);
    return found != registry.end() ? found->second : nullptr;
}

// Joins two session records with the same reference: the map entry says where the building stands
// and whether it is active, the building record says which definition and rotation it has. If
// either is missing, nothing is placed.
void CityBuildingExtension::AddNewResidentialBuilding(
    const std::shared_ptr<CityMapResidentialBuildingSessionData>& entry) {
    CityModel* city = Model();
    if (city == nullptr || !entry || !entry->Reference) return;
    const auto record = city->FindResidentialBuilding(*entry->Reference);
    if (!record) {
        Log::Error(System::String::Format("Placed residential building {0} has no building record", *entry->Reference),
                   LogTag);
        return;
    }
    const auto definition =
        Context()->RequireDefinitions().Get<::Definitions::BuildingResidentialDefinition>(record->DefinitionId);
    auto visual = MakeVisual(*record, definition->AssetName, definition->Size(), entry->IsActive);
    visual->IsResidential = true;
    if (!PutOnGrid(visual, entry->Position)) return;
    // Goes out when the visual is on its node but before the pointer records and the registry
    // entry exist, so a handler cannot yet count on GetResidentialBuilding() for this reference.
    // The flag is false because no population has been recalculated here.
    TriggerEvent(CityResidentialBuildingDataChangedEvent{visual, record, entry, false});
    AddPointerDataForBuilding(*visual);
    Register(_residentialBuildings, *record->Reference, visual);
}

void CityBuildingExtension::AddNewServiceBuilding(const std::shared_ptr<CityMapServiceBuildingSessionData>& entry) {
    CityModel* city = Model();
    if (city == nullptr || !entry || !entry->Reference) return;
    const auto record = city->FindServiceBuilding(*entry->Reference);
    if (!record) {
        Log::Error(System::String::Format("Placed service building {0} has no building record", *entry->Reference),
                   LogTag);
        return;
    }
    const auto definition =
        Context()->RequireDefinitions().Get<::Definitions::BuildingServiceDefinition>(record->DefinitionId);
    auto visual = MakeVisual(*record, definition->AssetName, definition->Size(), entry->IsActive);
    // The aura fields are filled before the visual goes on the grid, so whoever reads the node
    // finds them complete. The strength is the one stored in the entry;
    // RecalculateServiceBuildings updates it later.
    visual->IsAuraSource = true;
    visual->AuraRange = definition->AreaServiced();
    visual->AuraStrength = entry->AuraStrength;
    if (!PutOnGrid(visual, entry->Position)) return;
    TriggerEvent(CityServiceBuildingDataChangedEvent{visual, record, entry});
    AddPointerDataForBuilding(*visual);
    Register(_serviceBuildings, *record->Reference, visual);
}

void CityBuildingExtension::AddShopResidentialBuilding(
    const std::shared_ptr<CityMapResidentialBuildingSessionData>& entry) {
    // Residential and service buildings wait in separate lists, so a reference event of one kind
    // cannot claim a building of the other.
    if (entry) AddShopBuilding(*entry, _unassignedResidentialBuilding);
}

void CityBuildingExtension::AddShopServiceBuilding(const std::shared_ptr<CityMapServiceBuildingSessionData>& entry) {
    if (entry) AddShopBuilding(*entry, _unassignedServiceBuilding);
}

void CityBuildingExtension::AddStashResidentialBuilding(
    const std::shared_ptr<CityMapResidentialBuildingSessionData>& entry) {
    if (entry) AddStashBuilding(*entry, _residentialBuildings);
}

void CityBuildingExtension::AddStashServiceBuilding(const std::shared_ptr<CityMapServiceBuildingSessionData>& entry) {
    if (entry) AddStashBuilding(*entry, _serviceBuildings);
}

void CityBuildingExtension::AddExistingResidentialBuilding(
    const std::shared_ptr<CityMapResidentialBuildingSessionData>& entry) {
    if (entry) AddExistingBuilding(*entry);
}

void CityBuildingExtension::AddExistingServiceBuilding(
    const std::shared_ptr<CityMapServiceBuildingSessionData>& entry) {
    if (entry) AddExistingBuilding(*entry);
}

void CityBuildingExtension::RemoveResidentialBuilding(const ResidentialBuildingReferenceId& reference) {
    RemoveBuilding(_residentialBuildings, reference.Id());
}

void CityBuildingExtension::RemoveServiceBuilding(const ServiceBuildingReferenceId& reference) {
    RemoveBuilding(_serviceBuildings, reference.Id());
}

// Registers a visual without touching the grid: neither node data nor pointer records are added.
void CityBuildingExtension::AddTemporaryShopBuilding(const Visual& visual) {
    if (!visual) return;
    auto& registry = visual->IsResidential ? _residentialBuildings : _serviceBuildings;
    Register(registry, visual->Reference.value_or(""), visual);
}

void CityBuildingExtension::RemoveTemporaryShopBuilding(const Visual& visual) {
    if (!visual) return;
    auto& registry = visual->IsResidential ? _residentialBuildings : _serviceBuildings;
    // IsResidential and Reference choose the registry and the key, so both must be unchanged since
    // the visual was added; otherwise the old entry stays behind.
    registry.erase(visual->Reference.value_or(""));
    Forget(visual.get());
}

// Lets any footprint tile lead back to the building: for an origin at (4, 7), every tile covered
// gets its own record holding (4, 7). The visual must already be on its node, as the origin is
// read from there.
void CityBuildingExtension::AddPointerDataForBuilding(const CityBuildingVisualData& visual) {
    ::Grid::GridData* grid = GridData();
    if (grid == nullptr) return;
    const GridPoint origin = NodePosition(visual);
    for (::Grid::GridNode* node : grid->GetGridNodesFromGridArea(CityGridUtils::GetBuildingArea(visual))) {
        if (node != nullptr) node->AddNodeData(std::make_shared<CityBuildingPointerData>(origin));
    }
}

void CityBuildingExtension::RemovePointerDataForBuilding(const CityBuildingVisualData& visual) {
    ::Grid::GridData* grid = GridData();
    if (grid == nullptr) return;
    // The area follows the visual's present position and rotation, so call this before either
    // changes. Removal goes by record type and does not compare origins, so clear the old
    // footprint before another building's pointers are written to the same tiles.
    for (::Grid::GridNode* node : grid->GetGridNodesFromGridArea(CityGridUtils::GetBuildingArea(visual))) {
        if (node != nullptr) node->RemoveNodeData<CityBuildingPointerData>();
    }
}

// Adds up the aura sources that reach the footprint, each counted once however many tiles it
// covers. If one tile lists a source with 5 and the next lists the same source with 5 and another
// with 3, the result is 8, not 13. Tiles off the grid or without aura data add nothing.
std::int32_t CityBuildingExtension::CalculateAuraStrength(GridPoint origin, GridPoint rotatedSize) const {
    const ::Grid::GridData* grid = GridData();
    if (grid == nullptr) return 0;
    std::vector<const CityBuildingVisualData*> counted;
    // Unsigned, because signed overflow is undefined while this wraps. Negative strengths still
    // work: 5 plus -2, held as 4294967294, wraps to 3.
    std::uint32_t sum = 0;
    const ::Grid::GridArea footprint(origin, rotatedSize);
    for (const GridPoint& tile : footprint.GetNodePositions()) {
        const ::Grid::GridNode* node = grid->GetGridNodeAtPosition(tile);
        if (node == nullptr) continue;
        const auto aura = node->GetNodeData<Data::CityAuraData>();
        if (!aura) continue;
        for (const auto& [source, strength] : aura->SourceToStrength) {
            // The first tile that lists a source decides its strength; later values for the same
            // source are ignored.
            if (std::find(counted.begin(), counted.end(), source.get()) != counted.end()) continue;
            counted.push_back(source.get());
            sum += static_cast<std::uint32_t>(strength);
        }
    }
    return static_cast<std::int32_t>(sum);
}

// Keeps the order used at setup, services before residences.
void CityBuildingExtension::OnCityChangedRecalculateBuildings(const CityEvents::CityChangedRecalculateBuildingsEvent&) {
    RecalculateServiceBuildings();
    RecalculateResidentialBuildings();
}

// Asks the model for each building's new state and compares it with the old one. Buildings with no
// change are skipped, so their nodes are not notified and no events are raised for them.
void CityBuildingExtension::RecalculateServiceBuildings() {
    CityModel* city = Model();
    if (city == nullptr) return;
    for (const Visual& visual : Snapshot(_serviceBuildings)) {
        if (!visual->Reference) continue;
        const std::string& reference = *visual->Reference;
        // A building moved under a temporary reference has no entry yet: nothing to recalculate.
        const auto entry = city->FindMapServiceBuilding(reference);
        if (!entry) continue;
        const bool oldActive = visual->IsActive;
        const std::int32_t oldAura = entry->AuraStrength;
        const Placement oldPlacement = CachedPlacement(visual.get());

        const ServiceBuildingReferenceId id(reference);
        const bool active = city->CalculateIfBuildingIsActive(id);
        const std::int32_t aura = city->CalculateServiceBuildingAuraStrength(id);
        const Placement placement{NodePosition(*visual), visual->GridRotation};
        // The placement counts as well: an active building moved from (2, 3) to (5, 3) with the
        // same aura must still be announced.
        if (active == oldActive && aura == oldAura && placement == oldPlacement) continue;

        entry->IsActive = active;
        entry->AuraStrength = aura;
        // Entry and cache are updated before the events go out, so handlers read the new values,
        // and a recalculation started by a handler skips this building unless its result has
        // changed again.
        CachePlacement(visual.get(), placement);
        visual->IsActive = active;
        visual->AuraStrength = aura;
        // The visual is mutated in place, which the node cannot notice by itself; a visual on no
        // node has nobody to tell.
        if (::Grid::GridNode* node = visual->GridNode()) node->OnNodeDataChanged(visual.get());
        TriggerEvent(CityServiceBuildingDataChangedEvent{visual, city->FindServiceBuilding(reference), entry});
        // Raised in addition to the event above; a move or a change of activity alone does not
        // raise it.
        if (aura != oldAura) TriggerEvent(CityServiceBuildingUpgradedEvent{visual});
    }
}

// Works like the service pass, with population in place of aura strength.
void CityBuildingExtension::RecalculateResidentialBuildings() {
    CityModel* city = Model();
    if (city == nullptr) return;
    for (const Visual& visual : Snapshot(_residentialBuildings)) {
        if (!visual->Reference) continue;
        const std::string& reference = *visual->Reference;
        const auto entry = city->FindMapResidentialBuilding(reference);
        if (!entry) continue;
        const bool oldActive = entry->IsActive;
        const std::int32_t oldPopulation = entry->Population;
        const std::int32_t oldUncapped = entry->PopulationIfNoLimit;
        const Placement oldPlacement = CachedPlacement(visual.get());

        const ResidentialBuildingReferenceId id(reference);
        const bool active = city->CalculateIfBuildingIsActive(id);
        std::int32_t uncapped = 0;
        // Yields two numbers: the population to store, and through uncapped the value it would
        // have without the limit.
        const std::int32_t population = city->CalculateResidentialBuildingPopulation(id, uncapped);
        const Placement placement{NodePosition(*visual), visual->GridRotation};
        // The uncapped value is compared too. If the population stays at 100 while the uncapped
        // value rises from 120 to 150, the entry is updated and the event goes out with its
        // population flag false.
        if (active == oldActive && population == oldPopulation && uncapped == oldUncapped && placement == oldPlacement)
            continue;

        entry->IsActive = active;
        entry->Population = population;
        entry->PopulationIfNoLimit = uncapped;
        CachePlacement(visual.get(), placement);
        visual->IsActive = active;
        if (::Grid::GridNode* node = visual->GridNode()) node->OnNodeDataChanged(visual.get());
        TriggerEvent(CityResidentialBuildingDataChangedEvent{visual, city->FindResidentialBuilding(reference), entry,
                                                             population != oldPopulation});
    }
}

void CityBuildingExtension::OnResidentialBuildingAssignedReference(
    const CityResidentialBuildingAssignedReferenceEvent& evt) {
    AssignReference(evt.CityResidentialBuildingSessionData.get(), _unassignedResidentialBuilding,
                    _residentialBuildings);
}

void CityBuildingExtension::OnServiceBuildingAssignedReference(const CityServiceBuildingAssignedReferenceEvent& evt) {
    AssignReference(evt.CityServiceBuildingSessionData.get(), _unassignedServiceBuilding, _serviceBuildings);
}

// Null for an unknown reference, and also for a shop building that still waits for its reference.
CityBuildingExtension::Visual CityBuildingExtension::GetResidentialBuilding(const std::string& reference) const {
    return Find(_residentialBuildings, reference);
}

CityBuildingExtension::Visual CityBuildingExtension::GetServiceBuilding(const std::string& reference) const {
    return Find(_serviceBuildings, reference);
}

void GridInitializedExtension::InitializeExtension(::Grid::GridData& gridData, float nodeSize,
                                                   ::Grid::GridExtensionsManager&) {
    // Queued, so the listeners do not run inside this call. The event carries only a plain pointer
    // to the grid and does not keep it alive.
    TriggerEventAsync(CityEvents::CityInitFinishedEvent{&gridData, nodeSize});
}

} // namespace Game::Model::City::Grid
