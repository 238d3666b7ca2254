/*
 * Stateless helpers for dispatching a train: text lookup, the durability a job costs, and the load
 * a train can take. The two calculations work only from the model context and job data passed in,
 * while Services reaches for the presentation context itself. Its result may be null, which
 * Translate accepts.
 */
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"

#include <algorithm>
#include <string>

#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Boost/Definitions/BoostAffected.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Enum.h"

namespace Game::Presentation::Popups {

std::string DispatchRules::Translate(const PresentationServices* services, std::string_view key) {
    // Without localization the key itself is returned, so a caller still has text to show.
    if (services == nullptr || services->Localization == nullptr) return std::string(key);
    return services->Localization->Translate(key);
}

PresentationServices* DispatchRules::Services() {
    PresentationContext* context = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context();
    return context != nullptr ? &context->Services() : nullptr;
}

std::int32_t DispatchRules::DurabilityCost(const Game::Model::IGameModelContext& context,
                                           const Game::Model::Job::JobData& jobData,
                                           const ::Definitions::JobDefinition& jobDefinition) {
    bool isBoosted = false;
    // The boost is looked up by the name of the job's type, so it depends on the kind of job and
    // on the server time of the call. The call needs isBoosted as an argument, but the flag is not
    // passed on to the caller.
    return context.Require<Game::Model::Boost::IBoostModel>().GetBoostedValue(
        "job_durability_cost",
        Game::Model::Boost::BoostAffectionFactory::CreateAffectedJob(
            std::string(System::Enum::ToString(jobDefinition.JobType()))),
        context.ServerTime(), static_cast<float>(jobData.DurabilityCost), isBoosted);
}

Game::Model::ValueObjects::Material DispatchRules::CalculateMaterialToSend(
    const Game::Model::IGameModelContext& context, const Game::Model::Job::JobData& jobData,
    const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId,
    const std::vector<Game::Model::WagonDepot::WagonData>& advancedWagons,
    const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId) {
    const auto& locomotives = context.Require<Game::Model::Locomotive::ILocomotiveModel>();
    const auto& depot = context.Require<Game::Model::WagonDepot::IWagonDepotModel>();
    // Capacity depends on the locomotive's power together with the given wagons and the wagon
    // category, so a change to any of these can change the load.
    const std::int32_t capacity = depot.GetWagonCapacityForLocomotive(
        locomotives.GetLocomotivePower(locomotiveReferenceId), advancedWagons, wagonCategoryId);
    const auto& material = jobData.MaterialProgress.DefinitionId;
    const std::int32_t stock = Game::Model::GameModelExtensions::GetMaterialAmount(context, material);
    // The smallest of the three limits wins: a job amount of 40, capacity 25 and stock 30 give 25.
    // An empty stock gives 0, and the outer max turns a negative limit into 0 as well, so the
    // returned material never has a negative amount.
    const std::int32_t amount = std::max(0, std::min({jobData.MaterialProgress.CurrentAmount, capacity, stock}));
    return Game::Model::ValueObjects::Material(material, amount);
}

} // namespace Game::Presentation::Popups
