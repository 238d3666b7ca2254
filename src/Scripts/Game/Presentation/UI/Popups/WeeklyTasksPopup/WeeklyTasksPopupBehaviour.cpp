/*
 * Fills the popup from the weekly and daily task models and keeps it current while it is open.
 * Init takes the models, subscribes to their events, runs a first full Refresh and schedules the
 * countdowns; later model events and the cards' claim callbacks go through Refresh too. Each
 * refresh rebuilds the milestone and task cards from their templates and sets the bonus card up
 * again in place. The three partial refreshes share _completeIndicators, which Refresh clears
 * before them and plays as one animation after them. OnClosed takes back the subscriptions and the
 * schedule.
 */
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksPopupBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"
#include "Scripts/Game/Model/DailyTask/IDailyTaskModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/WeeklyTask/IWeeklyTaskModel.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::MakeHandler;
using DailyEvents = Game::Model::DailyTask::DailyTaskEvents;
using WeeklyEvents = Game::Model::WeeklyTask::WeeklyTaskEvents;

// The component and its text and layout are each optional. Align comes after SetText so that the
// layout is computed for the new string.
void SetTimer(Quarrowe::Common::UxLibrary::UXLibBasicComponent* timer, System::TimeSpan left) {
    if (timer == nullptr) return;
    if (timer->Text) timer->Text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(left));
    if (timer->Layout) timer->Layout->Align();
}

void SetBadge(const Engine::Ref<Engine::Transform>& badge, bool visible) {
    if (badge) badge->SceneObject()->SetActive(visible);
}

} // namespace

// A field left out here starts with its default in the clone: no models, no pool, no cards and
// _dailyBlockerShown false. A new scene reference has to be added both here and in
// RemapReferences, or the clone loses it or keeps pointing at the template's object.
WeeklyTasksPopupBehaviour::WeeklyTasksPopupBehaviour(const WeeklyTasksPopupBehaviour& other)
    : Cloneable(other), _weeklyTasksProgressBar(other._weeklyTasksProgressBar),
      _weeklyTasksRewardTemplate(other._weeklyTasksRewardTemplate),
      _weeklyTasksRewardsHolder(other._weeklyTasksRewardsHolder),
      _weeklyTasksRewardsLayout(other._weeklyTasksRewardsLayout), _weeklyTasksMilestones(other._weeklyTasksMilestones),
      _weeklyTasksMilestonesSeparator(other._weeklyTasksMilestonesSeparator),
      _weeklyTasksRemainingTimeTimer(other._weeklyTasksRemainingTimeTimer),
      _weeklyTasksNewNotification(other._weeklyTasksNewNotification), _weeklyTasksProgress(other._weeklyTasksProgress),
      _nextChallengeTimer(other._nextChallengeTimer), _separatorImages(other._separatorImages),
      _layoutSeparatorImages(other._layoutSeparatorImages), _progressIndicatorRT(other._progressIndicatorRT),
      _dailyTasksRewardTemplate(other._dailyTasksRewardTemplate),
      _dailyTasksRewardsHolder(other._dailyTasksRewardsHolder), _dailyTasksRewardsLayout(other._dailyTasksRewardsLayout),
      _dailyTasksHeaderLayout(other._dailyTasksHeaderLayout),
      _dailyTasksRemainingTimeTimer(other._dailyTasksRemainingTimeTimer),
      _dailyTasksNewNotification(other._dailyTasksNewNotification), _dailyTasksBlocker(other._dailyTasksBlocker),
      _dailyTaskExtraBonusCard(other._dailyTaskExtraBonusCard), _animations(other._animations),
      _stateManager(other._stateManager) {}

void WeeklyTasksPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_weeklyTasksProgressBar);
    map(_weeklyTasksRewardTemplate);
    map(_weeklyTasksRewardsHolder);
    map(_weeklyTasksRewardsLayout);
    map(_weeklyTasksMilestones);
    map(_weeklyTasksMilestonesSeparator);
    map(_weeklyTasksRemainingTimeTimer);
    map(_weeklyTasksNewNotification);
    map(_weeklyTasksProgress);
    map(_nextChallengeTimer);
    map(_separatorImages);
    map(_layoutSeparatorImages);
    map(_progressIndicatorRT);
    map(_dailyTasksRewardTemplate);
    map(_dailyTasksRewardsHolder);
    map(_dailyTasksRewardsLayout);
    map(_dailyTasksHeaderLayout);
    map(_dailyTasksRemainingTimeTimer);
    map(_dailyTasksNewNotification);
    map(_dailyTasksBlocker);
    map(_dailyTaskExtraBonusCard);
    // Of the animations only the graph controller is passed to the map.
    map(_animations.GraphController);
    map(_stateManager);
}

// Collects the separator images that are really set and builds the pool from them. With none set
// the pool stays null, which RefreshProgressSeparators and ActiveSeparatorCount both check for.
void WeeklyTasksPopupBehaviour::Awake() {
    Base::Awake();
    std::vector<Engine::Image*> images;
    for (const auto& image : _separatorImages) {
        if (image) images.push_back(image.Get());
    }
    if (!images.empty()) {
        _separatorImagesPool = std::make_unique<Quarrowe::Common::UxLibrary::UXLibObjectPoolManager<Engine::Image>>(images);
    }
}

// Both pointers are assigned on each call, so a missing context or game model resets them to null
// instead of leaving those of an earlier opening.
void WeeklyTasksPopupBehaviour::TakeModels() {
    PresentationContext* context = Base::Context();
    const Game::Model::IGameModelContext* models = context != nullptr ? context->Services().GameModel : nullptr;
    _weeklyTaskModel = models != nullptr ? models->GetReadOnly<Game::Model::WeeklyTask::IWeeklyTaskModel>() : nullptr;
    _dailyTaskModel = models != nullptr ? models->GetReadOnly<Game::Model::DailyTask::IDailyTaskModel>() : nullptr;
}

void WeeklyTasksPopupBehaviour::Init() {
    TakeModels();
    // Without both models and a daily set the popup stays as its template left it: no
    // subscriptions, no cards and no scheduled countdown.
    if (_weeklyTaskModel == nullptr || _dailyTaskModel == nullptr || !_dailyTaskModel->AreTasksSet()) return;
    _animations.Play(InitializeEvent);
    // Taken off first: a reopen after a covering popup runs Init again.
    UnregisterEvents();
    RegisterEvents();
    // The badges are read before Refresh, because Refresh marks the daily and weekly tasks as seen
    // in the models.
    SetBadge(_dailyTasksNewNotification, _dailyTaskModel->DailyTasksNew());
    SetBadge(_weeklyTasksNewNotification, _weeklyTaskModel->WeeklyTasksNew());
    if (auto* header = _dailyTasksHeaderLayout.Get()) header->Align();
    Refresh(true);
    // Bound to this object, so OnClosed has to unschedule the same method again.
    Schedule(Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&WeeklyTasksPopupBehaviour::RefreshTimers>(this), 0.0, 1.0);
}

// Each handler registered here needs its counterpart in UnregisterEvents. One missing there could
// be registered twice after a reopen and still be called after closing.
void WeeklyTasksPopupBehaviour::RegisterEvents() {
    RegisterEvent<WeeklyEvents::WeeklyTaskChangedEvent>(MakeHandler<&WeeklyTasksPopupBehaviour::OnWeeklyTaskChanged>(this));
    RegisterEvent<WeeklyEvents::WeeklyTaskProgressChangedEvent>(MakeHandler<&WeeklyTasksPopupBehaviour::OnWeeklyTaskProgressChanged>(this));
    RegisterEvent<DailyEvents::DailyTaskProgressChangedEvent>(MakeHandler<&WeeklyTasksPopupBehaviour::OnDailyTaskProgressChanged>(this));
    RegisterEvent<DailyEvents::DailyTaskChangedEvent>(MakeHandler<&WeeklyTasksPopupBehaviour::OnDailyTaskChanged>(this));
}

void WeeklyTasksPopupBehaviour::UnregisterEvents() {
    UnregisterEvent<WeeklyEvents::WeeklyTaskChangedEvent>(MakeHandler<&WeeklyTasksPopupBehaviour::OnWeeklyTaskChanged>(this));
    UnregisterEvent<WeeklyEvents::WeeklyTaskProgressChangedEvent>(MakeHandler<&WeeklyTasksPopupBehaviour::OnWeeklyTaskProgressChanged>(this));
    UnregisterEvent<DailyEvents::DailyTaskProgressChangedEvent>(MakeHandler<&WeeklyTasksPopupBehaviour::OnDailyTaskProgressChanged>(this));
    UnregisterEvent<DailyEvents::DailyTaskChangedEvent>(MakeHandler<&WeeklyTasksPopupBehaviour::OnDailyTaskChanged>(this));
}

// The four handlers ignore the event's data and rebuild from the models. They pass false, so a
// change while the popup is open does not replay the check marks.
void WeeklyTasksPopupBehaviour::OnWeeklyTaskChanged(const WeeklyEvents::WeeklyTaskChangedEvent&) { Refresh(false); }
void WeeklyTasksPopupBehaviour::OnWeeklyTaskProgressChanged(const WeeklyEvents::WeeklyTaskProgressChangedEvent&) {
    Refresh(false);
}
void WeeklyTasksPopupBehaviour::OnDailyTaskProgressChanged(const DailyEvents::DailyTaskProgressChangedEvent&) {
    Refresh(false);
}
void WeeklyTasksPopupBehaviour::OnDailyTaskChanged(const DailyEvents::DailyTaskChangedEvent&) { Refresh(false); }

void WeeklyTasksPopupBehaviour::Refresh(bool isInitPopup) {
    // The check of Init is repeated because Refresh is public and is also reached from events and
    // from the cards' callbacks.
    if (_weeklyTaskModel == nullptr || _dailyTaskModel == nullptr || !_dailyTaskModel->AreTasksSet()) return;
    _completeIndicators.clear();
    RefreshWeeklyTasks(isInitPopup);
    RefreshDailyTasks(isInitPopup);
    RefreshExtraBonusCard(isInitPopup);
    // The partial refreshes add indicators only when isInitPopup is true, so a later refresh ends
    // here.
    if (_completeIndicators.empty()) return;
    // Both attributes are set before the event is played, so that the graph finds them when it
    // starts.
    _animations.SetAttribute("isInitPopup", isInitPopup);
    _animations.SetAttribute("completeIndicators", _completeIndicators);
    _animations.Play(ShowCompleteIndicatorsEvent);
}

// Marks the weekly tasks as seen, switches the overall state and rebuilds one card per milestone,
// then the progress text, bar and separators. For milestones at 5, 10 and 20 with the first one
// claimed and a progress of 20, the cards become claimed, claimable and unavailable: the third is
// reached too, but waits until the second is claimed.
void WeeklyTasksPopupBehaviour::RefreshWeeklyTasks(bool isInitPopup) {
    Game::Model::WeeklyTask::IWeeklyTaskModel& weekly = *_weeklyTaskModel;
    weekly.SetWeeklyTasksSeen();
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(weekly.IsFullyClaimed() ? _completedState : _inProgressState);
    // Cards are replaced, not updated, so a card taken from RewardCards before this point must not
    // be used afterwards.
    if (auto* holder = _weeklyTasksRewardsHolder.Get()) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*holder);
    _rewardCards.clear();
    const auto milestones = weekly.GetWeeklyTaskMilestones();
    const std::int32_t current = weekly.GetCurrentProgress();
    const auto& lastClaimed = weekly.LastClaimedMilestone();
    const float width = _weeklyTasksRewardsHolder ? _weeklyTasksRewardsHolder->Rect().width : 0.0F;
    // Stays -1 when there are no milestones, and the progress part at the end is then skipped.
    std::int32_t max = -1;
    for (const auto& milestone : milestones) max = std::max(max, milestone->Progress);
    // Up to and including the last claimed milestone every card is claimed; after it only the first
    // reached one is claimable.
    bool afterLast = !lastClaimed.HasValue();
    bool offered = false;
    // The callback holds the popup through a Ref and looks it up when it runs, so it does nothing
    // once Get returns null.
    const auto refresh = [self = Engine::Ref<WeeklyTasksPopupBehaviour>(this)](bool init) {
        if (auto* popup = self.Get()) popup->Refresh(init);
    };
    for (const auto& milestone : milestones) {
        if (_weeklyTasksRewardTemplate && _weeklyTasksRewardsHolder) {
            auto* card = Engine::Instantiate(_weeklyTasksRewardTemplate,
                                             Engine::Ref<Engine::Transform>(_weeklyTasksRewardsHolder.Get()));
            if (auto* rect = card->MainUIRect()) {
                // Places the card in proportion to the highest milestone, measured from the
                // holder's middle. With a width of 400 and a maximum of 20, milestones at 5, 10
                // and 20 land at -100, 0 and 200.
                const float x = width * (static_cast<float>(milestone->Progress) / static_cast<float>(max)) - width / 2.0F;
                rect->SetAnchoredPosition(Engine::Vector2{x, 0.0F});
            }
            const bool claimed = !afterLast;
            const bool claimable = afterLast && current >= milestone->Progress && !offered;
            Engine::Transform* checkMark = nullptr;
            const bool isClaimed = card->Init(milestone, claimed, claimable, refresh, checkMark);
            if (isClaimed && isInitPopup && checkMark != nullptr) _completeIndicators.emplace_back(checkMark);
            _rewardCards.emplace_back(card);
        }
        // Both flags change only after the card is built, so the last claimed card still counts as
        // claimed and the first reached one as claimable. This line must stay before the next one:
        // in the other order the last claimed milestone would itself set offered, and no later
        // card could be claimed.
        if (afterLast && current >= milestone->Progress) offered = true;
        if (!afterLast && milestone->Id() == lastClaimed) afterLast = true;
    }
    if (max >= 1) {
        if (auto* text = _weeklyTasksProgress.Get()) Quarrowe::Common::UxLibrary::UIComponentExtensions::SetProgressText(*text, current, max);
        if (auto* bar = _weeklyTasksProgressBar.Get()) bar->SetProgress(current, max);
        RefreshProgressSeparators(max);
    }
}

// Divides the bar into max equal steps with max - 1 separators between them. The caller makes sure
// that max is at least 1, which the division below depends on.
void WeeklyTasksPopupBehaviour::RefreshProgressSeparators(std::int32_t max) {
    if (_separatorImagesPool == nullptr) return;
    // Returns the separators of the previous refresh first; otherwise they would add up with each
    // rebuild.
    _separatorImagesPool->DeactivateAll();
    float separatorWidth = 0.0F;
    for (std::int32_t i = 0; i < max - 1; ++i) {
        Engine::Image* separator = _separatorImagesPool->Get();
        // The width of the last separator stands for all of them, so they are expected to be
        // equally wide.
        if (auto* rect = dynamic_cast<Engine::UIRect*>(separator->Transform())) separatorWidth = rect->Rect().width;
    }
    if (auto* layout = _layoutSeparatorImages.Get()) {
        const float indicatorWidth = _progressIndicatorRT ? _progressIndicatorRT->Rect().width : 0.0F;
        // The space left over by the separators is shared among the steps. With an indicator 316
        // wide, separators 4 wide and max 5, that is (316 - 4 * 4) / 5 = 60. With max 1 there is
        // no separator and the spacing is the whole width.
        layout->SetSpacing((indicatorWidth - separatorWidth * static_cast<float>(max - 1)) / static_cast<float>(max));
        layout->Align();
    }
}

int WeeklyTasksPopupBehaviour::ActiveSeparatorCount() const {
    if (_separatorImagesPool == nullptr) return 0;
    int count = 0;
    for (const auto& image : _separatorImagesPool->PoolObjects()) {
        // An image counts as taken while its scene object is active, so no separate counter has to
        // be kept in step with the pool.
        if (image && image->SceneObject()->ActiveSelf()) ++count;
    }
    return count;
}

// Marks the daily tasks as seen, rebuilds one card per task and then decides on the blocker. The
// daily cards get no claim callback, unlike the milestone cards and the bonus card.
void WeeklyTasksPopupBehaviour::RefreshDailyTasks(bool isInitPopup) {
    Game::Model::DailyTask::IDailyTaskModel& daily = *_dailyTaskModel;
    daily.SetDailyTasksSeen();
    if (auto* holder = _dailyTasksRewardsHolder.Get()) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*holder);
    _dailyCards.clear();
    if (_dailyTasksRewardTemplate && _dailyTasksRewardsHolder) {
        for (const auto& task : daily.GetDailyTasks()) {
            auto* card = Engine::Instantiate(_dailyTasksRewardTemplate,
                                             Engine::Ref<Engine::Transform>(_dailyTasksRewardsHolder.Get()));
            Engine::Transform* checkMark = nullptr;
            const bool completed = card->Init(task, checkMark);
            if (completed && isInitPopup && checkMark != nullptr) _completeIndicators.emplace_back(checkMark);
            _dailyCards.emplace_back(card);
        }
    }
    // Aligned after the loop, once all the new cards are in the holder.
    if (auto* layout = _dailyTasksRewardsLayout.Get()) layout->Align();
    RefreshDailyBlocker();
}

void WeeklyTasksPopupBehaviour::RefreshDailyBlocker() {
    const Game::Model::DailyTask::IDailyTaskModel& daily = *_dailyTaskModel;
    // Blocks the daily part while the model waits for a new set, or when the time has run out with
    // a reward still to claim. Three seconds past the end with a claimable reward blocks; exactly
    // zero time left does not yet do so by itself.
    const bool blocked = (daily.IsRewardClaimable() && daily.TimeLeftTillRegenerate() < System::TimeSpan::Zero) ||
                         daily.WaitingForRegeneration();
    if (blocked) {
        // The flag lets the blocking animation play once when the block begins, not on each
        // refresh during it.
        if (!_dailyBlockerShown) {
            _dailyBlockerShown = true;
            _animations.Play(BlockDailyTasksEvent);
        }
        return;
    }
    // Clearing the flag lets a later block play its animation again. The blocker itself is
    // switched off at once, without an animation.
    _dailyBlockerShown = false;
    if (auto* blocker = _dailyTasksBlocker.Get()) blocker->SceneObject()->SetActive(false);
}

// The bonus card belongs to the popup's own layout and is not instantiated from a template, so its
// Init runs again on the same object at each refresh.
void WeeklyTasksPopupBehaviour::RefreshExtraBonusCard(bool isInitPopup) {
    auto* card = _dailyTaskExtraBonusCard.Get();
    if (card == nullptr) return;
    Engine::Transform* checkMark = nullptr;
    const bool claimed = card->Init(
        [self = Engine::Ref<WeeklyTasksPopupBehaviour>(this)](bool init) {
            if (auto* popup = self.Get()) popup->Refresh(init);
        },
        checkMark);
    if (claimed && isInitPopup && checkMark != nullptr) _completeIndicators.emplace_back(checkMark);
}

// Touches only the countdown texts, so the scheduled call rebuilds no cards. The next challenge
// timer shows the same time as the daily one, since both wait for the daily regeneration.
void WeeklyTasksPopupBehaviour::RefreshTimers() {
    if (_weeklyTaskModel == nullptr || _dailyTaskModel == nullptr) return;
    SetTimer(_dailyTasksRemainingTimeTimer.Get(), _dailyTaskModel->TimeLeftTillRegenerate());
    SetTimer(_weeklyTasksRemainingTimeTimer.Get(), _weeklyTaskModel->TimeLeftTillRegenerate());
    SetTimer(_nextChallengeTimer.Get(), _dailyTaskModel->TimeLeftTillRegenerate());
}

void WeeklyTasksPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // The bonus card is not destroyed between refreshes as the other cards are, so it is cleaned
    // up explicitly here.
    if (auto* card = _dailyTaskExtraBonusCard.Get()) card->CleanUp();
    UnregisterEvents();
    Unschedule(Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&WeeklyTasksPopupBehaviour::RefreshTimers>(this));
}

} // namespace Game::Presentation::UI::Popups
