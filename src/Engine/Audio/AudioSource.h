#pragma once
// A scene component that plays clips. Nothing is heard: the source keeps what it plays and for
// how long, on the game clock. A non-looping clip plays until its length has passed in game time
// since Play; a looping one until Stop. PlayOneShot overlaps the current clip without replacing it
// and counts as playing until its own length has passed. Stop ends the clip and every one-shot.
// Mute silences without stopping. Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Component.h"

namespace Engine {

enum class AudioRolloffMode : int { Logarithmic = 0, Linear = 1, Custom = 2 };

// How a source is placed in space, kept as set: nothing is mixed.
struct AudioSourceSpatialSettings {
    bool PlayOnAwake = true;
    float Pitch = 1.0F;
    float PanStereo = 0.0F;
    bool Spatialize = false;
    // 0 flat, 1 fully positional.
    float SpatialBlend = 0.0F;
    float ReverbZoneMix = 1.0F;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float Spread = 0.0F;
    float MinDistance = 1.0F;
    float MaxDistance = 500.0F;
    float DopplerLevel = 1.0F;
};

// The clips a source played, counted from its first: every clip counts, the last Kept stay readable
// (a source plays for the whole session, so the record must not grow with it). Reading a clip that
// was never played or is no longer kept throws ArgumentOutOfRangeException.
class AudioClipHistory {
public:
    static constexpr std::size_t Kept = 64;

    // Every clip recorded so far, the ones no longer kept included.
    std::size_t size() const noexcept { return _count; }
    bool empty() const noexcept { return _count == 0; }
    // The index-th clip recorded (0 = the first).
    const AudioClipPtr& operator[](std::size_t index) const;
    const AudioClipPtr& back() const { return (*this)[_count - 1]; }

    void Add(AudioClipPtr clip) {
        _slots[_count % Kept] = std::move(clip);
        ++_count;
    }

private:
    std::array<AudioClipPtr, Kept> _slots;
    std::size_t _count = 0;
};

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const AudioClipPtr& Clip() const noexcept { return _clip; }
    // Changing the clip of a playing source stops it, as assigning a new clip does on a device.
    void SetClip(AudioClipPtr clip);
    bool Loop() const noexcept { return _loop; }
    void SetLoop(bool loop) noexcept { _loop = loop; }
    bool Mute() const noexcept { return _mute; }
    void SetMute(bool mute) noexcept { _mute = mute; }
    float Volume() const noexcept { return _volume; }
    void SetVolume(float volume) noexcept { _volume = volume < 0.0F ? 0.0F : (volume > 1.0F ? 1.0F : volume); }
    AudioSourceSpatialSettings& Spatial() noexcept { return _spatial; }
    const AudioSourceSpatialSettings& Spatial() const noexcept { return _spatial; }
    const AudioMixerGroupPtr& OutputAudioMixerGroup() const noexcept { return _output; }
    void SetOutputAudioMixerGroup(AudioMixerGroupPtr group) { _output = std::move(group); }

    // Starts the clip from its beginning (again, when it was playing); nothing without a clip.
    void Play();
    // Plays clip once over whatever plays; nothing for a null clip.
    void PlayOneShot(const AudioClipPtr& clip);
    void Stop();
    // The clip or a one-shot is still running on the game clock.
    bool IsPlaying() const;

    // Records for tests: every Play that started a clip, every one-shot, in order.
    const AudioClipHistory& PlayedClips() const noexcept { return _played; }
    const AudioClipHistory& OneShotClips() const noexcept { return _oneShots; }

private:
    struct Running {
        AudioClipPtr Clip;
        float EndsAt;
    };

    AudioClipPtr _clip;
    AudioMixerGroupPtr _output;
    AudioSourceSpatialSettings _spatial;
    float _volume = 1.0F;
    bool _loop = false;
    bool _mute = false;
    bool _playing = false;
    float _startedAt = 0.0F;
    std::vector<Running> _running;
    AudioClipHistory _played;
    AudioClipHistory _oneShots;
};

} // namespace Engine
