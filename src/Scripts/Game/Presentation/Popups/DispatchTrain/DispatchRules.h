#pragma once
// The dispatch screens' shared reads of the game model.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Definitions {
class JobDefinition;
}
namespace Game::Model {
class IGameModelContext;
}

namespace Game::Presentation {
struct PresentationServices;
}

namespace Game::Presentation::Popups {

struct DispatchRules {
    DispatchRules() = delete;
    // The key's translation; the key itself without a localization.
    static std::string Translate(const PresentationServices* services, std::string_view key);
    // The presentation context's services; null without a context.
    static PresentationServices* Services();
    // The durability the job costs a locomotive: its DurabilityCost through the boost
    // "job_durability_cost" for the job's type, at the server time.
    static std::int32_t DurabilityCost(const Game::Model::IGameModelContext& context,
                                       const Game::Model::Job::JobData& jobData,
                                       const ::Definitions::JobDefinition& jobDefinition);
    // What a train of that locomotive and those advanced wagons takes: the smallest of the job's
    // remaining amount, the train's capacity and the warehouse stock, never below 0.
    static Game::Model::ValueObjects::Material CalculateMaterialToSend(
        const Game::Model::IGameModelContext& context, const Game::Model::Job::JobData& jobData,
        const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId,
        const std::vector<Game::Model::WagonDepot::WagonData>& advancedWagons,
        const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId);
};

} // namespace Game::Presentation::Popups
