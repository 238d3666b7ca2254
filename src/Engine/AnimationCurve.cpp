/*
 * Keeps the keys in time order, which the binary searches in AddKey and EvaluateInside depend on,
 * and evaluates them. Constructors and SetKeys sort what they are given, while AddKey inserts in
 * place. Evaluate settles the empty, single-key, NaN and outside cases, then passes a time within
 * the key range to EvaluateInside for the spline.
 */
#include "Engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Math/Mathf.h"
#include "System/Exception.h"

namespace Engine {

namespace {
void SortByTime(std::vector<Keyframe>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}
void CheckIndex(int index, int length) {
    if (index < 0 || index >= length) {
        throw System::ArgumentOutOfRangeException("Index out of bounds: " + std::to_string(index));
    }
}
} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { SortByTime(_keys); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { SortByTime(_keys); }

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so they yield one key holding valueStart. From (0,
    // 0) to (2, 10) the slope is 5.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0F, slope), Keyframe(timeEnd, valueEnd, slope, 0.0F)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    SortByTime(_keys);
}

const Keyframe& AnimationCurve::Key(int index) const {
    CheckIndex(index, Length());
    return _keys[static_cast<std::size_t>(index)];
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at =
        std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    // lower_bound stops at the first key not earlier than the new one, so a duplicate time shows
    // up here. With keys at 0, 1 and 2, adding 1.5 returns 2 and moves the last key to index 3.
    if (at != _keys.end() && at->time == key.time) return -1;
    at = _keys.insert(at, key);
    return static_cast<int>(at - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index, Length());
    _keys.erase(_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0F;
    const Keyframe& first = _keys.front();
    const Keyframe& last = _keys.back();
    // NaN fails both range tests below and would come out of EvaluateInside as the last key's
    // value.
    if (_keys.size() == 1 || std::isnan(time)) return first.value;
    const float range = last.time - first.time;
    if (time < first.time || time > last.time) {
        const WrapMode mode = time < first.time ? _preWrap : _postWrap;
        // Several keys can share one time, leaving no range to repeat over.
        if (range <= 0.0F) return time < first.time ? first.value : last.value;
        // With keys from 1 to 3, time 3.5 loops to 1.5 and ping-pongs to 2.5; the other modes
        // clamp.
        if (mode == WrapMode::Loop) {
            time = first.time + Mathf::Repeat(time - first.time, range);
        } else if (mode == WrapMode::PingPong) {
            time = first.time + Mathf::PingPong(time - first.time, range);
        } else {
            return time < first.time ? first.value : last.value;
        }
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // The first key whose time is above t; t lies in [previous, that).
    auto upper =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (upper == _keys.end()) return _keys.back().value;
    if (upper == _keys.begin()) return _keys.front().value;
    const Keyframe& k0 = *(upper - 1);
    const Keyframe& k1 = *upper;
    const float dt = k1.time - k0.time;
    if (dt <= 0.0F) return k1.value;
    // Tangents are per second while s runs from 0 to 1, so they are scaled by the segment's
    // length. From 0 to 10 with flat tangents, s = 0.25 gives h01 = 0.15625 and a value of 1.5625.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0F * s3 - 3.0F * s2 + 1.0F;
    const float h10 = s3 - 2.0F * s2 + s;
    const float h01 = -2.0F * s3 + 3.0F * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

} // namespace Engine
