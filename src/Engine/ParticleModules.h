#pragma once
// Value types of a particle system's modules. Nothing simulates them: they hold what the game sets
// so that scaling and tuning can be observed.
#include "Engine/Math/Vector3.h"

namespace Engine {

// Which transform scale a system follows: its whole hierarchy, its own local scale, or the shape
// only.
enum class ParticleSystemScalingMode : int { Hierarchy = 0, Local = 1, Shape = 2 };

// A value given as a constant, a range of two constants or a curve scaled by a multiplier. A
// constant sets both ends of the range and the multiplier.
struct MinMaxCurve {
    MinMaxCurve() = default;
    explicit MinMaxCurve(float constant) noexcept
        : curveMultiplier(constant), constantMin(constant), constantMax(constant) {}

    float curveMultiplier = 1.0F;
    float constantMin = 0.0F;
    float constantMax = 0.0F;
};

struct ParticleShapeModule {
    bool enabled = true;
    Vector3 scale{1.0F, 1.0F, 1.0F};
};

struct ParticleBurst {
    float time = 0.0F;
    short minCount = 0;
    short maxCount = 0;
};

} // namespace Engine
