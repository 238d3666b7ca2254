#pragma once
// The simple clip player: clips added as named states, one of them playing at a time. The playing
// state advances by the scaled frame time in the player's own update; an event of its clip fires
// when the state's time reaches the event's time, and a state stops at the end of its clip. A
// sample applies the current state's pose at once, which here only counts the samples.
#include <string>
#include <vector>

#include "Engine/AnimationClip.h"
#include "Engine/Component.h"

namespace Engine {

enum class AnimationCullingType : int { AlwaysAnimate = 0, BasedOnRenderers = 1 };

class ClipPlayer : public Cloneable<ClipPlayer> {
public:
    struct State {
        std::string name;
        AnimationClipPtr clip;
        float time = 0.0F;
        float speed = 1.0F;
    };

    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer&) = default;

    // Adds the clip as a state of that name; a state of the same name gets the new clip.
    void AddClip(const AnimationClipPtr& clip, const std::string& name);
    // The state of that name, or nullptr.
    const State* GetState(const std::string& name) const;
    int StateCount() const noexcept { return static_cast<int>(_states.size()); }

    // Starts the named state from its beginning; false (and nothing changes) for an unknown name.
    bool Play(const std::string& name);
    // Plays the state of the default clip (made for it under the clip's name when there is none)
    // from the time it holds, only while PlayAutomatically is set; false when nothing starts.
    bool Play();
    // The named state's time in seconds and its speed factor; false for an unknown name.
    bool SetStateTime(const std::string& name, float seconds);
    bool SetStateSpeed(const std::string& name, float speed);
    // Stops every state; no event fires.
    void Stop();
    bool IsPlaying() const noexcept { return _playing >= 0; }
    // The name of the playing state, empty when none plays.
    std::string PlayingState() const;

    const AnimationClipPtr& Clip() const noexcept { return _clip; }
    void SetClip(AnimationClipPtr clip) { _clip = std::move(clip); }
    bool PlayAutomatically() const noexcept { return _playAutomatically; }
    void SetPlayAutomatically(bool value) noexcept { _playAutomatically = value; }
    AnimationCullingType CullingType() const noexcept { return _cullingType; }
    void SetCullingType(AnimationCullingType value) noexcept { _cullingType = value; }

    void Sample() { ++_sampleCount; }
    int SampleCount() const noexcept { return _sampleCount; }
    // Poses the object at a time of a clip (recorded: the time of the latest such pose).
    void SampleClip(const AnimationClipPtr& clip, float seconds) {
        ++_sampleCount;
        _lastSampledClip = clip;
        _lastSampledTime = seconds;
    }
    float LastSampledTime() const noexcept { return _lastSampledTime; }

    std::string TypeName() const override { return "Animation"; }

protected:
    void Update() override;

private:
    std::vector<State> _states;
    int _playing = -1;
    AnimationClipPtr _clip;
    bool _playAutomatically = true;
    AnimationCullingType _cullingType = AnimationCullingType::BasedOnRenderers;
    int _sampleCount = 0;
    AnimationClipPtr _lastSampledClip;
    float _lastSampledTime = 0.0F;
};

} // namespace Engine
