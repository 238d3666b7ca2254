#pragma once
// Relays the music setting and the mute requests to the music component; does nothing while no
// component is registered.
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/SettingsEvents.h"

namespace Game::Presentation {

class MusicManagerBehaviour;
class SettingsManager;

class MusicManager final : public Managers::ManagerBase<MusicManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(MusicManager, "Game.Presentation.Managers.MusicManager");

    // In the manager list: the context's bus, and its settings manager (made after this one, so
    // looked up when needed).
    MusicManager();
    MusicManager(SettingsManager& settings, Quarrowe::Common::EventAggregator& events);

    void Init() override;
    void Dispose() override;
    void Register(Managers::ManagerBehaviourBase<>* behaviour) override;
    void Register(MusicManagerBehaviour* behaviour);
    MusicManagerBehaviour* Behaviour() const;

    void SetAdOverlayMute(bool value);
    void SetTutorialMute(bool value);

private:
    void OnMusicSettingChanged(const Game::Presentation::OnMusicSettingChanged& evt);

    // NullReferenceException without a settings manager.
    bool IsMusicOn() const;

    SettingsManager* _settings = nullptr;
    Quarrowe::Common::EventAggregator& _events;
    Engine::Ref<MusicManagerBehaviour> _behaviour;
    // Last: its handler goes before the rest of the manager.
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation
