/*
 * Keeps a list of named clip states and advances the one that plays. The playing state is an index
 * into that list, or -1 for none; states are never removed, so an index stays good once set. Each
 * update moves the state's time, stops it at the clip's end, and then sends the events passed on
 * the way to the receivers among the owner's components.
 */
#include "Engine/ClipPlayer.h"

#include <algorithm>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Engine {

void ClipPlayer::AddClip(const AnimationClipPtr& clip, const std::string& name) {
    for (auto& state : _states) {
        if (state.name == name) {
            // The state keeps its place and speed, so if it is playing it goes on with the new
            // clip from 0.
            state.clip = clip;
            state.time = 0.0F;
            return;
        }
    }
    _states.push_back(State{name, clip, 0.0F});
}

const ClipPlayer::State* ClipPlayer::GetState(const std::string& name) const {
    for (const auto& state : _states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

bool ClipPlayer::Play(const std::string& name) {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name != name) continue;
        // Unlike the overload without a name, this one rewinds, even when the state is already
        // playing.
        _states[i].time = 0.0F;
        _playing = static_cast<int>(i);
        return true;
    }
    return false;
}

bool ClipPlayer::Play() {
    if (!_playAutomatically || _clip == nullptr) return false;
    for (std::size_t i = 0; i < _states.size(); ++i) {
        // Matched by clip, not by name, so a clip added under another name reuses that state.
        if (_states[i].clip != _clip) continue;
        _playing = static_cast<int>(i);
        return true;
    }
    _states.push_back(State{_clip->Name(), _clip, 0.0F});
    _playing = static_cast<int>(_states.size()) - 1;
    return true;
}

bool ClipPlayer::SetStateTime(const std::string& name, float seconds) {
    for (auto& state : _states) {
        if (state.name != name) continue;
        // Events skipped by the jump do not fire: the next update looks only from this time
        // onwards.
        state.time = seconds;
        return true;
    }
    return false;
}

bool ClipPlayer::SetStateSpeed(const std::string& name, float speed) {
    for (auto& state : _states) {
        if (state.name != name) continue;
        state.speed = speed;
        return true;
    }
    return false;
}

void ClipPlayer::Stop() {
    _playing = -1;
    for (auto& state : _states) state.time = 0.0F;
}

std::string ClipPlayer::PlayingState() const {
    return _playing >= 0 ? _states[static_cast<std::size_t>(_playing)].name : std::string();
}

void ClipPlayer::Update() {
    if (_playing < 0) return;
    const auto index = static_cast<std::size_t>(_playing);
    const AnimationClipPtr clip = _states[index].clip;
    const float before = _states[index].time;
    // A state without a clip has length 0, so playing forward from 0 it ends on its first update.
    const float length = clip != nullptr ? clip->Length() : 0.0F;
    float after = before + Time::DeltaTime() * _states[index].speed;
    // With length 1.0, time 0.9 and a step of 0.2, the time becomes 1.0 and an event at 1.0 still
    // fires. The state is stopped before the events go out, so a receiver that calls Play is not
    // overruled.
    if (after >= length) {
        after = length;
        _playing = -1;
    }
    _states[index].time = after;
    if (clip == nullptr) return;
    const auto due = [before, after](const AnimationEvent& event) {
        // The start of the window is left out because the previous update covered it: going from
        // 0.5 to 0.6, an event at 0.5 is skipped and one at 0.6 fires. At 0 nothing came before,
        // so an event at 0 fires.
        return !(event.time < before || event.time > after || (event.time == before && before > 0.0F));
    };
    const std::vector<AnimationEvent>& all = clip->Events();
    if (std::none_of(all.begin(), all.end(), due)) return;
    // A receiver may play, stop or destroy: the events are taken first and each call goes through a
    // handle.
    const std::vector<AnimationEvent> events = all;
    const Ref<ClipPlayer> self(this);
    for (const auto& event : events) {
        if (!due(event)) continue;
        // Looked up again for each event, as an earlier receiver may have destroyed the player.
        ClipPlayer* player = self.Get();
        if (player == nullptr) return;
        std::vector<Ref<Component>> components;
        for (Component* component : player->SceneObject()->GetComponents<Component>())
            components.emplace_back(component);
        for (const auto& ref : components) {
            Component* component = ref.Get();
            if (component == nullptr || !component->IsActiveAndEnabled()) continue;
            if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component)) {
                receiver->OnAnimationEvent(event.functionName);
            }
        }
    }
}

} // namespace Engine
