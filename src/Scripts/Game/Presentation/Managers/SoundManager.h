#pragma once
// Short sound effects. A clip is loaded on first use through the clip loader under its key and
// kept; a clip marked to load in the background is released shortly after it has played. Sounds
// follow the sound setting: while it is off nothing loads or plays and the effects group of the
// mixer is silenced. The manager is also the UI animation graphs' audio manager. Main thread only.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Ref.h"
#include "Engine/UIGraph/GraphAudio.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/IAudioClipLoader.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/SettingsEvents.h"
#include "Scripts/Game/Presentation/Managers/SoundEffects.h"

namespace Game::Presentation {

class SettingsManager;
class SoundManagerBehaviour;

struct PlayOnLoadData {
    Engine::Ref<Engine::AudioSource> AudioSource;
    bool SetLooping = false;
};

class SoundManager final : public Managers::ManagerBase<SoundManagerBehaviour>,
                           public Engine::UIGraph::IGraphAudioManager {
public:
    QUARROWE_TYPE_NAME(SoundManager, "Game.Presentation.Managers.SoundManager");

    // In the manager list: the context's settings manager, bus and scheduler, and the asset
    // manager as the clip loader (all made before it).
    SoundManager();
    SoundManager(SettingsManager& settings, Quarrowe::Common::EventAggregator& events,
                 Quarrowe::Common::UpdateScheduler::Scheduler& scheduler, IAudioClipLoader& loader);
    ~SoundManager() override;

    void Init() override;
    void Dispose() override;
    // The scene component, once the engine has started it; pushes the sound setting to it.
    void Register(Managers::ManagerBehaviourBase<>* behaviour) override;
    void Register(SoundManagerBehaviour* behaviour);
    SoundManagerBehaviour* Behaviour() const;

    void PlayAudioClip(UISoundEffects soundEffect, Engine::AudioSource* audioSource = nullptr, bool setLooping = false);
    void PlayAudioClip(Sounds sound, Engine::AudioSource* audioSource = nullptr, bool setLooping = false);
    void PlayAudioClip(const std::string& key, Engine::AudioSource* audioSource, bool setLooping);
    void RegisterAudioSource(Engine::AudioSource* audioSource);
    void SetAdOverlayMute(bool value);

    void PlayAudio(const std::string& name, float volume) override;
    bool HasAudio(const std::string& name) const override;
    std::vector<std::string> GetAudioNames() const override;
    void PlayAudioPreview(const std::string& name, float volume) override { (void)name, (void)volume; }

    // For tests and diagnostics: the keys with a handle, and the queued release times.
    bool IsCached(const std::string& key) const { return _cachedSounds.count(key) != 0; }
    const std::unordered_map<std::string, float>& UnloadAfterQueue() const noexcept { return _unloadAfterQueue; }

private:
    bool IsActive() const;
    void OnAudioClipLoaded(const AudioClipHandlePtr& handle);
    void PlayLoadedClip(const std::string& key, const Engine::AudioClipPtr& clip, Engine::AudioSource* audioSource,
                        bool setLooping);
    void ScheduleUnload();
    void Unload();
    void OnSoundSettingChanged(const Game::Presentation::OnSoundSettingChanged& evt);

    SettingsManager& _settings;
    Quarrowe::Common::EventAggregator& _events;
    Quarrowe::Common::UpdateScheduler::Scheduler& _scheduler;
    IAudioClipLoader& _loader;
    Engine::Ref<SoundManagerBehaviour> _behaviour;
    std::unordered_map<std::string, AudioClipHandlePtr> _cachedSounds;
    std::unordered_map<std::string, PlayOnLoadData> _playOnLoad;
    std::unordered_map<std::string, float> _unloadAfterQueue;
    // Completion callbacks of loads still out hold this, so none runs after the manager is gone.
    std::shared_ptr<SoundManager*> _alive;
    // Last: its handler goes before the rest of the manager.
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation
