#pragma once
#include "Engine/SceneObject.h"

namespace Content::Templates {

// The template of one decorative region train, held by the train builder's scene behaviour.
inline constexpr const char* RegionTrainKey = "Assets/Prefabs/RegionTrain";

void BuildRegionTrain(Engine::SceneObject& root);

} // namespace Content::Templates
