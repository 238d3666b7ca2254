#pragma once
// The "passenger_train" block: the passenger trains the backend has identified, and those gained
// as rewards that still wait for their reference.
#include <cstdint>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Identifiers/TrainReference.h"
#include "Scripts/Game/Model/ValueObjects/LocomotiveStats.h"
#include "System/DateTime.h"

namespace Game::Model::PassengerTrain {

struct PassengerTrainStatData {
    ValueObjects::LocomotiveStatPassengerCapacity PassengerCapacity;
    // Its value is the maximum durability.
    ValueObjects::LocomotiveStatDurability Durability;
    ValueObjects::LocomotiveStatSpeed Speed;
    ValueObjects::LocomotiveStatFuelCost FuelEfficiency;
};
QUARROWE_BACKEND_JSON(PassengerTrainStatData, PassengerCapacity, Durability, Speed, FuelEfficiency)

struct PassengerTrainSessionData {
    struct PassengerTrainData {
        Identifiers::PassengerTrainReferenceId Reference;
        Identifiers::PassengerTrainId DefinitionId;
        std::int32_t Level = 0;
        PassengerTrainStatData Stats;
        std::int32_t PassengersAmount = 0;
        // None while the train is free.
        Identifiers::JobId JobDefinitionId;
        std::int32_t Durability = 0;
        // None: the train does not regenerate yet.
        std::optional<System::DateTime> DurabilityRegeneratedAt;
        Identifiers::EraId EraDefinitionId;
        bool WasSpedUp = false;
        Identifiers::PassengerTrainStatId StatDefinitionId;
        Identifiers::PassengerAutomationLineId PassengerAutomationLineDefinitionId;
        Identifiers::EventId EventId;
    };

    std::vector<PassengerTrainData> PassengerTrains;
    std::vector<PassengerTrainData> UnassignedPassengerTrains;
};
QUARROWE_BACKEND_JSON(PassengerTrainSessionData::PassengerTrainData, Reference, DefinitionId, Level, Stats,
                      PassengersAmount, JobDefinitionId, Durability, DurabilityRegeneratedAt, EraDefinitionId,
                      WasSpedUp, StatDefinitionId, PassengerAutomationLineDefinitionId, EventId)
QUARROWE_BACKEND_JSON(PassengerTrainSessionData, PassengerTrains, UnassignedPassengerTrains)

using PassengerTrainData = PassengerTrainSessionData::PassengerTrainData;

} // namespace Game::Model::PassengerTrain
