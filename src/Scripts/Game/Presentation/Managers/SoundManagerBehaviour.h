#pragma once
// The sound manager's scene component: the effects group of the mixer and the component's own
// audio source. It keeps the mixer's "SoundFXVolume" at its authored value while sounds are on and
// no advertisement covers the game, and at -80 dB otherwise.
#include "Engine/Audio/AudioSource.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Game::Presentation {

class SoundManager;

class SoundManagerBehaviour : public Engine::Cloneable<SoundManagerBehaviour> {
public:
    static constexpr const char* VolumePropertyName = "SoundFXVolume";
    static constexpr float DefaultVolumeValue = 0.0F;
    static constexpr float MuteVolumeValue = -80.0F;

    // Scene set-up.
    void SetManager(SoundManager* manager) noexcept { _manager = manager; }
    void SetMixerGroup(Engine::AudioMixerGroupPtr group) { _mixerGroup = std::move(group); }
    void SetAudioSource(Engine::AudioSource* source) { _audioSource = Engine::Ref<Engine::AudioSource>(source); }
    Engine::AudioSource* AudioSource() const { return _audioSource.Get(); }

    void SetSoundsActive(bool value);
    void SetAdOverlayMute(bool value);
    bool IsSoundActive() const noexcept { return _isSoundActive; }
    void RegisterAudioSource(Engine::AudioSource* audioSource) const;
    void PlayAudioClip(const Engine::AudioClipPtr& clip);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_audioSource); }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void UpdateMixerVolume();

    SoundManager* _manager = nullptr;
    Engine::AudioMixerGroupPtr _mixerGroup;
    Engine::Ref<Engine::AudioSource> _audioSource;
    bool _isSoundActive = false;
    bool _videoRewardMute = false;
    float _defaultVolumeValue = DefaultVolumeValue;
};

} // namespace Game::Presentation
