#pragma once
// The timeline player. Playing timelines advance in the Animation phase on scaled delta time, while
// the director is active and enabled. After Play the first evaluation comes in the next Animation
// phase, at time 0; each later one advances the time by the frame's delta. Each evaluation gives
// every track's mixer its inputs' weights (1 for the clips covering the time, else 0) and the
// object bound to the track; then the signals passed since the previous evaluation (time 0
// included on the first) go to the SignalReceiver components on the director's object, in time
// order, each at most once per evaluation.
//
// At the end: Hold keeps the last frame and goes on playing; Loop starts over (signals of the
// wrapped stretch fire in the same evaluation); None evaluates the end, fires its signals, then
// stops (not playing, time 0) unless a signal handler played something else meanwhile.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Timeline/Playable.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "System/Delegate.h"

namespace Engine {

enum class DirectorWrapMode : int { Hold = 0, Loop = 1, None = 2 };
enum class PlayState : int { Paused = 0, Playing = 1 };

class PlayableDirector : public Cloneable<PlayableDirector> {
public:
    PlayableDirector() = default;
    // A copy has the same asset, wrap mode and bindings, and is not playing.
    PlayableDirector(const PlayableDirector& other);
    ~PlayableDirector() override;

    const std::shared_ptr<const TimelineAsset>& PlayableAsset() const noexcept { return _asset; }
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) { _asset = std::move(asset); }

    // Plays the current asset from time 0 (nothing without one); a timeline already playing starts
    // over.
    void Play();
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Stop();
    void Pause() noexcept;
    void Resume() noexcept;
    PlayState State() const noexcept { return _state; }
    bool IsPlaying() const noexcept { return _state == PlayState::Playing; }

    double Time() const noexcept { return _time; }
    double Duration() const noexcept { return _asset ? _asset->Duration() : 0.0; }
    DirectorWrapMode ExtrapolationMode() const noexcept { return _wrapMode; }
    void SetExtrapolationMode(DirectorWrapMode mode) noexcept { _wrapMode = mode; }

    void SetGenericBinding(const TrackAsset* track, Object* object);
    Object* GetGenericBinding(const TrackAsset* track) const;

    std::string TypeName() const override { return "PlayableDirector"; }

protected:
    void OnDestroy() override;

private:
    friend struct DirectorRunner;
    struct TrackRun {
        const TrackAsset* track = nullptr;
        std::unique_ptr<Playable> mixer;
    };
    struct Binding {
        const TrackAsset* track = nullptr;
        Ref<Object> object;
    };

    void BuildGraph();
    void DestroyGraph();
    void Advance(double dt);
    void Evaluate(double time, double dt);
    void FireSignals(double from, double to, bool includeFrom);

    std::shared_ptr<const TimelineAsset> _asset;
    std::vector<TrackRun> _graph;
    std::vector<Binding> _bindings;
    DirectorWrapMode _wrapMode = DirectorWrapMode::Hold;
    PlayState _state = PlayState::Paused;
    double _time = 0.0;
    bool _firstEvaluation = false;
    std::uint64_t _playSerial = 0;
};

// Reactions to timeline signals by name, on the director's object.
class SignalReceiver : public Cloneable<SignalReceiver> {
public:
    using Reaction = System::Delegate<void()>;

    void AddReaction(const std::string& signalName, const Reaction& reaction);
    void RemoveReaction(const std::string& signalName, const Reaction& reaction);
    // Calls the reactions of that name in the order added; one whose target is gone is skipped.
    void Notify(const std::string& signalName);

    std::string TypeName() const override { return "SignalReceiver"; }

private:
    std::vector<std::pair<std::string, Reaction>> _reactions;
};

} // namespace Engine
