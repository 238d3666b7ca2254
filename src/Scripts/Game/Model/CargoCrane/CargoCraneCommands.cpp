/*
 * Runs the crane's player commands: reserving a rail for a locomotive, and paying for, speeding up
 * and finishing a level upgrade. Each one changes CargoCraneModel and returns the Server output;
 * the upgrade and finish commands return null, with nothing paid or changed, when there is no
 * further level.
 */
#include "Scripts/Game/Model/CargoCrane/CargoCraneCommands.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModel.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"

namespace Game::Model::CargoCrane {

using Quarrowe::Common::ICommandOutputData;

namespace {

// Shared by both upgrade commands; forGems only picks which price of the next level is removed
// before the upgrade begins.
const ICommandOutputData* Upgrade(GameModelContext& context, bool forGems) {
    auto& crane = context.Require<CargoCraneModel>();
    const auto next = crane.NextLevelDefinition();
    if (!next) return nullptr;
    GameModelExtensions::RemoveMaterials(context, forGems ? next->GemPrice() : next->UpgradePrice());
    crane.BeginUpgrade();
    return CommandOutput::Server();
}

} // namespace

const ICommandOutputData* CargoCraneReserveRailCommand::Execute(CargoCraneReserveRailInput data) {
    Context()->Require<CargoCraneModel>().ReserveRail(data.RailId, data.LocomotiveReference);
    if (data.JobData && data.JobData->DefinitionId) {
        const auto job =
            Context()->RequireDefinitions().Find<::Definitions::JobDefinition>(data.JobData->DefinitionId.Id());
        // A job id without a definition gives a null job, which counts as not cargo and leaves
        // WasSpedUp as it was.
        const bool cargo = job && (job->JobType() == ::Definitions::JobTypeEnum::cargo ||
                                   job->JobType() == ::Definitions::JobTypeEnum::generated_cargo);
        auto* locomotives = Context()->Get<Locomotive::LocomotiveModel>();
        // The lookup comes first so that RequireLocomotive is reached only for a locomotive the
        // model holds.
        if (cargo && locomotives != nullptr && locomotives->GetLocomotiveData(data.LocomotiveReference) != nullptr)
            locomotives->RequireLocomotive(data.LocomotiveReference).WasSpedUp = false;
    }
    // Done whatever the job is; an input without a point still reserves the rail in the model.
    if (Trainyard::RailPoint* point = data.RailPoint.Point()) point->SetIsReserved(true);
    return CommandOutput::Server();
}

const ICommandOutputData* CargoCraneUpgradeCommand::Execute(CargoCraneUpgradeInput) {
    return Upgrade(*Context(), false);
}

const ICommandOutputData* CargoCraneUpgradeForGemsCommand::Execute(CargoCraneUpgradeForGemsInput) {
    return Upgrade(*Context(), true);
}

const ICommandOutputData* CargoCraneSpeedUpUpgradeCommand::Execute(CargoCraneSpeedUpUpgradeInput) {
    auto& crane = Context()->Require<CargoCraneModel>();
    // The finish time is read before SpeedUpUpgrade runs, so the charge rests on the upgrade as it
    // still stands.
    GameModelExtensions::PayGemSpeedUp(*Context(), crane.UpgradeFinishedAt());
    crane.SpeedUpUpgrade();
    return CommandOutput::Server();
}

const ICommandOutputData* CargoCraneFinishUpgradeCommand::Execute(CargoCraneFinishUpgradeInput) {
    auto& crane = Context()->Require<CargoCraneModel>();
    if (!crane.HasAnotherLevel()) return nullptr;
    crane.LevelUpBuilding();
    return CommandOutput::Server();
}

} // namespace Game::Model::CargoCrane
