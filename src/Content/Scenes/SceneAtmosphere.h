#pragma once
// The world's atmosphere and ambient life: fog, the turning sky, drifting cloud shadows, the
// terrain's height blend, colour grading, billboard trees, a rusty wagon, a windmill, a waving
// flag, a worker walking the crate yard, the hint hand and the effects switcher with its smoke-free
// depot shed; and the event region's rocking boats and lighthouse.
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Transform.h"

namespace Content::Scenes {

inline constexpr const char* WorldAtmosphereName = "WorldAtmosphere";
inline constexpr const char* RegionAmbienceName = "RegionAmbience";
inline constexpr const char* TrainyardAmbienceName = "TrainyardAmbience";
inline constexpr const char* EffectsSwitcherName = "EffectsSwitcher";
// The locomotive depot's shed (its slot in the buildings row) where smoke is switched off.
inline constexpr Engine::Vector3 DepotShedSmokeAreaPosition{-36.0F, 0.0F, 30.0F};
inline constexpr const char* YardWorkerKey = "Assets/Prefabs/World/YardWorker";
// The colour lookups by scene.
inline constexpr const char* TrainyardLutName = "LUT_Trainyard";
inline constexpr const char* RegionLutName = "LUT_Region";

// The sky material, the lookup pass's material ("m_SimpleLUT") and the yard worker's template.
void RegisterSceneAtmosphere();
// Needs the world's main camera: the colour grading and the billboards take it when created. The
// sky, the grading, the hint hand and the effects switcher serve every world screen; the ground
// and the ambient life of the trainyard go under the trainyard's world.
void AddWorldAtmosphere(Engine::Transform& trainyard);
void AddRegionAmbience(Engine::Transform* region);

} // namespace Content::Scenes
