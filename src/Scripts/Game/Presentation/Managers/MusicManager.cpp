#include "Scripts/Game/Presentation/Managers/MusicManager.h"

#include "Scripts/Game/Presentation/Managers/MusicManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"

namespace Game::Presentation {

MusicManager::MusicManager(SettingsManager& settings, Quarrowe::Common::EventAggregator& events)
    : _settings(settings), _events(events) {}

void MusicManager::Init() {
    if (_subscribed) return;
    _events.Register<Game::Presentation::OnMusicSettingChanged>(
        Quarrowe::Common::MakeHandler<&MusicManager::OnMusicSettingChanged>(this));
    _subscribed = true;
}

void MusicManager::Dispose() {
    if (!_subscribed) return;
    _events.Unregister<Game::Presentation::OnMusicSettingChanged>(
        Quarrowe::Common::MakeHandler<&MusicManager::OnMusicSettingChanged>(this));
    _subscribed = false;
}

void MusicManager::Register(MusicManagerBehaviour* behaviour) {
    _behaviour = Engine::Ref<MusicManagerBehaviour>(behaviour);
    if (behaviour != nullptr) behaviour->SetMusicActive(_settings.IsMusicOn());
}

MusicManagerBehaviour* MusicManager::Behaviour() const { return _behaviour.Get(); }

void MusicManager::SetAdOverlayMute(bool value) {
    if (MusicManagerBehaviour* behaviour = _behaviour.Get()) behaviour->SetAdOverlayMute(value);
}

void MusicManager::SetTutorialMute(bool value) {
    if (MusicManagerBehaviour* behaviour = _behaviour.Get()) behaviour->SetTutorialMute(value);
}

void MusicManager::OnMusicSettingChanged(const Game::Presentation::OnMusicSettingChanged&) {
    if (MusicManagerBehaviour* behaviour = _behaviour.Get()) behaviour->SetMusicActive(_settings.IsMusicOn());
}

} // namespace Game::Presentation
