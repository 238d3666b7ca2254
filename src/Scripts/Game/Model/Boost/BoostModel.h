#pragma once
// The player's timed boosts: what a base number of a category is worth now for a target, the
// start and restart of boosts from rewards, and their removal once expired on the server clock.
// Main thread only.
#include <cstdint>
#include <string_view>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/Boost/BoostSessionData.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RewardTargets.h"

namespace Game::Model::Boost {

// The category names; each text is its member name.
struct BoostCategory {
    BoostCategory() = delete;
    static constexpr std::string_view PassengerTrainDurability = "passenger_train_durability";
    static constexpr std::string_view LocomotiveDurability = "locomotive_durability";
    static constexpr std::string_view CargoCraneManipulate = "cargo_crane_manipulate";
    static constexpr std::string_view PassengerTrainCapacity = "passenger_train_capacity";
    static constexpr std::string_view LocomotivePower = "locomotive_power";
    static constexpr std::string_view PassengerTrainSpeed = "passenger_train_speed";
    static constexpr std::string_view LocomotiveSpeed = "locomotive_speed";
    static constexpr std::string_view JobDurabilityCost = "job_durability_cost";
    static constexpr std::string_view MaterialIncome = "material_income";
    static constexpr std::string_view PassengerTrainFuelCost = "passenger_train_fuel_cost";
    static constexpr std::string_view LocomotiveFuelCost = "locomotive_fuel_cost";
    static constexpr std::string_view JobFuelCost = "job_fuel_cost";
    static constexpr std::string_view FuelStationCapacity = "fuel_station_capacity";
    static constexpr std::string_view FuelStationWarehouseLimit = "fuel_station_warehouse_limit";
    static constexpr std::string_view WarehouseCapacity = "warehouse_capacity";
    static constexpr std::string_view FactoryWorkers = "factory_workers";

    // Multiply boosts of a cost category compound; those of the others add their percentages.
    static bool IsCostCategory(std::string_view category);
};

class BoostModel final : public ModelBase<BoostSessionData>, public IBoostModel, public Rewards::IBoostRewardTarget {
public:
    QUARROWE_TYPE_NAME(BoostModel, "Game.Model.Boost.BoostModel");
    static constexpr ModelAttribute Model{"boost"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IBoostModel, Rewards::IBoostRewardTarget>;

    void Dispose() override;

    bool IsBoosted(std::string_view category, const BoostAffected& boostAffected, System::DateTime time) const override;
    std::int32_t GetBoostedValue(std::string_view category, const BoostAffected& boostAffected, System::DateTime time,
                                 float value, bool& isBoosted) const override;
    std::int32_t GetBoostValueFactoryWorkers(const ::Definitions::FactoryLevelDefinition& factoryLevelDefinition,
                                             bool& isBoosted) const override;

    // Starts the boost for that many seconds from now; a running one restarts with the new
    // duration. DefinitionNotFoundException for an id the table lacks, before anything changes.
    void Add(const Identifiers::BoostId& definitionId, std::int32_t durationInSeconds) override;

protected:
    // Schedules the first refresh, which removes the boosts that expired while the game was closed.
    void Init() override;

private:
    void ScheduleRefresh();
    void Refresh();
};

} // namespace Game::Model::Boost
