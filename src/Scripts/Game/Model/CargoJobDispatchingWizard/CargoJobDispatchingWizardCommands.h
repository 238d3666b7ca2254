#pragma once
// The cargo dispatch wizard's steps, which only report to the backend, and its completion, which
// sends the train: fuel paid, material loaded and counted off the job, durability worn, wagons
// taken from the depot and the trip scheduled at once.
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Game::Model::CargoJobDispatchingWizard {

struct CargoJobDispatchingWizardSetupJobDefinitionInput {
    QUARROWE_COMMAND_INPUT(
        CargoJobDispatchingWizardSetupJobDefinitionInput,
        "Game.Model.CargoJobDispatchingWizard.Commands.CargoJobDispatchingWizardSetupJobDefinitionInput",
        JobDefinitionId);
    Identifiers::JobId JobDefinitionId;
};

struct CargoJobDispatchingWizardSetupRailInput {
    QUARROWE_COMMAND_INPUT(CargoJobDispatchingWizardSetupRailInput,
                           "Game.Model.CargoJobDispatchingWizard.Commands.CargoJobDispatchingWizardSetupRailInput",
                           RailId);
    Identifiers::RailId RailId;
};

struct CargoJobDispatchingWizardSetupTrainInput {
    QUARROWE_COMMAND_INPUT(CargoJobDispatchingWizardSetupTrainInput,
                           "Game.Model.CargoJobDispatchingWizard.Commands.CargoJobDispatchingWizardSetupTrainInput",
                           LocomotiveReference, WagonAmounts, WagonCategoryDefinitionId);
    Identifiers::LocomotiveReferenceId LocomotiveReference;
    std::vector<WagonDepot::WagonData> WagonAmounts;
    Identifiers::WagonCategoryId WagonCategoryDefinitionId;
};

class CargoJobDispatchingWizardSetupJobDefinitionCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, CargoJobDispatchingWizardSetupJobDefinitionInput> {
    QUARROWE_COMMAND(CargoJobDispatchingWizardSetupJobDefinitionCommand,
                     "Game.Model.CargoJobDispatchingWizard.Commands.CargoJobDispatchingWizardSetupJobDefinitionCommand",
                     Quarrowe::Common::CommandAttribute("CargoJobDispatchingWizard:SetupJobDefinition"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(CargoJobDispatchingWizardSetupJobDefinitionInput data) override;
};

class CargoJobDispatchingWizardSetupRailCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, CargoJobDispatchingWizardSetupRailInput> {
    QUARROWE_COMMAND(CargoJobDispatchingWizardSetupRailCommand,
                     "Game.Model.CargoJobDispatchingWizard.Commands.CargoJobDispatchingWizardSetupRailCommand",
                     Quarrowe::Common::CommandAttribute("CargoJobDispatchingWizard:SetupRail"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(CargoJobDispatchingWizardSetupRailInput data) override;
};

class CargoJobDispatchingWizardSetupTrainCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, CargoJobDispatchingWizardSetupTrainInput> {
    QUARROWE_COMMAND(CargoJobDispatchingWizardSetupTrainCommand,
                     "Game.Model.CargoJobDispatchingWizard.Commands.CargoJobDispatchingWizardSetupTrainCommand",
                     Quarrowe::Common::CommandAttribute("CargoJobDispatchingWizard:SetupTrain"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(CargoJobDispatchingWizardSetupTrainInput data) override;
};

struct CargoJobDispatchingWizardCompleteInput {
    QUARROWE_COMMAND_INPUT(CargoJobDispatchingWizardCompleteInput,
                           "Game.Model.CargoJobDispatchingWizard.Commands.CargoJobDispatchingWizardCompleteInput",
                           JobDefinitionId, LocomotiveReference, Material, WagonsData, WagonDefaultLevelId);
    Identifiers::JobId JobDefinitionId;
    Identifiers::LocomotiveReferenceId LocomotiveReference;
    // The material and amount loaded.
    ValueObjects::Material Material;
    // The advanced wagons taken.
    std::vector<WagonDepot::WagonData> WagonsData;
    Identifiers::WagonDefaultLevelId WagonDefaultLevelId;
};

// Its printable name keeps it nested in its input, as the backend's logs know it; C++ cannot
// derive a class nested in the record it takes from that record while it is incomplete.
// A job that is not open: no output, nothing sent.
class CargoJobDispatchingWizardCompleteCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, CargoJobDispatchingWizardCompleteInput> {
    QUARROWE_COMMAND(CargoJobDispatchingWizardCompleteCommand,
                     "Game.Model.CargoJobDispatchingWizard.Commands.CargoJobDispatchingWizardCompleteInput+"
                     "CargoJobDispatchingWizardCompleteCommand",
                     Quarrowe::Common::CommandAttribute("CargoJobDispatchingWizard:Complete").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(CargoJobDispatchingWizardCompleteInput data) override;
};

} // namespace Game::Model::CargoJobDispatchingWizard
