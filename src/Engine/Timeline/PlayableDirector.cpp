/*
 * Steps the playing directors once a frame and runs each one's graph of track mixers and clip
 * behaviours. The runner calls Advance, which moves the time, then Evaluate, then FireSignals.
 * Behaviours and signal handlers may call Play or Stop on the director that is running them, so
 * both of those raise _playSerial, and the walks compare it with the value they began with to
 * learn that their graph is out of date.
 */
#include "Engine/Timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Engine {

struct DirectorRunner {
    std::vector<Ref<PlayableDirector>> playing;

    static DirectorRunner& Get() { return Runtime::Get().Timelines(); }

    void Add(PlayableDirector* director) {
        Ref<PlayableDirector> ref(director);
        // A director that is replayed or resumed while still listed must not be added twice, or it
        // would advance twice a frame.
        if (std::find(playing.begin(), playing.end(), ref) == playing.end()) playing.push_back(ref);
    }

    void Step() {
        const double dt = Time::DeltaTime();
        // Directors played from a signal join the list; they are evaluated from the next frame on
        // (their first evaluation is pending, so visiting them now would count them early).
        const std::size_t count = playing.size();
        for (std::size_t i = 0; i < count && i < playing.size(); ++i) {
            PlayableDirector* director = playing[i].Get();
            // A disabled director is skipped but stays listed while it is playing, so it carries
            // on from the same time once enabled again.
            if (director == nullptr || !director->IsPlaying() || !director->IsActiveAndEnabled()) continue;
            director->Advance(dt);
        }
        // Removal waits until the walk is over so that the indexes above stay valid. Paused
        // directors drop out here, and Resume adds them back.
        std::erase_if(playing, [](const Ref<PlayableDirector>& ref) {
            const PlayableDirector* director = ref.Get();
            return director == nullptr || !director->IsPlaying();
        });
    }
};

template <>
RuntimeModule<DirectorRunner> CreateRuntimeModule<DirectorRunner>() {
    return {new DirectorRunner, [](DirectorRunner* runner) { delete runner; }};
}

void StepTimelines(DirectorRunner& timelines) { timelines.Step(); }

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Cloneable<PlayableDirector>(other), _asset(other._asset), _bindings(other._bindings), _wrapMode(other._wrapMode) {
}

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::Play() {
    if (!_asset) return;
    DestroyGraph();
    BuildGraph();
    _time = 0.0;
    _state = PlayState::Playing;
    _firstEvaluation = true;
    // Tells an Evaluate, FireSignals or Advance further up the call stack that its play has been
    // replaced.
    ++_playSerial;
    DirectorRunner::Get().Add(this);
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    _asset = std::move(asset);
    Play();
}

void PlayableDirector::Stop() {
    DestroyGraph();
    _state = PlayState::Paused;
    _time = 0.0;
    _firstEvaluation = false;
    ++_playSerial;
}

void PlayableDirector::Pause() noexcept { _state = PlayState::Paused; }

void PlayableDirector::Resume() noexcept {
    if (_graph.empty() && !_asset) return;
    _state = PlayState::Playing;
    DirectorRunner::Get().Add(this);
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* object) {
    // Rebinding a track overwrites its entry, so there is at most one binding per track.
    for (Binding& binding : _bindings) {
        if (binding.track == track) {
            binding.object = Ref<Object>(object);
            return;
        }
    }
    _bindings.push_back({track, Ref<Object>(object)});
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    for (const Binding& binding : _bindings) {
        if (binding.track == track) return binding.object.Get();
    }
    return nullptr;
}

void PlayableDirector::OnDestroy() { DestroyGraph(); }

void PlayableDirector::BuildGraph() {
    for (const auto& track : _asset->Tracks()) {
        const auto& clips = track->Clips();
        TrackRun run;
        run.track = track.get();
        run.mixer = std::make_unique<Playable>(track->CreateTrackMixer(static_cast<int>(clips.size())));
        for (const TimelineClip& clip : clips) {
            auto behaviour = clip.asset ? clip.asset->CreatePlayable() : nullptr;
            // Keeps input i matched to clip i, which the weights rely on, and gives Evaluate a
            // behaviour it can call without a null check.
            if (!behaviour) behaviour = std::make_unique<PlayableBehaviour>();
            run.mixer->AddInput(std::move(behaviour));
        }
        _graph.push_back(std::move(run));
    }
    // A second pass, so that the mixers of all tracks exist before the first OnGraphStart runs.
    // Clip behaviours get no start call.
    for (TrackRun& run : _graph) {
        if (PlayableBehaviour* mixer = run.mixer->Behaviour()) mixer->OnGraphStart(*run.mixer);
    }
}

void PlayableDirector::DestroyGraph() {
    // The graph leaves the member before the callbacks run: an OnGraphStop that calls Stop or Play
    // then finds it empty, and no mixer is stopped twice.
    auto graph = std::move(_graph);
    _graph.clear();
    for (TrackRun& run : graph) {
        if (PlayableBehaviour* mixer = run.mixer->Behaviour()) mixer->OnGraphStop(*run.mixer);
    }
}

void PlayableDirector::Advance(double dt) {
    const std::uint64_t serial = _playSerial;
    // The first step ignores dt and shows the starting time itself. The inclusive range lets
    // signals at time 0 fire.
    if (_firstEvaluation) {
        _firstEvaluation = false;
        Evaluate(_time, 0.0);
        FireSignals(0.0, _time, true);
        return;
    }
    const double duration = Duration();
    const double previous = _time;
    double next = previous + (std::isfinite(dt) && dt > 0.0 ? dt : 0.0);
    if (next < duration) {
        _time = next;
        Evaluate(_time, dt);
        FireSignals(previous, _time, false);
        return;
    }
    switch (_wrapMode) {
    // Once held, previous equals duration, so the signal range is empty and signals at the end do
    // not fire again each frame.
    case DirectorWrapMode::Hold:
        _time = duration;
        Evaluate(_time, dt);
        FireSignals(previous, _time, false);
        return;
    case DirectorWrapMode::Loop:
        // With duration 2, previous 1.9 and dt 0.3, next is 2.2 and the time wraps to 0.2; signals
        // in (1.9, 2] fire first, then those in [0, 0.2]. The test for 0 avoids fmod by zero,
        // which gives NaN.
        _time = duration > 0.0 ? std::fmod(next, duration) : 0.0;
        Evaluate(_time, dt);
        FireSignals(previous, duration, false);
        // A handler in the first stretch may have played or stopped the director, and then the
        // second stretch no longer applies.
        if (serial == _playSerial) FireSignals(0.0, _time, true);
        return;
    case DirectorWrapMode::None:
        _time = duration;
        Evaluate(_time, dt);
        FireSignals(previous, duration, false);
        if (serial == _playSerial) Stop();
        return;
    }
}

void PlayableDirector::Evaluate(double time, double dt) {
    const FrameData info{time, dt};
    // A behaviour may play or stop this director: the graph walked here stays alive until the walk
    // ends, and is dropped after it when it was replaced.
    auto graph = std::move(_graph);
    _graph.clear();
    const std::uint64_t serial = _playSerial;
    // Per track the order is weights, then the covering clips' behaviours, then the mixer, so the
    // mixer sees this frame's weights and runs after its inputs.
    for (TrackRun& run : graph) {
        const auto& clips = run.track->Clips();
        for (std::size_t i = 0; i < clips.size(); ++i) {
            run.mixer->SetInputWeight(static_cast<int>(i), clips[i].Covers(time) ? 1.0F : 0.0F);
        }
        Object* bound = GetGenericBinding(run.track);
        for (int i = 0; i < run.mixer->InputCount(); ++i) {
            if (run.mixer->GetInputWeight(i) > 0.0F) {
                run.mixer->GetInputBehaviour<PlayableBehaviour>(i)->ProcessFrame(*run.mixer, info, bound);
            }
        }
        if (PlayableBehaviour* mixer = run.mixer->Behaviour()) mixer->ProcessFrame(*run.mixer, info, bound);
        if (serial != _playSerial) break;
    }
    // Nothing was replaced, so the graph goes back for the next frame.
    if (serial == _playSerial) {
        _graph = std::move(graph);
        return;
    }
    // Play or Stop found _graph empty during the walk and could not notify these mixers, so they
    // get their OnGraphStop here.
    for (TrackRun& run : graph) {
        if (PlayableBehaviour* mixer = run.mixer->Behaviour()) mixer->OnGraphStop(*run.mixer);
    }
}

void PlayableDirector::FireSignals(double from, double to, bool includeFrom) {
    if (!_asset || SceneObject() == nullptr) return;
    // Handlers may play another asset on this director: keep this one alive for the walk.
    const std::shared_ptr<const TimelineAsset> asset = _asset;
    const std::uint64_t serial = _playSerial;
    for (const TimelineAsset::Signal& signal : asset->Signals()) {
        // The start is normally exclusive and the end inclusive, so neighbouring steps do not
        // share a signal: one at 1.5 fires in the step from 1 to 1.5, not in the one from 1.5 to
        // 2.
        const bool passed = (includeFrom ? signal.time >= from : signal.time > from) && signal.time <= to;
        if (!passed) continue;
        for (SignalReceiver* receiver : SceneObject()->GetComponents<SignalReceiver>()) receiver->Notify(signal.name);
        if (serial != _playSerial) return;
    }
}

void SignalReceiver::AddReaction(const std::string& signalName, const Reaction& reaction) {
    _reactions.emplace_back(signalName, reaction);
}

void SignalReceiver::RemoveReaction(const std::string& signalName, const Reaction& reaction) {
    // Searches from the back, so of several equal reactions the one added last goes.
    // std::next(it).base() is the forward iterator to the element that it refers to.
    for (auto it = _reactions.rbegin(); it != _reactions.rend(); ++it) {
        if (it->first == signalName && it->second == reaction) {
            _reactions.erase(std::next(it).base());
            return;
        }
    }
}

void SignalReceiver::Notify(const std::string& signalName) {
    // Walks a copy, since a reaction may add or remove reactions. Such changes take effect from
    // the next Notify.
    const auto reactions = _reactions;
    for (const auto& [name, reaction] : reactions) {
        if (name != signalName || reaction.TargetIsGone()) continue;
        reaction();
    }
}

} // namespace Engine
