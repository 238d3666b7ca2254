#pragma once
// The "passenger_station" block: the station's level, the clock of its passenger supply, the end of
// a running upgrade (zero ticks, or 1970-01-01, when none runs) and its unload rails.
#include <cstdint>
#include <memory>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationRailData.h"
#include "System/DateTime.h"

namespace Game::Model::PassengerStation {

struct PassengerStationSessionData {
    Identifiers::PassengerStationLevelId LevelDefinitionId;
    // Carried in the block; the level's capacity is the one used.
    std::int32_t Capacity = 0;
    System::DateTime PassengersRegeneratedAt;
    System::DateTime UpgradeFinishedAt;
    // Shared with the trainyard's unload points.
    std::vector<std::shared_ptr<PassengerStationRailData>> Rails;
};
inline void to_json(Quarrowe::Common::Backend::Json& j, const PassengerStationSessionData& value) {
    using Quarrowe::Common::Backend::BackendJson;
    j = Quarrowe::Common::Backend::Json::object();
    BackendJson::Write(j, "LevelDefinitionId", value.LevelDefinitionId);
    BackendJson::Write(j, "Capacity", value.Capacity);
    BackendJson::Write(j, "PassengersRegeneratedAt", value.PassengersRegeneratedAt);
    BackendJson::Write(j, "UpgradeFinishedAt", value.UpgradeFinishedAt);
    auto& rails = j["Rails"] = Quarrowe::Common::Backend::Json::array();
    for (const auto& rail : value.Rails) {
        if (rail) rails.push_back(*rail);
    }
}
inline void from_json(const Quarrowe::Common::Backend::Json& j, PassengerStationSessionData& value) {
    using Quarrowe::Common::Backend::BackendJson;
    BackendJson::Read(j, "LevelDefinitionId", value.LevelDefinitionId);
    BackendJson::Read(j, "Capacity", value.Capacity);
    BackendJson::Read(j, "PassengersRegeneratedAt", value.PassengersRegeneratedAt);
    BackendJson::Read(j, "UpgradeFinishedAt", value.UpgradeFinishedAt);
    BackendJson::Read(j, "Rails", value.Rails);
}

} // namespace Game::Model::PassengerStation
