/*
 * Answers two questions about a job for the markers: which picture its material has, and whether
 * its route's train has arrived. Both functions keep no state and look everything up through the
 * context on each call.
 */
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionJobProgress.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"

namespace Game::Presentation::UI::Markers::RegionJobProgress {

void LoadMaterialSprite(PresentationContext* context, Engine::Image* image,
                        const Game::Model::Identifiers::MaterialId& materialId) {
    // HasAssets is tested before Assets() is reached. On any early return, or when the material
    // has no definition, the image keeps the sprite it had.
    if (image == nullptr || context == nullptr || !context->HasAssets() || context->Services().Definitions == nullptr) return;
    if (auto material = context->Services().Definitions->Find<::Definitions::MaterialDefinition>(materialId.Id()))
        context->Assets().LoadSprite(image, material->SpriteId, false);
}

std::optional<bool> TrainOfJobArrived(PresentationContext* context, const Game::Model::Identifiers::JobId& jobId) {
    const auto* routes = context != nullptr ? context->Services().TrainRouteModel : nullptr;
    const auto* route = routes != nullptr ? routes->GetTrainRouteByJobId(jobId) : nullptr;
    if (route == nullptr) return std::nullopt;
    auto* trainyard = context->Services().TrainyardManager;
    const auto* station = trainyard != nullptr ? trainyard->Station() : nullptr;
    // A route without a trainyard or station gives false, not nullopt, so callers can tell "not
    // arrived" from "no route".
    return station != nullptr && station->IsTrainAtUnloadPoint(route->TrainReference);
}

} // namespace Game::Presentation::UI::Markers::RegionJobProgress
