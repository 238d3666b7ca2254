/*
 * Builds platform crate records with ids that are distinct within the process, and writes them as
 * JSON. The constructor draws its number from one shared atomic counter, so crates made on
 * different threads do not get the same id.
 */
#include "Scripts/Game/Model/CrateAd/CrateData.h"

#include <atomic>

namespace Game::Model::CrateAd {

namespace {

// A function-local static is created on first use, so a crate built during static initialisation
// still finds a ready counter.
std::atomic<std::int64_t>& Counter() {
    static std::atomic<std::int64_t> counter{0};
    return counter;
}

Quarrowe::Common::Backend::Json Position(const Engine::Vector3& position) {
    return {{"x", position.x}, {"y", position.y}, {"z", position.z}};
}

} // namespace

CrateData::CrateData(Identifiers::RailId railId, std::int32_t railPlatformIndex, Engine::Vector3 positionStart)
    : CrateId("crate_" + std::to_string(Counter().fetch_add(1))), RailId(std::move(railId)),
      RailPlatformIndex(railPlatformIndex), PositionStart(positionStart) {}

void CrateData::ResetCounterForTests() { Counter() = 0; }

void to_json(Quarrowe::Common::Backend::Json& j, const CrateData& crate) {
    j = Quarrowe::Common::Backend::Json::object();
    j["CrateId"] = crate.CrateId;
    if (crate.Reward) j["Reward"] = *crate.Reward;
    // A rail id without a value leaves its key out instead of writing null.
    if (crate.RailId) j["RailId"] = crate.RailId;
    j["RailPlatformIndex"] = crate.RailPlatformIndex;
    j["RailPlatformPositionIndex"] = crate.RailPlatformPositionIndex;
    j["PositionStart"] = Position(crate.PositionStart);
    j["PositionEnd"] = Position(crate.PositionEnd);
}

} // namespace Game::Model::CrateAd
