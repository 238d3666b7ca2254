/*
 * Answers which event run a region, location, factory, vehicle or mega job belongs to by scanning
 * the run table on each call. The lookups for a single run hand a test to FirstRun, while the
 * factory lookup collects its matches itself. No index or other state is kept, so the cost grows
 * with the number of runs.
 */
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"

namespace Game::Model::Event {

using namespace Identifiers;

namespace {

// Stops at the first row that passes the test, so table order decides between several matches: if
// the second and fifth runs list the same location, the second is returned. Gives null when no row
// matches, which callers must check.
template <class Predicate>
EventRunPtr FirstRun(::Definitions::GameDefinitions& definitions, Predicate matches) {
    for (const auto& run : *definitions.Get<::Definitions::EventRunDefinition>()) {
        if (matches(*run)) return run;
    }
    return nullptr;
}

} // namespace

EventRunDefinitions EventRunExtension::GetEventRunDefinitions(::Definitions::GameDefinitions& definitions) {
    const auto rows = definitions.Get<::Definitions::EventRunDefinition>();
    // Copies the shared pointers, not the rows, so the caller may sort or filter the list without
    // touching the table.
    return EventRunDefinitions(rows->begin(), rows->end());
}

EventRunPtr EventRunExtension::GetEventRunDefinitionByRegionId(::Definitions::GameDefinitions& definitions,
                                                               const RegionId& regionId) {
    // The wanted id is wrapped in an optional so that a run without a region simply compares
    // unequal.
    return FirstRun(definitions, [&](const auto& run) { return run.RegionId() == std::optional<RegionId>(regionId); });
}

EventRunPtr EventRunExtension::GetEventRunDefinitionByLocationId(::Definitions::GameDefinitions& definitions,
                                                                 const LocationId& locationId) {
    return FirstRun(definitions, [&](const auto& run) { return run.LocationIds().contains(locationId); });
}

EventRunDefinitions EventRunExtension::GetEventRunDefinitionsByFactoryId(::Definitions::GameDefinitions& definitions,
                                                                         const FactoryId& factoryId) {
    // Unlike the single lookups, a factory without a run gives an empty list and not null.
    EventRunDefinitions result;
    for (const auto& run : *definitions.Get<::Definitions::EventRunDefinition>()) {
        if (run->FactoryIds().contains(factoryId)) result.push_back(run);
    }
    return result;
}

EventRunPtr EventRunExtension::GetEventRunDefinitionByLocomotiveId(::Definitions::GameDefinitions& definitions,
                                                                   const LocomotiveId& locomotiveId) {
    // Null here means that no run lists the locomotive.
    return FirstRun(definitions, [&](const auto& run) { return run.LocomotiveIds().contains(locomotiveId); });
}

EventRunPtr EventRunExtension::GetEventRunDefinitionByPassengerTrainId(::Definitions::GameDefinitions& definitions,
                                                                       const PassengerTrainId& passengerTrainId) {
    return FirstRun(definitions, [&](const auto& run) { return run.PassengerTrainIds().contains(passengerTrainId); });
}

// A run lists locomotive and wagon mega jobs separately, each with its own id type. This lookup
// sees only the locomotive list and the next one only the wagon list.
EventRunPtr EventRunExtension::GetEventRunDefinitionByMegaJobLocomotiveIds(
    ::Definitions::GameDefinitions& definitions, const MegaJobIdentifiers::LocomotiveMegaJobId& locomotiveMegaJobId) {
    return FirstRun(definitions,
                    [&](const auto& run) { return run.MegaJobLocomotiveIds().contains(locomotiveMegaJobId); });
}

EventRunPtr EventRunExtension::GetEventRunDefinitionByMegaJobWagonId(
    ::Definitions::GameDefinitions& definitions, const MegaJobIdentifiers::WagonMegaJobId& wagonMegaJobId) {
    return FirstRun(definitions, [&](const auto& run) { return run.MegaJobWagonIds().contains(wagonMegaJobId); });
}

std::vector<std::shared_ptr<const ::Definitions::LocomotiveDefinition>>
EventRunExtension::GetLocomotiveDefinitionsFromEvent(::Definitions::GameDefinitions& definitions,
                                                     const ::Definitions::EventRunDefinition& eventRunDefinition) {
    std::vector<std::shared_ptr<const ::Definitions::LocomotiveDefinition>> result;
    for (const LocomotiveId& id : eventRunDefinition.LocomotiveIds()) {
        // Find is used because a missing row is tolerated here. If the run lists three ids and the
        // second has no row, the result holds two entries, so its positions need not line up with
        // those of LocomotiveIds.
        if (auto row = definitions.Find<::Definitions::LocomotiveDefinition>(id.Id())) result.push_back(std::move(row));
    }
    return result;
}

} // namespace Game::Model::Event
