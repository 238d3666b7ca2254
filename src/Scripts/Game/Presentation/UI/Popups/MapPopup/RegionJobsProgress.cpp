/*
 * Reads the two halves of the pair from separate sources: the completed count from the region
 * model, the total from the definitions. Each half falls back to 0 on its own when its source is
 * missing, so one can be filled while the other is 0.
 */
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/RegionJobsProgress.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/MegaJobDefinitions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Region/IRegionModel.h"

namespace Game::Presentation::UI::Popups {

std::pair<int, int> RegionJobsProgress(PresentationContext* context, const Game::Model::Identifiers::RegionId& regionId) {
    if (context == nullptr || !regionId.HasValue()) return {0, 0};
    const PresentationServices& services = context->Services();
    const auto* regions =
        services.GameModel != nullptr ? services.GameModel->GetReadOnly<Game::Model::Region::IRegionModel>() : nullptr;
    const auto* data = regions != nullptr ? regions->GetRegionData(regionId) : nullptr;
    // The model's count is returned as it is; it is not clamped to the total computed below.
    const int completed = data != nullptr ? data->CompletedJobsCount() : 0;
    int total = 0;
    if (services.Definitions != nullptr) {
        auto& definitions = *services.Definitions;
        for (const auto& job : ::Definitions::JobDefinitionExtension::GetJobDefinitionsByRegionId(definitions, regionId)) {
            // A row counts only if it is not raw material and has a non-empty job line. With five
            // rows, one of them raw material and one without a line, three count; two mega jobs
            // then make the total 5.
            if (job->JobType() != ::Definitions::JobTypeEnum::raw_material && job->JobLineIdRaw.has_value() &&
                !job->JobLineIdRaw->empty())
                ++total;
        }
        total += static_cast<int>(
            ::Definitions::MegaJobLocomotiveExtension::GetMegaJobLocomotiveDefinitionsByRegionId(definitions, regionId)
                .size());
    }
    return {completed, total};
}

} // namespace Game::Presentation::UI::Popups
