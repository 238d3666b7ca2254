#pragma once
// The "locomotive_mega_job" block: the held mega jobs with their filled slots and the end of their
// trip. The per-slot costs, the durability cost and the minimum power are the backend's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::MegaJob {

struct LocomotiveMegaJobSessionData {
    struct LocomotiveMegaJobSlotLocomotiveData {
        // Empty for an empty slot.
        std::string LocomotiveReference;
        std::int32_t Power = 0;
        std::int32_t Speed = 0;
        std::int32_t FuelEfficiency = 0;
    };
    struct LocomotiveMegaJobSlot {
        Identifiers::MegaJobIdentifiers::LocomotiveMegaJobSlotId DefinitionId;
        LocomotiveMegaJobSlotLocomotiveData Locomotive;
    };
    // Kept by reference: the trainyard and the events hand the very record around.
    struct LocomotiveMegaJobData {
        Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId DefinitionId;
        System::DateTime UnlockedAt;
        std::vector<LocomotiveMegaJobSlot> Slots;
        // DateTime::MinValue while the mega job is not dispatched.
        System::DateTime FinishedAt;
        std::int32_t TravelTime = 0;
        std::int32_t FuelCostPerSlot = 0;
        std::int32_t SpeedUpFuelCostPerSlot = 0;
        std::int32_t DurabilityCost = 0;
        std::int32_t MinPower = 0;
        bool IsSpedUp = false;
    };

    // A block without the list reads as none held.
    std::vector<std::shared_ptr<LocomotiveMegaJobData>> LocomotiveMegaJobs;
};
QUARROWE_BACKEND_JSON(LocomotiveMegaJobSessionData::LocomotiveMegaJobSlotLocomotiveData, LocomotiveReference, Power,
                      Speed, FuelEfficiency)
QUARROWE_BACKEND_JSON(LocomotiveMegaJobSessionData::LocomotiveMegaJobSlot, DefinitionId, Locomotive)
QUARROWE_BACKEND_JSON(LocomotiveMegaJobSessionData::LocomotiveMegaJobData, DefinitionId, UnlockedAt, Slots, FinishedAt,
                      TravelTime, FuelCostPerSlot, SpeedUpFuelCostPerSlot, DurabilityCost, MinPower, IsSpedUp)
// The list holds shared records, written one by one.
inline void to_json(Quarrowe::Common::Backend::Json& j, const LocomotiveMegaJobSessionData& value) {
    j = Quarrowe::Common::Backend::Json::object();
    auto& list = j["LocomotiveMegaJobs"] = Quarrowe::Common::Backend::Json::array();
    for (const auto& record : value.LocomotiveMegaJobs) {
        if (record) list.push_back(*record);
    }
}
inline void from_json(const Quarrowe::Common::Backend::Json& j, LocomotiveMegaJobSessionData& value) {
    Quarrowe::Common::Backend::BackendJson::Read(j, "LocomotiveMegaJobs", value.LocomotiveMegaJobs);
}

using LocomotiveMegaJobData = LocomotiveMegaJobSessionData::LocomotiveMegaJobData;
using LocomotiveMegaJobSlot = LocomotiveMegaJobSessionData::LocomotiveMegaJobSlot;

struct LocomotiveMegaJobDataExtension {
    LocomotiveMegaJobDataExtension() = delete;
    static bool JobHasBegun(const LocomotiveMegaJobData& data) { return data.FinishedAt != System::DateTime::MinValue; }
    // Strictly before toTime: at the very second of FinishedAt the trip has not arrived.
    static bool JobHasArrived(const LocomotiveMegaJobData& data, System::DateTime toTime) {
        return data.FinishedAt < toTime;
    }
};

} // namespace Game::Model::MegaJob
