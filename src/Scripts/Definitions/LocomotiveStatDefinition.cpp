/*
 * Works out the highest level and the highest stat values that a row's upgrade counts allow, and
 * builds its typed ids on first read. The row classes' public getters forward here, passing their
 * own main stat (power or capacity) to MaxMainStat.
 */
#include "Scripts/Definitions/LocomotiveStatDefinition.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

namespace {

using Game::Model::ValueObjects::Detail::WrappingAdd;
using Game::Model::ValueObjects::Detail::WrappingMultiply;

// The largest value of a stat after `upgrades` upgrades of `growth` each; rows out of range wrap.
std::int32_t MaxValue(std::int32_t base, std::int32_t growth, std::int32_t upgrades) {
    // The base is the value before any upgrade: base 100, growth 10 and 5 upgrades give 150.
    return WrappingAdd(base, WrappingMultiply(growth, upgrades));
}

} // namespace

const LocomotiveUpgradePriceId& TrainStatDefinitionBase::BaseUpgradeId() const {
    if (!_baseUpgradeId) _baseUpgradeId = LocomotiveUpgradePriceId(BaseUpgradeIdRaw);
    return *_baseUpgradeId;
}

// Each basic upgrade has four steps, each advanced one a single step, and level 1 is the start.
std::int32_t TrainStatDefinitionBase::MaxLevel() const {
    // With 3 basic and 2 advanced upgrades this is 2 + 4 x 3 + 1 = 15.
    return WrappingAdd(WrappingAdd(UpgradesAdvanced, WrappingMultiply(4, UpgradesBasic)), 1);
}

std::int32_t TrainStatDefinitionBase::MaxMainStat(std::int32_t base, std::int32_t growth, bool advanced) const {
    // Counts whole upgrades, not the steps of MaxLevel: base 100, growth 10, 3 basic and 2
    // advanced give 130, or 150 with advanced set.
    return MaxValue(base, growth, advanced ? WrappingAdd(UpgradesBasic, UpgradesAdvanced) : UpgradesBasic);
}

std::int32_t TrainStatDefinitionBase::MaxDurability() const {
    // Advanced upgrades raise the main stat only, so durability, speed and fuel efficiency count
    // just the basic ones.
    return MaxValue(DurabilityBase, DurabilityGrowth, UpgradesBasic);
}

std::int32_t TrainStatDefinitionBase::MaxSpeed() const { return MaxValue(SpeedBase, SpeedGrowth, UpgradesBasic); }

std::int32_t TrainStatDefinitionBase::MaxFuelEfficiency() const {
    return MaxValue(FuelEfficiencyBase, FuelEfficiencyGrowth, UpgradesBasic);
}

const LocomotiveStatId& LocomotiveStatDefinition::Id() const { return CachedColumns::CachedId(_id, IdRaw); }
const EraId& LocomotiveStatDefinition::EraId() const { return CachedColumns::CachedId(_eraId, EraIdRaw); }

const PassengerTrainStatId& PassengerTrainStatDefinition::Id() const { return CachedColumns::CachedId(_id, IdRaw); }
const EraId& PassengerTrainStatDefinition::EraId() const { return CachedColumns::CachedId(_eraId, EraIdRaw); }

} // namespace Definitions
