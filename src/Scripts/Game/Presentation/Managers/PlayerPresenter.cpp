#include "Scripts/Game/Presentation/Managers/PlayerPresenter.h"

#include <utility>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/Player/PlayerLevelCommands.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopupParameters.h"

namespace Game::Presentation::Managers {

using Game::Model::Player::PlayerEvents;
using Quarrowe::Common::UpdateScheduler::ScheduledUpdate;

PlayerPresenter::PlayerPresenter() : PlayerPresenter(ContextServices()) {}

void PlayerPresenter::PostInit() {
    ManagerBase::PostInit();
    auto& bus = Require(_services.EventAggregator);
    _subscriptions.Add<&PlayerPresenter::OnLevelPointsChanged>(bus, this);
    _subscriptions.Add<&PlayerPresenter::OnLeveledUp>(bus, this);
}

void PlayerPresenter::Dispose() {
    _subscriptions.Clear();
    // The entry would call into a manager that is gone.
    if (_services.Scheduler != nullptr && !_services.Scheduler->IsDisposed())
        _services.Scheduler->Unschedule(ScheduledUpdate::Bind<&PlayerPresenter::AskForNextLevel>(this));
    ManagerBase::Dispose();
}

void PlayerPresenter::OnLevelPointsChanged(PlayerEvents::PlayerLevelPointsChangedEvent) {
    // On the next tick: the points change inside the command that pays them, which reaches the
    // backend only once it has run; the ask must follow it there. Changes of one tick ask once.
    Require(_services.Scheduler).ScheduleOnce(ScheduledUpdate::Bind<&PlayerPresenter::AskForNextLevel>(this), 0.0);
}

void PlayerPresenter::AskForNextLevel() {
    // Without the points, or at the top level, the command yields nothing and is not sent.
    Require(_services.CommandProcessor).Process(Game::Model::Player::PlayerLevelUpInput{});
}

void PlayerPresenter::OnLeveledUp(PlayerEvents::PlayerLeveledUpEvent evt) {
    if (!Tutorial::TutorialEvents::PlayerLevelUp.Empty()) Tutorial::TutorialEvents::PlayerLevelUp(evt.Level);
    std::vector<Game::Model::ValueObjects::Item> rewards;
    if (evt.Rewards != nullptr && evt.Rewards->Items() != nullptr) rewards = *evt.Rewards->Items();
    ForcedPopupManager* forced = _forced;
    if (forced == nullptr && Context() != nullptr) forced = Context()->ForcedPopupManager();
    if (forced == nullptr) return;
    forced->AddForcedPopup(
        [services = &_services, level = evt.Level, rewards = std::move(rewards)] {
            Require(services->NewPopups).Open(UI::Popups::PlayerLevelUpPopupParameters(level, rewards));
        },
        System::TimeSpan::FromSeconds(LevelUpNoticeDelaySeconds));
}

} // namespace Game::Presentation::Managers
