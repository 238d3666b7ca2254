#pragma once
// The step table of the kit's number animations: one step every DEFAULT_ITERATION_TIME seconds,
// each step a segment whose size grows with the amount animated.
namespace Quarrowe::Common::UxLibrary {

class AnimCommonData {
public:
    AnimCommonData() = delete;

    static constexpr float DEFAULT_ITERATION_TIME = 0.02F;

    // 1 up to 20 (zero and negative amounts too), then 5, 10, 50, 100, ... up to 500,000 above
    // 2,000,000.
    static int GetCountSegments(int amount) noexcept;
    // (d / GetCountSegments(d)) steps of DEFAULT_ITERATION_TIME, with d = |to - from|, taken ten
    // times when below 10. It cycles between 0.08 s and 0.4 s rather than growing with d.
    static float GetProgressAnimTime(int fromValue, int toValue) noexcept;
};

} // namespace Quarrowe::Common::UxLibrary
