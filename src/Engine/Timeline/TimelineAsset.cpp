/*
 * Builds tracks and signals and works out how long a timeline lasts.
 */
#include "Engine/Timeline/TimelineAsset.h"

#include <algorithm>

namespace Engine {

std::unique_ptr<PlayableBehaviour> TrackAsset::CreateTrackMixer(int inputCount) const {
    (void)inputCount;
    return std::make_unique<PlayableBehaviour>();
}

TimelineClip& TrackAsset::AddClip(double start, double duration, std::shared_ptr<PlayableAsset> asset) {
    TimelineClip clip;
    clip.start = start;
    // Negative and NaN durations become 0, and such a clip covers no time.
    clip.duration = duration > 0.0 ? duration : 0.0;
    clip.asset = std::move(asset);
    _clips.push_back(std::move(clip));
    // The reference is good only until the next AddClip, which may move the vector's storage.
    return _clips.back();
}

double TimelineAsset::Duration() const noexcept {
    // A negative value, the default, means the length is derived from the content.
    if (_duration >= 0.0) return _duration;
    double end = 0.0;
    for (const auto& track : _tracks) {
        for (const TimelineClip& clip : track->Clips()) end = std::max(end, clip.End());
    }
    for (const Signal& signal : _signals) end = std::max(end, signal.time);
    return end;
}

void TimelineAsset::AddSignal(double time, std::string name) {
    Signal signal{time, std::move(name)};
    auto at =
        std::upper_bound(_signals.begin(), _signals.end(), time, [](double t, const Signal& s) { return t < s.time; });
    _signals.insert(at, std::move(signal));
}

} // namespace Engine
