#pragma once
// Lookups over the whole event_run table, in table order. A thing listed by several runs resolves
// to the first of them, except a factory, for which every run is returned.
#include <memory>
#include <vector>

#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {
class GameDefinitions;
class LocomotiveDefinition;
} // namespace Definitions

namespace Game::Model::Event {

using EventRunPtr = std::shared_ptr<const ::Definitions::EventRunDefinition>;
using EventRunDefinitions = std::vector<EventRunPtr>;

class EventRunExtension {
public:
    EventRunExtension() = delete;

    static EventRunDefinitions GetEventRunDefinitions(::Definitions::GameDefinitions& definitions);
    // Rows without a region are skipped (their error is logged as they are read).
    static EventRunPtr GetEventRunDefinitionByRegionId(::Definitions::GameDefinitions& definitions,
                                                       const Identifiers::RegionId& regionId);
    static EventRunPtr GetEventRunDefinitionByLocationId(::Definitions::GameDefinitions& definitions,
                                                         const Identifiers::LocationId& locationId);
    static EventRunDefinitions GetEventRunDefinitionsByFactoryId(::Definitions::GameDefinitions& definitions,
                                                                 const Identifiers::FactoryId& factoryId);
    static EventRunPtr GetEventRunDefinitionByLocomotiveId(::Definitions::GameDefinitions& definitions,
                                                           const Identifiers::LocomotiveId& locomotiveId);
    static EventRunPtr GetEventRunDefinitionByPassengerTrainId(::Definitions::GameDefinitions& definitions,
                                                               const Identifiers::PassengerTrainId& passengerTrainId);
    static EventRunPtr GetEventRunDefinitionByMegaJobLocomotiveIds(
        ::Definitions::GameDefinitions& definitions,
        const Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& locomotiveMegaJobId);
    static EventRunPtr GetEventRunDefinitionByMegaJobWagonId(
        ::Definitions::GameDefinitions& definitions,
        const Identifiers::MegaJobIdentifiers::WagonMegaJobId& wagonMegaJobId);
    // One locomotive row per id of the run, in their order; an id the locomotive table lacks is
    // left out.
    static std::vector<std::shared_ptr<const ::Definitions::LocomotiveDefinition>> GetLocomotiveDefinitionsFromEvent(
        ::Definitions::GameDefinitions& definitions, const ::Definitions::EventRunDefinition& eventRunDefinition);
};

} // namespace Game::Model::Event
