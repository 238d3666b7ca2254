#pragma once
// How a change of a building's mesh variant is animated: the parts rise and sink all at once or as
// a wave along a direction, with their delays, durations, easings, travel and optional dust. A
// record made in code has the defaults below; scenes and assets author the rest.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"

namespace Game::Presentation::World {

enum class MeshSwitchAnimType : int { Instant = 0, Wave = 1 };

// How a part's wave delay follows from its place along the wave.
enum class MeshSwitchWaveAnimDurationType : int { Speed = 0, Time = 1, SpeedIfFaster = 2 };

struct MeshSwitchAnimParameters {
    MeshSwitchAnimType AnimType = MeshSwitchAnimType::Instant;
    // A timed dust cloud for each moving part.
    bool SpawnDustEffect = false;
    float ShowStartDelay = 0.0F;
    float ShowTime = 1.0F;
    Engine::Ease ShowEasing = Engine::Ease::OutCubic;
    float HideStartDelay = 0.4F;
    float HideTime = 2.0F;
    Engine::Ease HideEasing = Engine::Ease::InCubic;
    // From a part's resting position to its hidden one along the world up axis (negative: below).
    float YOffset = -15.0F;
    Engine::Vector3 WaveDirection{0.0F, 0.0F, 1.0F};
    MeshSwitchWaveAnimDurationType WaveDurationType = MeshSwitchWaveAnimDurationType::Speed;
    // World units per second.
    float WaveSpeed = 50.0F;
    // Seconds from the first part of a wave to its last.
    float WaveDuration = 1.5F;
};

// The data asset that carries one record.
struct MeshSwitchAnimConfig {
    MeshSwitchAnimParameters AnimationData;
};

// The scene component that carries one record.
class MeshSwitchAnimData final : public Engine::Cloneable<MeshSwitchAnimData> {
public:
    MeshSwitchAnimParameters MeshSwitchAnimation;
    std::string TypeName() const override { return "MeshSwitchAnimData"; }
};

} // namespace Game::Presentation::World
