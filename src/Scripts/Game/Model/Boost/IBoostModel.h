#pragma once
// Boosted values of base numbers, by boost category and target.
#include <cstdint>
#include <string>
#include <string_view>

#include "Scripts/Game/Model/Boost/Definitions/BoostAffected.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Definitions {
class FactoryLevelDefinition;
}

namespace Game::Model::Boost {

class IBoostModel : public virtual IReadOnlyModel {
public:
    // A boost of the category runs at `time` and applies to the target.
    virtual bool IsBoosted(std::string_view category, const BoostAffected& boostAffected,
                           System::DateTime time) const = 0;
    // RoundLikePHP(percentage / 100 x (addend + value)) over the boosts of the category that
    // run at `time` and apply to the target.
    virtual std::int32_t GetBoostedValue(std::string_view category, const BoostAffected& boostAffected,
                                         System::DateTime time, float value, bool& isBoosted) const = 0;
    // The level's maximum workers, boosted by the factory-workers boost of the running event the
    // factory belongs to; unboosted when it belongs to none.
    virtual std::int32_t GetBoostValueFactoryWorkers(
        const ::Definitions::FactoryLevelDefinition& factoryLevelDefinition, bool& isBoosted) const = 0;
};

} // namespace Game::Model::Boost
