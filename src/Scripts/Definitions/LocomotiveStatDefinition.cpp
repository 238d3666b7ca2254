#include "Scripts/Definitions/LocomotiveStatDefinition.h"

#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

namespace {

using Game::Model::ValueObjects::Detail::WrappingAdd;
using Game::Model::ValueObjects::Detail::WrappingMultiply;

// The largest value of a stat after `upgrades` upgrades of `growth` each; rows out of range wrap.
std::int32_t MaxValue(std::int32_t base, std::int32_t growth, std::int32_t upgrades) {
    return WrappingAdd(base, WrappingMultiply(growth, upgrades));
}

// Each basic upgrade has four steps, each advanced one a single step, and level 1 is the start.
std::int32_t MaxLevel(std::int32_t basic, std::int32_t advanced) {
    return WrappingAdd(WrappingAdd(advanced, WrappingMultiply(4, basic)), 1);
}

} // namespace

const LocomotiveStatId& LocomotiveStatDefinition::Id() const {
    if (!_id) _id = LocomotiveStatId(IdRaw);
    return *_id;
}

const EraId& LocomotiveStatDefinition::EraId() const {
    if (!_eraId) _eraId = Game::Model::Identifiers::EraId(EraIdRaw);
    return *_eraId;
}

const LocomotiveUpgradePriceId& LocomotiveStatDefinition::BaseUpgradeId() const {
    if (!_baseUpgradeId) _baseUpgradeId = LocomotiveUpgradePriceId(BaseUpgradeIdRaw);
    return *_baseUpgradeId;
}

std::int32_t LocomotiveStatDefinition::GetLocomotiveMaxLevel() const {
    return MaxLevel(UpgradesBasic, UpgradesAdvanced);
}

std::int32_t LocomotiveStatDefinition::GetLocomotiveMaxPowerBasic() const {
    return MaxValue(PowerBase, PowerGrowth, UpgradesBasic);
}

std::int32_t LocomotiveStatDefinition::GetLocomotiveMaxPowerAdvanced() const {
    return MaxValue(PowerBase, PowerGrowth, UpgradesBasic + UpgradesAdvanced);
}

std::int32_t LocomotiveStatDefinition::GetLocomotiveMaxDurability() const {
    return MaxValue(DurabilityBase, DurabilityGrowth, UpgradesBasic);
}

std::int32_t LocomotiveStatDefinition::GetLocomotiveMaxSpeed() const {
    return MaxValue(SpeedBase, SpeedGrowth, UpgradesBasic);
}

std::int32_t LocomotiveStatDefinition::GetLocomotiveMaxFuelEfficiency() const {
    return MaxValue(FuelEfficiencyBase, FuelEfficiencyGrowth, UpgradesBasic);
}

const PassengerTrainStatId& PassengerTrainStatDefinition::Id() const {
    if (!_id) _id = PassengerTrainStatId(IdRaw);
    return *_id;
}

const EraId& PassengerTrainStatDefinition::EraId() const {
    if (!_eraId) _eraId = Game::Model::Identifiers::EraId(EraIdRaw);
    return *_eraId;
}

const LocomotiveUpgradePriceId& PassengerTrainStatDefinition::BaseUpgradeId() const {
    if (!_baseUpgradeId) _baseUpgradeId = LocomotiveUpgradePriceId(BaseUpgradeIdRaw);
    return *_baseUpgradeId;
}

std::int32_t PassengerTrainStatDefinition::GetTrainMaxLevel() const {
    return MaxLevel(UpgradesBasic, UpgradesAdvanced);
}

std::int32_t PassengerTrainStatDefinition::GetTrainMaxCapacityBasic() const {
    return MaxValue(CapacityBase, CapacityGrowth, UpgradesBasic);
}

std::int32_t PassengerTrainStatDefinition::GetTrainMaxCapacityAdvanced() const {
    return MaxValue(CapacityBase, CapacityGrowth, UpgradesBasic + UpgradesAdvanced);
}

std::int32_t PassengerTrainStatDefinition::GetTrainMaxDurability() const {
    return MaxValue(DurabilityBase, DurabilityGrowth, UpgradesBasic);
}

std::int32_t PassengerTrainStatDefinition::GetTrainMaxSpeed() const {
    return MaxValue(SpeedBase, SpeedGrowth, UpgradesBasic);
}

std::int32_t PassengerTrainStatDefinition::GetTrainMaxFuelEfficiency() const {
    return MaxValue(FuelEfficiencyBase, FuelEfficiencyGrowth, UpgradesBasic);
}

} // namespace Definitions
