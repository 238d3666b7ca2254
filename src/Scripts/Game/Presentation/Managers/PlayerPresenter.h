#pragma once
// The player's place in the manager list, reached as the presentation context's Player. It plays
// the player's level-up: on the tick after the warehouse's level points change, it asks for the
// next level ("Player:LevelUp", which does nothing without the points it costs), and for every
// level reached it tells the tutorial (its PlayerLevelUp signal) and queues the level-up notice
// ("player_level_up", with the level and its rewards) among the popups the game opens on its own.
// A level-up takes the points it costs, which is a change again, so points for several levels
// climb them one by one.
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Managers {

class ForcedPopupManager;

class PlayerPresenter final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(PlayerPresenter, "Game.Presentation.Managers.PlayerPresenter");
    // The notice waits this long behind an empty queue of the game's own popups.
    static constexpr double LevelUpNoticeDelaySeconds = 1.0;

    // In the manager list: over the presentation context's services and its forced-popup manager.
    PlayerPresenter();
    // Over these services; the notice goes to that forced-popup manager (the context's when null).
    explicit PlayerPresenter(const PresentationServices& services, ForcedPopupManager* forced = nullptr)
        : _services(services), _forced(forced) {}
    PlayerPresenter(const PlayerPresenter&) = delete;
    PlayerPresenter& operator=(const PlayerPresenter&) = delete;

    // Registers the two player handlers; Dispose removes them and a pending ask.
    void PostInit() override;
    void Dispose() override;

private:
    void OnLevelPointsChanged(Game::Model::Player::PlayerEvents::PlayerLevelPointsChangedEvent evt);
    void OnLeveledUp(Game::Model::Player::PlayerEvents::PlayerLeveledUpEvent evt);
    void AskForNextLevel();

    const PresentationServices& _services;
    ForcedPopupManager* _forced = nullptr;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Managers
