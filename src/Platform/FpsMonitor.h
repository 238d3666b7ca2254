#pragma once
// The performance overlay's frame-rate monitor: a component that measures the frame rate from the
// frames' unscaled delta times. Its running average is the number of frames of the last second
// (the newest frames whose deltas add up to at least 1 s, or every frame so far) divided by their
// total time; 0 before the first measured frame. Frames of 16 ms give 62.5.
#include <deque>
#include <string>

#include "Engine/Component.h"

namespace Platform {

class FpsMonitor final : public Engine::Cloneable<FpsMonitor, Engine::Behaviour> {
public:
    static constexpr double Window = 1.0;

    float AverageFps() const noexcept { return _averageFps; }
    // One frame of dt seconds (what Update feeds from the frame's unscaled delta); a frame of 0 s
    // or less is not measured.
    void AddFrame(double dt);

    std::string TypeName() const override { return "FpsMonitor"; }

protected:
    void Update() override;

private:
    std::deque<double> _frames;
    double _total = 0.0;
    float _averageFps = 0.0F;
};

} // namespace Platform
