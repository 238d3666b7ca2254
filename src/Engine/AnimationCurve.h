#pragma once
// Keyframed curves evaluated as the engine does: a cubic Hermite spline between neighbouring keys,
// using the left key's out tangent and the right key's in tangent (slopes in value per second).
// An infinite tangent on either side of a segment holds the left key's value (a step). Outside
// the keys the pre- and post-wrap modes apply; a curve without keys evaluates to 0 and a curve
// with one key to that key's value.
#include <initializer_list>
#include <vector>

namespace Engine {

enum class WrapMode : int {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

struct Keyframe {
    float time = 0.0F;
    float value = 0.0F;
    float inTangent = 0.0F;
    float outTangent = 0.0F;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are kept sorted by time (a stable sort: equal times keep their order).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Straight line: both keys carry the slope as their tangents.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const noexcept { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const noexcept { return static_cast<int>(_keys.size()); }
    // ArgumentOutOfRangeException outside 0..Length-1.
    const Keyframe& Key(int index) const;
    // Inserts in time order and returns the key's index; -1 (nothing added) when a key already
    // has that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // ArgumentOutOfRangeException outside 0..Length-1.
    void RemoveKey(int index);

    WrapMode PreWrapMode() const noexcept { return _preWrap; }
    void SetPreWrapMode(WrapMode mode) noexcept { _preWrap = mode; }
    WrapMode PostWrapMode() const noexcept { return _postWrap; }
    void SetPostWrapMode(WrapMode mode) noexcept { _postWrap = mode; }

private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrap = WrapMode::Clamp;
    WrapMode _postWrap = WrapMode::Clamp;
};

} // namespace Engine
