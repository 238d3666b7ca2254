#pragma once
// Relays the music setting and the mute requests to the music component; does nothing while no
// component is registered.
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Presentation/Managers/SettingsEvents.h"

namespace Game::Presentation {

class MusicManagerBehaviour;
class SettingsManager;

class MusicManager {
public:
    MusicManager(SettingsManager& settings, Quarrowe::Common::EventAggregator& events);

    void Init();
    void Dispose();
    void Register(MusicManagerBehaviour* behaviour);
    MusicManagerBehaviour* Behaviour() const;

    void SetAdOverlayMute(bool value);
    void SetTutorialMute(bool value);

private:
    void OnMusicSettingChanged(const Game::Presentation::OnMusicSettingChanged& evt);

    SettingsManager& _settings;
    Quarrowe::Common::EventAggregator& _events;
    Engine::Ref<MusicManagerBehaviour> _behaviour;
    bool _subscribed = false;
};

} // namespace Game::Presentation
