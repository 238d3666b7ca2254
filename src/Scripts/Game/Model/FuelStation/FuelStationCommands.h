#pragma once
// The fuel station's commands: collect its fuel and the four steps of the timed upgrade. None
// validates: the fuel train and the station screens send each only when it applies.
#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"

namespace Game::Model::FuelStation {

using Trainyard::FuelStationFinishUpgradeInput;
using Trainyard::FuelStationSpeedUpUpgradeInput;
using Trainyard::FuelStationUpgradeForGemsInput;
using Trainyard::FuelStationUpgradeInput;

struct FuelStationCollectInput {
    QUARROWE_COMMAND_INPUT(FuelStationCollectInput, "Game.Model.FuelStation.FuelStationCollectInput");
};

#define CORVALE_FUEL_STATION_COMMAND(Name, Input, Attribute)                         \
    class Name : public Quarrowe::Common::CommandBase<GameModelContext, Input> {     \
        QUARROWE_COMMAND(Name, "Game.Model.FuelStation.Commands." #Name, Attribute); \
                                                                                     \
    protected:                                                                       \
        const Quarrowe::Common::ICommandOutputData* Execute(Input data) override;    \
    }

// The station's fuel goes into the warehouse, up to the station's warehouse limit.
CORVALE_FUEL_STATION_COMMAND(FuelStationCollectCommand, FuelStationCollectInput,
                             Quarrowe::Common::CommandAttribute("FuelStation:Collect"));
// Pays the next level's material price and starts the timer. Without a next level: no output.
CORVALE_FUEL_STATION_COMMAND(FuelStationUpgradeCommand, FuelStationUpgradeInput,
                             Quarrowe::Common::CommandAttribute("FuelStation:Upgrade"));
// Pays the next level's gem price and starts the timer. Without a next level: no output.
CORVALE_FUEL_STATION_COMMAND(FuelStationUpgradeForGemsCommand, FuelStationUpgradeForGemsInput,
                             Quarrowe::Common::CommandAttribute("FuelStation:UpgradeForGems"));
// Pays gems for the whole seconds left and ends the timer now.
CORVALE_FUEL_STATION_COMMAND(FuelStationSpeedUpUpgradeCommand, FuelStationSpeedUpUpgradeInput,
                             Quarrowe::Common::CommandAttribute("FuelStation:SpeedUpUpgrade"));
// Applies the next level: the station is filled to it, the old fuel kept as overflow. At the last
// level: no output.
CORVALE_FUEL_STATION_COMMAND(FuelStationFinishUpgradeCommand, FuelStationFinishUpgradeInput,
                             Quarrowe::Common::CommandAttribute("FuelStation:FinishUpgrade"));

#undef CORVALE_FUEL_STATION_COMMAND

} // namespace Game::Model::FuelStation
