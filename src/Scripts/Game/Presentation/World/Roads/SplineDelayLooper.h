#pragma once
// Replays a spline animation with a pause of Delay seconds (device clock) between its runs.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Spline.h"
#include "System/DateTime.h"

namespace Game::Presentation::World {

class SplineDelayLooper : public Engine::Cloneable<SplineDelayLooper> {
public:
    float Delay = 3.0f;
    // None: the one of the same scene object.
    Engine::Ref<Engine::SplineAnimate> Animation;

    bool IsRestartScheduled() const noexcept { return _timeUpdated; }
    System::DateTime NextLoopStart() const noexcept { return _nextLoopStart; }

    std::string TypeName() const override { return "SplineDelayLooper"; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Animation); }

protected:
    void Update() override;

private:
    bool _playStarted = false;
    bool _timeUpdated = false;
    System::DateTime _nextLoopStart;
};

} // namespace Game::Presentation::World
