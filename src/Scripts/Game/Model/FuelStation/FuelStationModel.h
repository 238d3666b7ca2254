#pragma once
// The fuel station: it refills itself in timed cycles on the server clock up to its boosted
// capacity, and its fuel is collected into the warehouse up to the station's boosted warehouse
// limit. What it held when it was upgraded waits as overflow and is collected first. It upgrades
// like every trainyard building. Main thread only.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Model/Boost/BoostModelEvents.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/Trainyard/UpgradableBuildingView.h"
#include "System/DateTime.h"

namespace Game::Model::Warehouse {
class IWarehouseModel;
}

namespace Game::Model::FuelStation {

// The "fuel_station" block.
struct FuelStationSessionData {
    std::int32_t LevelDefinitionId = 0;
    // Fuel refilled by the cycles, up to the boosted capacity.
    std::int32_t Capacity = 0;
    // What the station held when it was upgraded; collected first.
    std::int32_t CapacityOverflow = 0;
    System::DateTime NextRefuelAt;
    // The zero date-time while no upgrade runs.
    System::DateTime UpgradeFinishedAt;
};
QUARROWE_BACKEND_JSON_DECLARE(FuelStationSessionData);

class FuelStationModel final : public ModelBase<FuelStationSessionData>,
                               public IFuelStationModel,
                               public RollingStock::IFuelPayment {
public:
    QUARROWE_TYPE_NAME(FuelStationModel, "Game.Model.FuelStation.FuelStationModel");
    static constexpr ModelAttribute Model{"fuel_station"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IFuelStationModel, RollingStock::IFuelPayment>;

    // Takes the warehouse, looks the next level up, computes the boosted values and arms the
    // upgrade and refuel timers.
    void PostInit() override;
    void Dispose() override;

    int Level() const override { return Data().LevelDefinitionId; }
    int StationTotalCapacity() const override { return _boostedCapacity; }
    int StationAvailableCapacity() const override;
    int WarehouseStoredFuel() const override;
    int WarehouseTotalCapacity() const override { return _boostedWarehouseLimit; }
    LevelRow LevelDefinition() const override { return _levelDefinition; }
    LevelRow NextLevelDefinition() const override { return _nextLevelDefinition; }
    System::DateTime NextRefuelAt() const override { return Data().NextRefuelAt; }
    System::TimeSpan TimeLeftToNextRefuel() const override;
    System::DateTime UpgradeFinishedAt() const override { return Data().UpgradeFinishedAt; }
    bool CanUpgrade() const override;
    bool IsUpgrading() const override;
    bool CanFinishUpgrade() const override;
    void FinishUpgrade() override;
    bool TrainShouldLeaveFuelStation() const override;
    void SetTrainLeftFuelStation() override { _trainLeftFuelStation = true; }
    float GetSecondsToFullRefuel() const override;
    // 0 without a level row.
    float GetRefuelIntervalDuration() const override;
    bool HasAnotherLevel() const override { return _nextLevelDefinition != nullptr; }
    // 0 for a level that refills nothing per cycle.
    int GetWagonCount() const override;
    bool StationCapacityIsFull() const override { return Data().Capacity >= _boostedCapacity; }

    // Pays a job's fuel from the warehouse; not enough there is logged and pays nothing.
    void PayFuel(std::int32_t amount) override;
    // Moves the station's fuel, overflow first, into the warehouse up to its limit.
    void CollectFuel();

    const FuelStationSessionData& GetData() const { return Data(); }
    // Without a next level an error is logged and nothing changes.
    void BeginUpgrade();
    void SpeedUpUpgrade();
    void LevelUpBuilding();
    // The refuel timer's pass: counts the cycles due and refills up to the boosted capacity.
    void Refuel();

    const Trainyard::IUpgradableBuildingModel& BuildingView() const { return _buildingView; }

protected:
    // Reads the level row and starts listening to boost changes.
    void Init() override;

private:
    void RefreshNextLevel();
    void UpdateBoostedValues();
    std::int32_t BoostedCapacity() const;
    void StartRefuelTimer();
    // A station below its capacity with no refuel tick pending (its capacity grew while it was
    // full) starts its cycle again.
    void ResumeStalledRefuel();
    void RefreshUpgradeTimer();
    void OnUpgradeTimer();
    void OnBoostCategoryChanged(const Boost::BoostModelEvents::OnBoostCategoryChanged& event);

    LevelRow _levelDefinition;
    LevelRow _nextLevelDefinition;
    const Warehouse::IWarehouseModel* _warehouseModel = nullptr;
    bool _trainLeftFuelStation = false;
    // A refuel tick is scheduled; none while the station is full.
    bool _refuelPending = false;
    std::int32_t _boostedCapacity = 0;
    std::int32_t _boostedWarehouseLimit = 0;
    Trainyard::UpgradableBuildingView<FuelStationModel> _buildingView{this};
    // The boost subscription, from Init to the model's end (last: it ends first).
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Model::FuelStation
