#pragma once
// A clip player that replays its object's default clip ("Default" state) after StartDelayTime, once
// or every LoopAfterTime seconds while Loop is set. It restarts on every enable and returns to its
// first pose on every disable.
#include <string>

#include "Engine/ClipPlayer.h"
#include "Engine/Routine.h"

namespace Game::Presentation::World {

class RegionAnimationHandler final : public Engine::Cloneable<RegionAnimationHandler, Engine::ClipPlayer> {
public:
    static constexpr const char* kDefaultStateName = "Default";

    float AnimationSpeed = 1.0F;
    float StartDelayTime = 1.0F;
    float FirstStartTime = 0.0F;
    bool Loop = false;
    float LoopAfterTime = 5.0F;

    void StartAnimation();
    void StopAnimation();
    void InitAnimation();
    void ResetAnimation();

    std::string TypeName() const override { return "RegionAnimationHandler"; }

protected:
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }

private:
    Engine::Routine PlayAnimationRoutine();
};

} // namespace Game::Presentation::World
