#pragma once
// Value types of a particle system's modules. Nothing simulates them: they hold what the game sets
// so that scaling and tuning can be observed.
#include <memory>
#include <utility>

#include "Engine/AnimationCurve.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Mesh;

// Which transform scale a system follows: its whole hierarchy, its own local scale, or the shape
// only.
enum class ParticleSystemScalingMode : int { Hierarchy = 0, Local = 1, Shape = 2 };

// How a min-max value is given; the numbers are the engine's.
enum class ParticleSystemCurveMode : int { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

// A value given as a constant, a range of two constants, a curve or a range between two curves,
// the curves scaled by a multiplier. A constant sets both ends of the range and the multiplier.
struct MinMaxCurve {
    MinMaxCurve() = default;
    explicit MinMaxCurve(float constant) noexcept
        : curveMultiplier(constant), constantMin(constant), constantMax(constant) {}
    static MinMaxCurve TwoConstants(float min, float max) {
        MinMaxCurve value;
        value.mode = ParticleSystemCurveMode::TwoConstants;
        value.constantMin = min;
        value.constantMax = max;
        return value;
    }
    static MinMaxCurve FromCurve(float multiplier, AnimationCurve curve) {
        MinMaxCurve value;
        value.mode = ParticleSystemCurveMode::Curve;
        value.curveMultiplier = multiplier;
        value.curveMax = std::move(curve);
        return value;
    }
    static MinMaxCurve FromCurves(float multiplier, AnimationCurve min, AnimationCurve max) {
        MinMaxCurve value;
        value.mode = ParticleSystemCurveMode::TwoCurves;
        value.curveMultiplier = multiplier;
        value.curveMin = std::move(min);
        value.curveMax = std::move(max);
        return value;
    }

    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float curveMultiplier = 1.0F;
    float constantMin = 0.0F;
    float constantMax = 0.0F;
    // The curve of the Curve mode is curveMax.
    AnimationCurve curveMin;
    AnimationCurve curveMax;
};

// Velocity added to each particle over its lifetime, per axis.
struct ParticleVelocityOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve x{0.0F};
    MinMaxCurve y{0.0F};
    MinMaxCurve z{0.0F};
};

struct ParticleEmissionRates {
    MinMaxCurve rateOverTime{10.0F};
    MinMaxCurve rateOverDistance{0.0F};
};

// Where particles start: a box of the shape's scale, or the surface of a mesh.
enum class ParticleSystemShapeType : int { Box = 5, Mesh = 6 };
// Which part of a mesh emits.
enum class ParticleSystemMeshShapeType : int { Vertex = 0, Edge = 1, Triangle = 2 };

struct ParticleShapeModule {
    bool enabled = true;
    Vector3 scale{1.0F, 1.0F, 1.0F};
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Box;
    ParticleSystemMeshShapeType meshShapeType = ParticleSystemMeshShapeType::Vertex;
    std::shared_ptr<Mesh> mesh;
};

struct ParticleBurst {
    float time = 0.0F;
    short minCount = 0;
    short maxCount = 0;
    int cycleCount = 1;
    float repeatInterval = 0.01F;
    float probability = 1.0F;
};

} // namespace Engine
