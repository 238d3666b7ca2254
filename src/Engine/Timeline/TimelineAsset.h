#pragma once
// Timelines written in code: tracks of clips on a time line, with signals at points in time.
// A track makes one mixer per play with one input per clip (in clip order); each clip's asset
// makes the behaviour of its input. Assets are shared, immutable once played.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Timeline/Playable.h"

namespace Engine {

// What a clip plays: it makes the clip's behaviour for each play.
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable() const = 0;
};

struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    std::shared_ptr<PlayableAsset> asset;
    std::string displayName;

    double End() const noexcept { return start + duration; }
    // The clip covers [start, end).
    bool Covers(double time) const noexcept { return time >= start && time < End(); }
};

class TrackAsset {
public:
    virtual ~TrackAsset() = default;
    // The track's mixer; the default one does nothing with its inputs.
    virtual std::unique_ptr<PlayableBehaviour> CreateTrackMixer(int inputCount) const;

    const std::string& Name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::vector<TimelineClip>& Clips() const noexcept { return _clips; }
    TimelineClip& AddClip(double start, double duration, std::shared_ptr<PlayableAsset> asset);

private:
    std::string _name;
    std::vector<TimelineClip> _clips;
};

class TimelineAsset {
public:
    struct Signal {
        double time = 0.0;
        std::string name;
    };

    explicit TimelineAsset(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const noexcept { return _name; }
    // The set duration, or the end of the last clip or signal when none was set.
    double Duration() const noexcept;
    void SetDuration(double seconds) noexcept { _duration = seconds; }

    const std::vector<std::shared_ptr<TrackAsset>>& Tracks() const noexcept { return _tracks; }
    template <class T, class... Args>
    std::shared_ptr<T> AddTrack(Args&&... args) {
        auto track = std::make_shared<T>(std::forward<Args>(args)...);
        _tracks.push_back(track);
        return track;
    }
    const std::vector<Signal>& Signals() const noexcept { return _signals; }
    void AddSignal(double time, std::string name);

private:
    std::string _name;
    double _duration = -1.0;
    std::vector<std::shared_ptr<TrackAsset>> _tracks;
    std::vector<Signal> _signals;
};

} // namespace Engine
