/*
 * Plays sound clips by key, loading each on first use and caching its handle. A request plays at
 * once when the clip is loaded; otherwise it waits in _playOnLoad until the loader's callback
 * arrives. Clips flagged to load in the background are queued with their end time, and a scheduled
 * Unload releases them afterwards; the others stay cached until Dispose. Nothing plays until a
 * behaviour is registered, and Init must run for the UI graph and sound setting changes to reach
 * this manager.
 */
#include "Scripts/Game/Presentation/Managers/SoundManager.h"

#include <numeric>

#include "Engine/Time.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SoundManagerBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation {

namespace {

// Real time in seconds; the unload times are points on this clock.
float Now() { return Engine::Time::RealtimeSinceStartupAsFloat(); }

PresentationContext& RequireContext() { return Require(Managers::ManagerBase<>::Context()); }

} // namespace

SoundManager::SoundManager()
    : SoundManager(Require(RequireContext().Settings()), Require(RequireContext().EventAggregator()),
                   Require(RequireContext().Scheduler()), Require(RequireContext().AssetManager())) {}

// The four services are held by reference and must outlive the manager. Load callbacks hold _alive
// weakly, so one that arrives after destruction finds nothing to lock and does nothing.
SoundManager::SoundManager(SettingsManager& settings, Quarrowe::Common::EventAggregator& events,
                           Quarrowe::Common::UpdateScheduler::Scheduler& scheduler, IAudioClipLoader& loader)
    : _settings(settings), _events(events), _scheduler(scheduler), _loader(loader),
      _alive(std::make_shared<SoundManager*>(this)) {}

SoundManager::~SoundManager() {
    // The slot is cleared just when it still holds this manager, so a successor that has already
    // taken it is not removed.
    if (Engine::UIGraph::GraphAudio::AudioManager() == this) Engine::UIGraph::GraphAudio::SetAudioManager(nullptr);
}

void SoundManager::Init() {
    Engine::UIGraph::GraphAudio::SetAudioManager(this);
    _subscriptions.Add<&SoundManager::OnSoundSettingChanged>(_events, this);
}

void SoundManager::Dispose() {
    _subscriptions.Clear();
    // The scheduled update is bound to the raw this pointer, so it must be withdrawn before the
    // manager goes away.
    _scheduler.Unschedule(Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&SoundManager::Unload>(this));
    _unloadAfterQueue.clear();
    // A load that finishes after Dispose finds no waiting request and plays nothing.
    _playOnLoad.clear();
    for (auto& [key, handle] : _cachedSounds) handle->Release();
    _cachedSounds.clear();
    if (Engine::UIGraph::GraphAudio::AudioManager() == this) Engine::UIGraph::GraphAudio::SetAudioManager(nullptr);
}

// A behaviour of another type fails the cast and reaches the overload below as null.
void SoundManager::Register(Managers::ManagerBehaviourBase<>* behaviour) {
    Register(dynamic_cast<SoundManagerBehaviour*>(behaviour));
}

void SoundManager::Register(SoundManagerBehaviour* behaviour) {
    Managers::ManagerBase<SoundManagerBehaviour>::Register(behaviour);
    _behaviour = Engine::Ref<SoundManagerBehaviour>(behaviour);
    // A new behaviour has missed earlier setting changes, so it gets the current state here.
    if (behaviour != nullptr) behaviour->SetSoundsActive(_settings.IsSoundOn());
}

SoundManagerBehaviour* SoundManager::Behaviour() const { return _behaviour.Get(); }

bool SoundManager::IsActive() const {
    SoundManagerBehaviour* behaviour = _behaviour.Get();
    return behaviour != nullptr && behaviour->IsSoundActive();
}

void SoundManager::PlayAudioClip(UISoundEffects soundEffect, Engine::AudioSource* audioSource, bool setLooping) {
    // None has no clip to play, and the setting is read for each request.
    if (_behaviour.Get() == nullptr || soundEffect == UISoundEffects::None || !_settings.IsSoundOn()) return;
    PlayAudioClip(System::Enum::ToString(soundEffect), audioSource, setLooping);
}

void SoundManager::PlayAudioClip(Sounds sound, Engine::AudioSource* audioSource, bool setLooping) {
    if (_behaviour.Get() == nullptr || sound == Sounds::None || !_settings.IsSoundOn()) return;
    PlayAudioClip(System::Enum::ToString(sound), audioSource, setLooping);
}

// Takes the sound state from the behaviour, which Register and OnSoundSettingChanged keep in line
// with the setting.
void SoundManager::PlayAudioClip(const std::string& key, Engine::AudioSource* audioSource, bool setLooping) {
    if (!IsActive()) return;
    auto cached = _cachedSounds.find(key);
    if (cached == _cachedSounds.end()) {
        std::weak_ptr<SoundManager*> alive = _alive;
        // If the loader calls back before returning, no request is waiting yet and the callback
        // does nothing; the Succeeded check below then plays the clip.
        AudioClipHandlePtr handle = _loader.LoadAudioClip(key, [alive](const AudioClipHandlePtr& loaded) {
            if (std::shared_ptr<SoundManager*> self = alive.lock()) (*self)->OnAudioClipLoaded(loaded);
        });
        // A null handle is never cached, so Dispose and Unload can release what they find without
        // a check.
        if (handle == nullptr) return;
        cached = _cachedSounds.emplace(key, std::move(handle)).first;
    }
    // Drops the release time of an earlier play so the clip is not released while it plays again.
    // A 3-second clip played at 10 and again at 12 loses its time of 13 and gets 15.
    _unloadAfterQueue.erase(key);
    const AudioClipHandlePtr& handle = cached->second;
    if (handle->Succeeded()) {
        PlayLoadedClip(key, handle->Result(), audioSource, setLooping);
        return;
    }
    // Of several requests made while the clip loads, only the last plays.
    _playOnLoad[key] = PlayOnLoadData{Engine::Ref<Engine::AudioSource>(audioSource), setLooping};
}

void SoundManager::OnAudioClipLoaded(const AudioClipHandlePtr& handle) {
    if (handle == nullptr || !handle->Succeeded()) return;
    auto waiting = _playOnLoad.find(handle->Key());
    if (waiting == _playOnLoad.end()) return;
    // Copied before the erase, which invalidates the iterator.
    PlayOnLoadData request = waiting->second;
    _playOnLoad.erase(waiting);
    PlayLoadedClip(handle->Key(), handle->Result(), request.AudioSource.Get(), request.SetLooping);
}

void SoundManager::PlayLoadedClip(const std::string& key, const Engine::AudioClipPtr& clip,
                                  Engine::AudioSource* audioSource, bool setLooping) {
    SoundManagerBehaviour* behaviour = _behaviour.Get();
    // Checked again because the sound may have been switched off, or the behaviour lost, while the
    // clip was loading.
    if (behaviour == nullptr || !behaviour->IsSoundActive() || clip == nullptr) return;
    // Without a source of its own, the clip goes through the behaviour and setLooping has no
    // effect.
    if (audioSource != nullptr) {
        audioSource->SetClip(clip);
        audioSource->SetLoop(setLooping);
        audioSource->Play();
    } else {
        behaviour->PlayAudioClip(clip);
    }
    if (clip->LoadInBackground()) {
        _unloadAfterQueue[key] = Now() + clip->Length();
        ScheduleUnload();
    }
}

// Runs Unload one second after the mean of the queued end times. One clip with 3 seconds left
// gives a delay of 4; two with 2 and 6 seconds left give a mean of 4 and a delay of 5.
void SoundManager::ScheduleUnload() {
    if (_unloadAfterQueue.empty()) return;
    const float now = Now();
    float sum = 0.0F;
    for (const auto& [key, at] : _unloadAfterQueue) sum += at - now;
    const float mean = sum / static_cast<float>(_unloadAfterQueue.size());
    _scheduler.ScheduleOnce(Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&SoundManager::Unload>(this),
                            static_cast<double>(mean) + 1.0);
}

void SoundManager::Unload() {
    const float now = Now();
    // Due keys are collected first, since erasing from the queue inside the loop over it would
    // invalidate the iteration. Entries whose time has not come stay queued.
    std::vector<std::string> due;
    for (const auto& [key, at] : _unloadAfterQueue) {
        if (at <= now) due.push_back(key);
    }
    for (const std::string& key : due) {
        _unloadAfterQueue.erase(key);
        auto cached = _cachedSounds.find(key);
        if (cached != _cachedSounds.end()) {
            // The handle is moved out first so that it outlives its cache entry and can still be
            // released.
            AudioClipHandlePtr handle = std::move(cached->second);
            _cachedSounds.erase(cached);
            handle->Release();
        }
    }
}

void SoundManager::RegisterAudioSource(Engine::AudioSource* audioSource) {
    if (SoundManagerBehaviour* behaviour = _behaviour.Get()) behaviour->RegisterAudioSource(audioSource);
}

void SoundManager::SetAdOverlayMute(bool value) {
    if (SoundManagerBehaviour* behaviour = _behaviour.Get()) behaviour->SetAdOverlayMute(value);
}

// Entry point for the UI graph: the volume is ignored, and a name that is not a UISoundEffects
// member is dropped silently.
void SoundManager::PlayAudio(const std::string& name, float volume) {
    (void)volume;
    if (HasAudio(name)) PlayAudioClip(name, nullptr, false);
}

// Compares exact names, including letter case, and does not look at the Sounds enum.
bool SoundManager::HasAudio(const std::string& name) const {
    for (UISoundEffects effect : System::Enum::GetValues<UISoundEffects>()) {
        if (System::Enum::ToString(effect) == name) return true;
    }
    return false;
}

// Lists the same enum that HasAudio searches, so a name from here passes that check.
std::vector<std::string> SoundManager::GetAudioNames() const {
    std::vector<std::string> names;
    for (UISoundEffects effect : System::Enum::GetValues<UISoundEffects>())
        names.push_back(System::Enum::ToString(effect));
    return names;
}

// The event has no payload, so the new state is read from the settings.
void SoundManager::OnSoundSettingChanged(const Game::Presentation::OnSoundSettingChanged&) {
    if (SoundManagerBehaviour* behaviour = _behaviour.Get()) behaviour->SetSoundsActive(_settings.IsSoundOn());
}

} // namespace Game::Presentation
