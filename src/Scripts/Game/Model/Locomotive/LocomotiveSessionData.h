/*
 * Holds the plain saved state of locomotives and names the fields that are exchanged as backend
 * JSON. Both lists use the same entry type, so a locomotive has the same fields before and after
 * it gets its reference. There is no behaviour here, and rules such as the durability limit are
 * applied by the code that changes the data.
 */
#pragma once
// The "locomotive" block: the owned locomotives and those received as rewards that still wait for
// their reference.
#include <cstdint>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveStatData.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"
#include "System/DateTime.h"

namespace Game::Model::Locomotive {

struct LocomotiveSessionData {
    struct LocomotiveData {
        // Names the kind of locomotive, so several entries may share it; Reference is what tells
        // individual locomotives apart.
        Identifiers::LocomotiveId DefinitionId;
        Identifiers::LocomotiveReferenceId Reference;
        std::int32_t Level = 0;
        // The current durability. The maximum is the value of Stats.Durability, so the two must
        // not be mixed up.
        std::int32_t Durability = 0;
        LocomotiveStatData Stats;
        // None: the locomotive never regenerates.
        std::optional<System::DateTime> DurabilityRegeneratedAt;
        std::vector<WagonDepot::WagonData> Wagons;
        // Present exactly while the locomotive is a train.
        Identifiers::WagonDefaultLevelId BasicWagonLevelDefinitionId;
        std::int32_t WagonCapacity = 0;
        ValueObjects::Material MaterialResourceAmount;
        bool ReassembleAvailable = false;
        std::int32_t WagonsCount = 0;
        Identifiers::JobId JobDefinitionId;
        Identifiers::EraId EraDefinitionId;
        bool WasSpedUp = false;
        Identifiers::LocomotiveStatId StatDefinitionId;
        Identifiers::CargoAutomationLineId CargoAutomationLineDefinitionId;
        Identifiers::EventId EventId;
    };

    std::vector<LocomotiveData> Locomotives;
    std::vector<LocomotiveData> UnassignedLocomotives;
};
// A field added to the struct must also be listed here to take part in the JSON conversion.
QUARROWE_BACKEND_JSON(LocomotiveSessionData::LocomotiveData, DefinitionId, Reference, Level, Durability, Stats,
                      DurabilityRegeneratedAt, Wagons, BasicWagonLevelDefinitionId, WagonCapacity,
                      MaterialResourceAmount, ReassembleAvailable, WagonsCount, JobDefinitionId, EraDefinitionId,
                      WasSpedUp, StatDefinitionId, CargoAutomationLineDefinitionId, EventId)
QUARROWE_BACKEND_JSON(LocomotiveSessionData, Locomotives, UnassignedLocomotives)

using LocomotiveData = LocomotiveSessionData::LocomotiveData;

} // namespace Game::Model::Locomotive
