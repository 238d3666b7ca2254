#pragma once
// The performance overlay's frame-rate monitor: a component that measures the frame rate from the
// frames' unscaled delta times. Its running average is the number of frames of the last second
// (the newest frames whose deltas add up to at least 1 s, or every frame so far) divided by their
// total time; 0 before the first measured frame. Frames of 16 ms give 62.5.
#include <cstddef>
#include <string>
#include <vector>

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
    double Oldest() const noexcept { return _ring[_head]; }
    void Grow();

    // The measured frames, oldest first, as a ring that only grows: once it holds a second's worth
    // of frames, measuring allocates nothing.
    std::vector<double> _ring;
    std::size_t _head = 0;
    std::size_t _count = 0;
    double _total = 0.0;
    float _averageFps = 0.0F;
};

} // namespace Platform
