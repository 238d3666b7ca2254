#pragma once
// Animates the terrain material's height blend ("_G_height_blend") from startValue to endValue in
// steps of updateInterval seconds of game time; with pingPong each pass ends by reversing, which
// starts the next pass the other way. At most one pass runs.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Routine.h"

namespace Game::Presentation::Utils {

class AnimateTerrainParameters final : public Engine::Cloneable<AnimateTerrainParameters> {
public:
    static constexpr const char* HeightBlendProperty = "_G_height_blend";

    std::shared_ptr<Engine::Material> targetMaterial;
    float animationDuration = 5.0F;
    float startValue = 3.39F;
    float endValue = 10.0F;
    float speedMultiplier = 1.0F;
    bool pingPong = false;
    bool playOnStart = true;
    float updateInterval = 0.1F;
    bool isReversing = false;

    AnimateTerrainParameters() = default;
    // A copy runs no pass.
    AnimateTerrainParameters(const AnimateTerrainParameters& other)
        : Cloneable(other), targetMaterial(other.targetMaterial), animationDuration(other.animationDuration),
          startValue(other.startValue), endValue(other.endValue), speedMultiplier(other.speedMultiplier),
          pingPong(other.pingPong), playOnStart(other.playOnStart), updateInterval(other.updateInterval),
          isReversing(other.isReversing) {}

    void StartAnimation();
    void StopAnimation();
    // Swaps the start and end values for good, then starts a pass.
    void ReverseAnimation();
    bool IsAnimating() const noexcept { return _animationRoutine.IsRunning(); }

    std::string TypeName() const override { return "AnimateTerrainParameters"; }

protected:
    void Start() override;

private:
    Engine::Routine AnimateRoutine();

    Engine::RoutineHandle _animationRoutine;
};

} // namespace Game::Presentation::Utils
