#pragma once
#include "Engine/Scene.h"

namespace Content::Scenes {

// The start scene: the loading bar (a slider on a canvas) and the consent screen's background,
// hidden until the consent dialog shows.
void BuildStartScene(Engine::Scene scene);

} // namespace Content::Scenes
