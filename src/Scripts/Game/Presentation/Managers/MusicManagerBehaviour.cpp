/*
 * Plays the music tracks one after another in shuffled orders and sets the mixer volume from three
 * flags. Start fills the track table and the first order; after that LateUpdate calls PlayNext
 * whenever music is active and the source is silent. PlayNext takes the next index from the queue
 * and either plays a cached clip or starts a load that ends in OnTrackLoaded. Only one load runs
 * at a time, guarded by _clipLoading, and failed tracks wait before they are tried again.
 */
#include "Scripts/Game/Presentation/Managers/MusicManagerBehaviour.h"

#include <algorithm>
#include <numeric>

#include "Engine/Input/Input.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Utils/ListExtensions.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/MusicManager.h"

namespace Game::Presentation {

void MusicManagerBehaviour::Awake() {
    if (_mixerGroup == nullptr) return;
    // Must be read before UpdateMixerVolume first writes the property, or the mute level could be
    // taken for the normal one.
    if (Engine::AudioMixerPtr mixer = _mixerGroup->Mixer()) mixer->GetFloat(VolumePropertyName, _defaultVolumeValue);
}

void MusicManagerBehaviour::Start() {
    if (_manager != nullptr || Context() == nullptr) {
        BaseHookRan(Hook::Start);
        if (_manager != nullptr) _manager->Register(this);
    } else {
        ManagerBehaviourBase::Start();
    }
    if (_loader == nullptr) {
        if (PresentationContext* context = Context()) _loader = context->AssetManager();
    }
    _tracks.clear();
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    if (source == nullptr) source = SceneObject()->AddComponent<Engine::AudioSource>();
    // LateUpdate moves on when the source stops playing, which a looping clip would not do.
    source->SetLoop(false);
    if (_mixerGroup != nullptr && source->OutputAudioMixerGroup() == nullptr)
        source->SetOutputAudioMixerGroup(_mixerGroup);
    _audioSource = Engine::Ref<Engine::AudioSource>(source);
    for (std::size_t i = 0; i < AudioClips.size(); ++i) _tracks[static_cast<int>(i)] = AudioClips[i];
    // Room for a whole order: the later orders, one longer than the first, allocate nothing.
    _order.reserve(AudioClips.size());
    // With an empty queue this call only builds the order; the first track starts from LateUpdate.
    PlayNext(true);
}

void MusicManagerBehaviour::LateUpdate() {
    if (_tracks.empty()) return;
    Engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::M)) source->SetMute(!source->Mute());
    // Switching music off does not stop the current track; it only keeps the next one from
    // starting here.
    if (_isMusicActive && !source->IsPlaying()) PlayNext(false);
}

void MusicManagerBehaviour::OnDestroy() {
    for (auto& [key, handle] : _audioHandles) handle->Release();
    _audioHandles.clear();
}

void MusicManagerBehaviour::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) UpdateMixerVolume();
}

void MusicManagerBehaviour::OnApplicationPause(bool paused) {
    if (!paused) UpdateMixerVolume();
}

void MusicManagerBehaviour::SetMusicActive(bool value) {
    _isMusicActive = value;
    UpdateMixerVolume();
}

void MusicManagerBehaviour::SetAdOverlayMute(bool value) {
    _videoRewardMute = value;
    UpdateMixerVolume();
}

void MusicManagerBehaviour::SetTutorialMute(bool value) {
    _tutorialMute = value;
    UpdateMixerVolume();
    // Lifting the mute starts the music over: a fresh order begins with track 0, and stopping the
    // source lets LateUpdate call PlayNext.
    if (value) return;
    _clipIdsTrack.clear();
    PrepareNextTrack(true);
    if (Engine::AudioSource* source = _audioSource.Get()) source->Stop();
}

void MusicManagerBehaviour::PrepareNextTrack(bool firstInit) {
    // Without this check, count - 1 would be -1 and turn into a huge size below.
    if (_tracks.empty()) return;
    _clipIdsTrack.clear();
    const int count = static_cast<int>(_tracks.size());
    if (firstInit) {
        // With four tracks the first order is 0 followed by a shuffle of 1 to 3, such as 0, 2, 3,
        // 1; later orders shuffle 0 to 3. A single track gives just 0.
        _order.resize(static_cast<std::size_t>(count - 1));
        std::iota(_order.begin(), _order.end(), 1);
        Quarrowe::Common::Utils::ListExtensions::Shuffle(_order);
        _clipIdsTrack.push_back(0);
    } else {
        _order.resize(static_cast<std::size_t>(count));
        std::iota(_order.begin(), _order.end(), 0);
        Quarrowe::Common::Utils::ListExtensions::Shuffle(_order);
    }
    for (const int index : _order) _clipIdsTrack.push_back(index);
}

bool MusicManagerBehaviour::IsWaitingAfterFailure(const std::string& key) const {
    auto failed = _failedAt.find(key);
    return failed != _failedAt.end() && Engine::Time::RealtimeSinceStartup() - failed->second < RetryFailedTrackAfter;
}

void MusicManagerBehaviour::PlayNext(bool firstInit) {
    if (_clipLoading || _tracks.empty()) return;
    // Every track waits after a failure: nothing to start yet.
    if (_failedAt.size() == _tracks.size() && std::all_of(_tracks.begin(), _tracks.end(), [this](const auto& track) {
            return IsWaitingAfterFailure(track.second);
        })) {
        return;
    }
    if (_clipIdsTrack.empty()) {
        PrepareNextTrack(firstInit);
        return;
    }
    const int index = _clipIdsTrack.front();
    // Taken off before the checks below, so a skipped track does not come round again until a
    // later order.
    _clipIdsTrack.pop_front();
    const std::string& key = _tracks[index];
    Engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) return;
    if (auto loaded = _audioClips.find(key); loaded != _audioClips.end()) {
        source->SetClip(loaded->second);
        source->Play();
        return;
    }
    if (IsWaitingAfterFailure(key)) return;
    if (_loader == nullptr) {
        Engine::Debug::DefaultLogger().LogError(LogTag, "No clip loader for the music; track '" + key + "' is skipped");
        return;
    }
    // A handle kept from an earlier failed load of this track gives way to the new load.
    if (auto old = _audioHandles.find(key); old != _audioHandles.end()) {
        old->second->Release();
        _audioHandles.erase(old);
    }
    // Set before the call, so that a callback running inside it would find the flag set and clear
    // it.
    _clipLoading = true;
    // The callback holds a reference instead of the bare pointer, so a load that ends after this
    // component is gone does nothing.
    Engine::Ref<MusicManagerBehaviour> self(this);
    AudioClipHandlePtr handle = _loader->LoadAudioClip(key, [self, key](const AudioClipHandlePtr& done) {
        if (MusicManagerBehaviour* behaviour = self.Get()) behaviour->OnTrackLoaded(key, done);
    });
    if (handle == nullptr) {
        // Left set, the flag would make every later PlayNext return at once.
        _clipLoading = false;
        return;
    }
    _audioHandles[key] = std::move(handle);
}

void MusicManagerBehaviour::OnTrackLoaded(const std::string& key, const AudioClipHandlePtr& handle) {
    _clipLoading = false;
    if (handle == nullptr || !handle->Succeeded() || handle->Result() == nullptr) {
        // Leaving the loading state here lets the next track start on a later frame.
        Engine::Debug::DefaultLogger().LogWarning(LogTag, "Music track '" + key + "' failed to load and is skipped");
        _failedAt[key] = Engine::Time::RealtimeSinceStartup();
        return;
    }
    _failedAt.erase(key);
    _audioClips[key] = handle->Result();
    if (Engine::AudioSource* source = _audioSource.Get()) {
        source->SetClip(handle->Result());
        source->Play();
    }
}

void MusicManagerBehaviour::UpdateMixerVolume() {
    if (_mixerGroup == nullptr) return;
    Engine::AudioMixerPtr mixer = _mixerGroup->Mixer();
    if (mixer == nullptr) return;
    // Any one flag is enough to silence the music: ending the ad mute during a tutorial mute still
    // writes MuteVolumeValue.
    const bool audible = _isMusicActive && !_videoRewardMute && !_tutorialMute;
    mixer->SetFloat(VolumePropertyName, audible ? _defaultVolumeValue : MuteVolumeValue);
}

} // namespace Game::Presentation
