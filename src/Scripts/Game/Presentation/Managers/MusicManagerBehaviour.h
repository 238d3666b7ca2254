#pragma once
// The background music: the tracks authored on the component play one after another, the first
// track first and then the others in a shuffled order, drawn again whenever the order is used up.
// A track starts on the frame after the previous one ended. Muting works on the mixer's
// "BgMusicVolume" (-80 dB while the music setting is off, an advertisement covers the game or the
// tutorial mutes); the track runs on underneath, and while the setting is off no next track starts.
//
// A track whose clip fails to load is skipped: the next one starts on a later frame, and the failed
// one is loaded again when its turn comes round, but not before RetryFailedTrackAfter seconds of
// real time have passed (so a catalog that cannot deliver the music is not asked, and no warning
// logged, every frame). Main thread only.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/IAudioClipLoader.h"
#include "System/RingQueue.h"

namespace Game::Presentation {

class MusicManager;

class MusicManagerBehaviour
    : public Engine::Cloneable<MusicManagerBehaviour, Managers::ManagerBehaviourBase<MusicManager>> {
public:
    static constexpr std::string_view LogTag = "MusicManager";
    static constexpr const char* VolumePropertyName = "BgMusicVolume";
    static constexpr float DefaultVolumeValue = 0.0F;
    static constexpr float MuteVolumeValue = -80.0F;
    static constexpr double RetryFailedTrackAfter = 60.0;

    // Scene set-up: the catalog keys of the tracks (index 0 plays first), the music group of the
    // mixer, the manager to register with and the loader of the clips. Without a manager the
    // component registers with the context's; without a loader it loads through the context's
    // asset manager.
    std::vector<std::string> AudioClips;
    // The component keeps the group's mixer alive (the scene's mixer asset).
    void SetMixerGroup(Engine::AudioMixerGroupPtr group) {
        _mixer = group != nullptr ? group->Mixer() : nullptr;
        _mixerGroup = std::move(group);
    }
    void SetManager(MusicManager* manager) noexcept { _manager = manager; }
    void SetClipLoader(IAudioClipLoader* loader) noexcept { _loader = loader; }

    void SetMusicActive(bool value);
    void SetAdOverlayMute(bool value);
    // Unmuting restarts the music from the first track on the next frame.
    void SetTutorialMute(bool value);

    Engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    // The track indexes still to play, in play order.
    const System::RingQueue<int>& PlayOrder() const noexcept { return _clipIdsTrack; }
    bool IsClipLoading() const noexcept { return _clipLoading; }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_audioSource); }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void PrepareNextTrack(bool firstInit);
    void PlayNext(bool firstInit);
    void OnTrackLoaded(const std::string& key, const AudioClipHandlePtr& handle);
    void UpdateMixerVolume();
    bool IsWaitingAfterFailure(const std::string& key) const;

    MusicManager* _manager = nullptr;
    IAudioClipLoader* _loader = nullptr;
    Engine::AudioMixerPtr _mixer;
    Engine::AudioMixerGroupPtr _mixerGroup;
    Engine::Ref<Engine::AudioSource> _audioSource;
    // Its ring is reused: drawing the next order allocates nothing.
    System::RingQueue<int> _clipIdsTrack;
    // The shuffled order being drawn, kept so that drawing again allocates nothing.
    std::vector<int> _order;
    std::map<int, std::string> _tracks;
    std::unordered_map<std::string, AudioClipHandlePtr> _audioHandles;
    std::unordered_map<std::string, Engine::AudioClipPtr> _audioClips;
    // Real time of each track's last failed load.
    std::unordered_map<std::string, double> _failedAt;
    bool _clipLoading = false;
    bool _isMusicActive = false;
    bool _videoRewardMute = false;
    bool _tutorialMute = false;
    float _defaultVolumeValue = DefaultVolumeValue;
};

} // namespace Game::Presentation
