#pragma once
// One plain crate on a rail platform of the trainyard: made by the client when a train drops it,
// rewarded by the backend, claimed by a tap. Crates live only in the running client.
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Game::Model::CrateAd {

class CrateData {
public:
    // Takes the next id of the process: "crate_0", then "crate_1", ...
    CrateData(Identifiers::RailId railId, std::int32_t railPlatformIndex, Engine::Vector3 positionStart);

    std::string CrateId;
    // None until the backend has answered.
    std::optional<ValueObjects::ItemCollectionVO> Reward;
    Identifiers::RailId RailId;
    std::int32_t RailPlatformIndex = 0;
    std::int32_t RailPlatformPositionIndex = 0;
    Engine::Vector3 PositionStart{};
    Engine::Vector3 PositionEnd{};

    void SetPositionEnd(Engine::Vector3 position) { PositionEnd = position; }

    // The id counter starts again at 0 (a new process).
    static void ResetCounterForTests();
};
// Positions as {"x", "y", "z"}; an absent reward is left out.
void to_json(Quarrowe::Common::Backend::Json& j, const CrateData& crate);

} // namespace Game::Model::CrateAd
