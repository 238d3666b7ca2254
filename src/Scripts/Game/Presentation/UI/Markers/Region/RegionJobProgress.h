#pragma once
// What the region's job markers (the map's task row and the region's location marker) read of a
// job: its material's picture and whether the train of its route stands at its unload point.
#include <optional>

#include "Engine/UI/Image.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Markers::RegionJobProgress {

// The material's preview picture; nothing without the assets or the material's row.
void LoadMaterialSprite(PresentationContext* context, Engine::Image* image,
                        const Game::Model::Identifiers::MaterialId& materialId);
// Whether the route's train stands at the station's unload point; nullopt without a route.
std::optional<bool> TrainOfJobArrived(PresentationContext* context, const Game::Model::Identifiers::JobId& jobId);

} // namespace Game::Presentation::UI::Markers::RegionJobProgress
