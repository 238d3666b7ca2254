/*
 * Plays clips on the component's own source and drives the mixer volume from two flags, sound on
 * and advertisement mute. Both setters store their flag and go through UpdateMixerVolume, which
 * works the volume out afresh, so the order of the calls does not matter. Awake has to read the
 * authored volume before the first update overwrites it in the mixer.
 */
#include "Scripts/Game/Presentation/Managers/SoundManagerBehaviour.h"

#include "Scripts/Game/Presentation/Managers/SoundManager.h"

namespace Game::Presentation {

void SoundManagerBehaviour::Awake() {
    if (_mixerGroup == nullptr) return;
    if (Engine::AudioMixerPtr mixer = _mixerGroup->Mixer()) mixer->GetFloat(VolumePropertyName, _defaultVolumeValue);
}

// Registers after Awake, so the setting the manager pushes back is applied with the authored
// volume already read.
void SoundManagerBehaviour::Start() {
    if (_manager != nullptr) _manager->Register(this);
}

void SoundManagerBehaviour::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) UpdateMixerVolume();
}

void SoundManagerBehaviour::OnApplicationPause(bool paused) {
    if (!paused) UpdateMixerVolume();
}

void SoundManagerBehaviour::SetSoundsActive(bool value) {
    _isSoundActive = value;
    UpdateMixerVolume();
}

void SoundManagerBehaviour::SetAdOverlayMute(bool value) {
    _videoRewardMute = value;
    UpdateMixerVolume();
}

void SoundManagerBehaviour::RegisterAudioSource(Engine::AudioSource* audioSource) const {
    if (audioSource != nullptr) audioSource->SetOutputAudioMixerGroup(_mixerGroup);
}

void SoundManagerBehaviour::PlayAudioClip(const Engine::AudioClipPtr& clip) {
    Engine::AudioSource* source = _audioSource.Get();
    if (!_isSoundActive || source == nullptr || clip == nullptr) return;
    if (source->IsPlaying()) {
        // A busy source gets the clip layered over the running one, which keeps its place as the
        // source's clip.
        source->PlayOneShot(clip);
        return;
    }
    source->SetClip(clip);
    source->Play();
}

void SoundManagerBehaviour::UpdateMixerVolume() {
    if (_mixerGroup == nullptr) return;
    Engine::AudioMixerPtr mixer = _mixerGroup->Mixer();
    if (mixer == nullptr) return;
    // With an authored volume of -5, sounds on and no advertisement give -5; either flag against
    // it gives -80.
    mixer->SetFloat(VolumePropertyName, _isSoundActive && !_videoRewardMute ? _defaultVolumeValue : MuteVolumeValue);
}

} // namespace Game::Presentation
