#pragma once
// The fuel station as the trainyard's fuel train, the fuel screens and the HUD read it: its fuel,
// its boosted capacity and warehouse limit, its refuel cycle and its upgrade.
#include <memory>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"

namespace Definitions {
class FuelStationLevelDefinition;
}

namespace Game::Model::FuelStation {

class IFuelStationModel : public virtual IReadOnlyModel {
public:
    using LevelRow = std::shared_ptr<const ::Definitions::FuelStationLevelDefinition>;

    // The level number; 0 while the station is not built.
    virtual int Level() const = 0;
    // The boosted capacity.
    virtual int StationTotalCapacity() const = 0;
    // Capacity + CapacityOverflow.
    virtual int StationAvailableCapacity() const = 0;
    // The warehouse's "train_fuel".
    virtual int WarehouseStoredFuel() const = 0;
    // The boosted warehouse limit.
    virtual int WarehouseTotalCapacity() const = 0;
    virtual LevelRow LevelDefinition() const = 0;
    // None at the last level.
    virtual LevelRow NextLevelDefinition() const = 0;
    virtual System::DateTime NextRefuelAt() const = 0;
    // Negative once passed.
    virtual System::TimeSpan TimeLeftToNextRefuel() const = 0;
    virtual System::DateTime UpgradeFinishedAt() const = 0;
    virtual bool CanUpgrade() const = 0;
    virtual bool IsUpgrading() const = 0;
    virtual bool CanFinishUpgrade() const = 0;
    // Claims through "FuelStation:FinishUpgrade".
    virtual void FinishUpgrade() = 0;
    // The fuel train leaves at the refuel time, to the second, unless it left already or the
    // station is empty.
    virtual bool TrainShouldLeaveFuelStation() const = 0;
    virtual void SetTrainLeftFuelStation() = 0;
    // -1 once the refuel time has passed.
    virtual float GetSecondsToFullRefuel() const = 0;
    virtual float GetRefuelIntervalDuration() const = 0;
    virtual bool HasAnotherLevel() const = 0;
    // One wagon per cycle amount of fuel, rounded up.
    virtual int GetWagonCount() const = 0;
    virtual bool StationCapacityIsFull() const = 0;
};

} // namespace Game::Model::FuelStation
