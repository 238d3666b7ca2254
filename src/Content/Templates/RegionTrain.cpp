/*
 * Attaches a RegionTrain component to the given root, adding no children or settings.
 */
#include "Content/Templates/RegionTrain.h"

#include "Scripts/Game/Presentation/Region/RegionTrain.h"

namespace Content::Templates {

void BuildRegionTrain(Engine::SceneObject& root) { root.AddComponent<Game::Presentation::Region::RegionTrain>(); }

} // namespace Content::Templates
