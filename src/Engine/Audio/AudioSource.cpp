#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Time.h"
#include "System/Exception.h"

namespace Engine {

const AudioClipPtr& AudioClipHistory::operator[](std::size_t index) const {
    if (index >= _count || _count - index > Kept)
        throw System::ArgumentOutOfRangeException("The clip at this index was never played or is no longer kept.");
    return _slots[index % Kept];
}

// A copy takes the settings, not the playback of the source it was copied from.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other), _clip(other._clip), _output(other._output), _spatial(other._spatial),
      _volume(other._volume), _loop(other._loop), _mute(other._mute) {}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == _clip) return;
    _playing = false;
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (_clip == nullptr) return;
    _playing = true;
    _startedAt = Time::GameTime();
    _played.Add(_clip);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip) {
    if (clip == nullptr) return;
    const float now = Time::GameTime();
    std::erase_if(_running, [now](const Running& running) { return running.EndsAt <= now; });
    _running.push_back({clip, now + clip->Length()});
    _oneShots.Add(clip);
}

void AudioSource::Stop() {
    _playing = false;
    _running.clear();
}

bool AudioSource::IsPlaying() const {
    const float now = Time::GameTime();
    if (_playing && _clip != nullptr && (_loop || now - _startedAt < _clip->Length())) return true;
    return std::any_of(_running.begin(), _running.end(),
                       [now](const Running& running) { return now < running.EndsAt; });
}

} // namespace Engine
