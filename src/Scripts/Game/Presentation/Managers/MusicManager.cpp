/*
 * Connects the music setting to the registered music component. The setting reaches the component
 * in two ways, at registration and on each settings event between Init and Dispose, and both go
 * through IsMusicOn. Mute requests are passed straight on and are not stored here.
 */
#include "Scripts/Game/Presentation/Managers/MusicManager.h"

#include "Scripts/Game/Presentation/Managers/MusicManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation {

MusicManager::MusicManager() : _events(Require(Require(Managers::ManagerBase<>::Context()).EventAggregator())) {}

MusicManager::MusicManager(SettingsManager& settings, Quarrowe::Common::EventAggregator& events)
    : _settings(&settings), _events(events) {}

bool MusicManager::IsMusicOn() const {
    // Stays null after the parameterless constructor, so the context is asked on each call.
    SettingsManager* settings = _settings;
    if (settings == nullptr) {
        PresentationContext* context = Managers::ManagerBase<>::Context();
        settings = context != nullptr ? context->Settings() : nullptr;
    }
    return Require(settings).IsMusicOn();
}

void MusicManager::Init() {
    // The check keeps a repeated Init from adding a second handler.
    if (_subscriptions.Empty()) _subscriptions.Add<&MusicManager::OnMusicSettingChanged>(_events, this);
}

void MusicManager::Dispose() { _subscriptions.Clear(); }

void MusicManager::Register(Managers::ManagerBehaviourBase<>* behaviour) {
    // A behaviour of another kind becomes null here, which leaves the manager holding none.
    Register(dynamic_cast<MusicManagerBehaviour*>(behaviour));
}

void MusicManager::Register(MusicManagerBehaviour* behaviour) {
    Managers::ManagerBase<MusicManagerBehaviour>::Register(behaviour);
    _behaviour = Engine::Ref<MusicManagerBehaviour>(behaviour);
    // Brings a component that registers late up to date, since it may have missed earlier events.
    if (behaviour != nullptr) behaviour->SetMusicActive(IsMusicOn());
}

MusicManagerBehaviour* MusicManager::Behaviour() const { return _behaviour.Get(); }

void MusicManager::SetAdOverlayMute(bool value) {
    if (MusicManagerBehaviour* behaviour = _behaviour.Get()) behaviour->SetAdOverlayMute(value);
}

void MusicManager::SetTutorialMute(bool value) {
    if (MusicManagerBehaviour* behaviour = _behaviour.Get()) behaviour->SetTutorialMute(value);
}

void MusicManager::OnMusicSettingChanged(const Game::Presentation::OnMusicSettingChanged&) {
    if (MusicManagerBehaviour* behaviour = _behaviour.Get()) behaviour->SetMusicActive(IsMusicOn());
}

} // namespace Game::Presentation
