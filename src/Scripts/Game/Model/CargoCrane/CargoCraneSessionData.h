#pragma once
// The "cargo_crane" block: the crane's level, its rails in creation order and the end of a running
// upgrade (the zero date-time when none runs). The rails are shared with the trainyard's unload
// points, which see a rail's train change without being mapped again.
#include <memory>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneRailData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::CargoCrane {

struct CargoCraneSessionData {
    Identifiers::CargoCraneLevelId LevelDefinitionId;
    std::vector<std::shared_ptr<CargoCraneRailData>> Rails;
    System::DateTime UpgradeFinishedAt;
};
inline void to_json(Quarrowe::Common::Backend::Json& j, const CargoCraneSessionData& value) {
    using Quarrowe::Common::Backend::BackendJson;
    j = Quarrowe::Common::Backend::Json::object();
    BackendJson::Write(j, "LevelDefinitionId", value.LevelDefinitionId);
    auto& rails = j["Rails"] = Quarrowe::Common::Backend::Json::array();
    for (const auto& rail : value.Rails) {
        if (rail) rails.push_back(*rail);
    }
    BackendJson::Write(j, "UpgradeFinishedAt", value.UpgradeFinishedAt);
}
inline void from_json(const Quarrowe::Common::Backend::Json& j, CargoCraneSessionData& value) {
    using Quarrowe::Common::Backend::BackendJson;
    BackendJson::Read(j, "LevelDefinitionId", value.LevelDefinitionId);
    BackendJson::Read(j, "Rails", value.Rails);
    BackendJson::Read(j, "UpgradeFinishedAt", value.UpgradeFinishedAt);
}

} // namespace Game::Model::CargoCrane
