#pragma once
// The passenger station's commands (the timed upgrade, the rail a train takes, the local supply)
// and the four commands of the passenger dispatch. None tests a price, a timer, the train's
// capacity or the station's stock: the screens offer each only when it applies. An upgrade or a
// claim with no next level is refused before anything is paid: no output, not sent.
#include <cstdint>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Identifiers/TrainReference.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model::PassengerStation {

struct PassengerStationUpgradeInput {
    QUARROWE_COMMAND_INPUT(PassengerStationUpgradeInput, "Game.Model.PassengerStation.PassengerStationUpgradeInput");
};
struct PassengerStationUpgradeForGemsInput {
    QUARROWE_COMMAND_INPUT(PassengerStationUpgradeForGemsInput,
                           "Game.Model.PassengerStation.PassengerStationUpgradeForGemsInput");
};
struct PassengerStationSpeedUpUpgradeInput {
    QUARROWE_COMMAND_INPUT(PassengerStationSpeedUpUpgradeInput,
                           "Game.Model.PassengerStation.PassengerStationSpeedUpUpgradeInput");
};
struct PassengerStationFinishUpgradeInput {
    QUARROWE_COMMAND_INPUT(PassengerStationFinishUpgradeInput,
                           "Game.Model.PassengerStation.PassengerStationFinishUpgradeInput");
};
struct PassengerStationReserveRailInput {
    QUARROWE_COMMAND_INPUT(PassengerStationReserveRailInput,
                           "Game.Model.PassengerStation.PassengerStationReserveRailInput", RailId,
                           PassengerTrainReference, TrainJobData, RailPoint);
    Identifiers::RailId RailId;
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
    std::optional<Job::JobData> TrainJobData;
    // Used while the command runs; the wire form carries its rail id only.
    Locomotive::RailPointReference RailPoint;
};
struct PassengerStationRegeneratePassengerInput {
    QUARROWE_COMMAND_INPUT(PassengerStationRegeneratePassengerInput,
                           "Game.Model.PassengerStation.PassengerStationRegeneratePassengerInput", PassengerToAdd);
    std::int32_t PassengerToAdd = 0;
};
struct PassengerJobDispatchingWizardSetupJobDefinitionInput {
    QUARROWE_COMMAND_INPUT(
        PassengerJobDispatchingWizardSetupJobDefinitionInput,
        "Game.Model.PassengerJobDispatchingWizard.PassengerJobDispatchingWizardSetupJobDefinitionInput",
        JobDefinitionId);
    Identifiers::JobId JobDefinitionId;
};
struct PassengerJobDispatchingWizardSetupRailInput {
    QUARROWE_COMMAND_INPUT(PassengerJobDispatchingWizardSetupRailInput,
                           "Game.Model.PassengerJobDispatchingWizard.PassengerJobDispatchingWizardSetupRailInput",
                           RailId);
    Identifiers::RailId RailId;
};
struct PassengerJobDispatchingWizardSetupTrainInput {
    QUARROWE_COMMAND_INPUT(PassengerJobDispatchingWizardSetupTrainInput,
                           "Game.Model.PassengerJobDispatchingWizard.PassengerJobDispatchingWizardSetupTrainInput",
                           PassengerTrainReference);
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
};
struct PassengerJobDispatchingWizardCompleteInput {
    QUARROWE_COMMAND_INPUT(PassengerJobDispatchingWizardCompleteInput,
                           "Game.Model.PassengerJobDispatchingWizard.PassengerJobDispatchingWizardCompleteInput",
                           JobDefinitionId, PassengerTrainReference, Material);
    Identifiers::JobId JobDefinitionId;
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
    ValueObjects::Material Material;
};

#define CORVALE_PASSENGER_COMMAND(Name, Input, Attribute)                                 \
    class Name : public Quarrowe::Common::CommandBase<GameModelContext, Input> {          \
        QUARROWE_COMMAND(Name, "Game.Model.PassengerStation.Commands." #Name, Attribute); \
                                                                                          \
    protected:                                                                            \
        const Quarrowe::Common::ICommandOutputData* Execute(Input data) override;         \
    }

// Pays the next level's material price and starts the timer.
CORVALE_PASSENGER_COMMAND(PassengerStationUpgradeCommand, PassengerStationUpgradeInput,
                          Quarrowe::Common::CommandAttribute("PassengerStation:Upgrade"));
// Pays the next level's gem price and starts the timer.
CORVALE_PASSENGER_COMMAND(PassengerStationUpgradeForGemsCommand, PassengerStationUpgradeForGemsInput,
                          Quarrowe::Common::CommandAttribute("PassengerStation:UpgradeForGems"));
// Pays gems for the whole seconds left and ends the timer now.
CORVALE_PASSENGER_COMMAND(PassengerStationSpeedUpUpgradeCommand, PassengerStationSpeedUpUpgradeInput,
                          Quarrowe::Common::CommandAttribute("PassengerStation:SpeedUpUpgrade"));
// Claims the next level.
CORVALE_PASSENGER_COMMAND(PassengerStationFinishUpgradeCommand, PassengerStationFinishUpgradeInput,
                          Quarrowe::Common::CommandAttribute("PassengerStation:FinishUpgrade"));
// The train takes the rail; a passenger job clears its sped-up flag; the rail point is reserved.
CORVALE_PASSENGER_COMMAND(PassengerStationReserveRailCommand, PassengerStationReserveRailInput,
                          Quarrowe::Common::CommandAttribute("PassengerStation:ReserveRail"));
// Local: the supplied passengers reach the warehouse.
CORVALE_PASSENGER_COMMAND(PassengerStationRegeneratePassengerCommand, PassengerStationRegeneratePassengerInput,
                          Quarrowe::Common::CommandAttribute());
CORVALE_PASSENGER_COMMAND(PassengerJobDispatchingWizardSetupJobDefinitionCommand,
                          PassengerJobDispatchingWizardSetupJobDefinitionInput,
                          Quarrowe::Common::CommandAttribute("PassengerJobDispatchingWizard:SetupJobDefinition"));
CORVALE_PASSENGER_COMMAND(PassengerJobDispatchingWizardSetupRailCommand, PassengerJobDispatchingWizardSetupRailInput,
                          Quarrowe::Common::CommandAttribute("PassengerJobDispatchingWizard:SetupRail"));
CORVALE_PASSENGER_COMMAND(PassengerJobDispatchingWizardSetupTrainCommand, PassengerJobDispatchingWizardSetupTrainInput,
                          Quarrowe::Common::CommandAttribute("PassengerJobDispatchingWizard:SetupTrain"));
// Pays the fuel, moves the passengers from the station into the job, puts the train on the job,
// wears it and schedules its trip. A job that is not open, or a train not held: no output.
CORVALE_PASSENGER_COMMAND(
    PassengerJobDispatchingWizardCompleteCommand, PassengerJobDispatchingWizardCompleteInput,
    Quarrowe::Common::CommandAttribute("PassengerJobDispatchingWizard:Complete").SetSendImmediately(true));

#undef CORVALE_PASSENGER_COMMAND

} // namespace Game::Model::PassengerStation
