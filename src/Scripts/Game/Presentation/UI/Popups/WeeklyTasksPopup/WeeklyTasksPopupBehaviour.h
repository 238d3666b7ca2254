/*
 * Declares the popup, which keeps its scene references, filled in by the template, apart from the
 * state of a running popup. The public references are copied and remapped for each clone, while
 * the private members are built up by Awake, Init and Refresh. Refresh is the single way in for
 * new model state, and the vectors at the end hold what its last run produced.
 */
#pragma once
// "weekly_tasks": the weekly task's progress bar with its milestones above the day's task cards
// and the set's bonus card, with countdowns to both regenerations. Everything is read from the two
// task models and rebuilt on each of their change events while the popup is open; the check marks
// of what is already claimed or complete animate once per opening.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectPoolManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskEvents.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/DailyTaskCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/DailyTaskExtraBonusCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksRewardBehaviour.h"

namespace Game::Model::WeeklyTask {
class IWeeklyTaskModel;
}
namespace Game::Model::DailyTask {
class IDailyTaskModel;
}

namespace Game::Presentation::UI::Popups {

class WeeklyTasksPopupBehaviour final
    : public Engine::Cloneable<WeeklyTasksPopupBehaviour, UI::Popup::CVPopup<WeeklyTasksPopupParameters>> {
    using Base = UI::Popup::CVPopup<WeeklyTasksPopupParameters>;

public:
    // Names of states in _stateManager; Completed is chosen once the weekly task is fully claimed.
    static constexpr const char* _inProgressState = "InProgress";
    static constexpr const char* _completedState = "Completed";
    // The three event names are played on _animations, so they have to match the events its graph
    // listens to.
    static constexpr const char* InitializeEvent = "OnInitialize";
    static constexpr const char* ShowCompleteIndicatorsEvent = "OnShowCompleteIndicators";
    static constexpr const char* BlockDailyTasksEvent = "OnBlockDailyTasks";

    WeeklyTasksPopupBehaviour() = default;
    // The template's fields; the pools and cards of a running popup are not copied.
    WeeklyTasksPopupBehaviour(const WeeklyTasksPopupBehaviour& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _weeklyTasksProgressBar;
    // Instantiated once per milestone on each refresh. Without the template or its holder no
    // milestone cards are made, but the progress text and bar are still updated.
    Engine::Ref<WeeklyTasksRewardBehaviour> _weeklyTasksRewardTemplate;
    // Its children are all destroyed at each refresh, so nothing permanent may be placed under it.
    // Its width is the scale along which the milestone cards are spread.
    Engine::Ref<Engine::UIRect> _weeklyTasksRewardsHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _weeklyTasksRewardsLayout;
    Engine::Ref<Engine::UIRect> _weeklyTasksMilestones;
    Engine::Ref<Engine::UIRect> _weeklyTasksMilestonesSeparator;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _weeklyTasksRemainingTimeTimer;
    Engine::Ref<Engine::Transform> _weeklyTasksNewNotification;
    Engine::Ref<Engine::TextComponent> _weeklyTasksProgress;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _nextChallengeTimer;
    // The images the separator pool is made from in Awake. Empty entries are skipped, and later
    // changes to this list do not reach the pool.
    std::vector<Engine::Ref<Engine::Image>> _separatorImages;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _layoutSeparatorImages;
    // Its width is what the separators and the gaps between them have to fill.
    Engine::Ref<Engine::UIRect> _progressIndicatorRT;
    Engine::Ref<DailyTaskCardBehaviour> _dailyTasksRewardTemplate;
    // Emptied at each refresh in the same way as the weekly holder.
    Engine::Ref<Engine::UIRect> _dailyTasksRewardsHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _dailyTasksRewardsLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _dailyTasksHeaderLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _dailyTasksRemainingTimeTimer;
    Engine::Ref<Engine::Transform> _dailyTasksNewNotification;
    // Switched off directly when the daily tasks are not blocked; for blocking, the code plays
    // BlockDailyTasksEvent instead.
    Engine::Ref<Engine::UIRect> _dailyTasksBlocker;
    Engine::Ref<DailyTaskExtraBonusCardBehaviour> _dailyTaskExtraBonusCard;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(WeeklyTasksPopupParameters::PopupId); }

    // The models' state on the cards; indicators are collected (and animated) only when opening.
    void Refresh(bool isInitPopup);
    // Needs the models taken by Init and does nothing without them.
    void RefreshTimers();

    // The cards of the last refresh, in order.
    const std::vector<Engine::Ref<WeeklyTasksRewardBehaviour>>& RewardCards() const noexcept { return _rewardCards; }
    // Refers to the live vector, whose contents the next refresh replaces; copy it to keep the
    // cards beyond that.
    const std::vector<Engine::Ref<DailyTaskCardBehaviour>>& DailyCards() const noexcept { return _dailyCards; }
    // The separators now taken from the pool.
    int ActiveSeparatorCount() const;

    // Has to cover the same references as the copy constructor.
    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "WeeklyTasksPopupBehaviour"; }

protected:
    void Awake() override;
    // Can run more than once on the same object, so whatever it sets up has to bear a repeat.
    void Init() override;
    void OnClosed() override;

private:
    void OnWeeklyTaskChanged(const Game::Model::WeeklyTask::WeeklyTaskEvents::WeeklyTaskChangedEvent& evt);
    void OnWeeklyTaskProgressChanged(
        const Game::Model::WeeklyTask::WeeklyTaskEvents::WeeklyTaskProgressChangedEvent& evt);
    void OnDailyTaskProgressChanged(const Game::Model::DailyTask::DailyTaskEvents::DailyTaskProgressChangedEvent& evt);
    void OnDailyTaskChanged(const Game::Model::DailyTask::DailyTaskEvents::DailyTaskChangedEvent& evt);
    void RegisterEvents();
    void UnregisterEvents();

    void RefreshWeeklyTasks(bool isInitPopup);
    void RefreshProgressSeparators(std::int32_t max);
    void RefreshDailyTasks(bool isInitPopup);
    void RefreshDailyBlocker();
    void RefreshExtraBonusCard(bool isInitPopup);
    // Must come before the refreshes, whose partial steps use both models without checking them
    // again.
    void TakeModels();

    // Not owned. Null until Init has run, and also after it when the context or the game model is
    // missing.
    Game::Model::WeeklyTask::IWeeklyTaskModel* _weeklyTaskModel = nullptr;
    Game::Model::DailyTask::IDailyTaskModel* _dailyTaskModel = nullptr;
    // Null when the template has no separator images.
    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibObjectPoolManager<Engine::Image>> _separatorImagesPool;
    // True from the start of a block until a refresh finds the daily tasks free again.
    bool _dailyBlockerShown = false;
    // Check marks gathered during the running refresh: first the weekly, then the daily ones, then
    // the bonus card's.
    std::vector<Engine::Ref<Engine::Transform>> _completeIndicators;
    std::vector<Engine::Ref<WeeklyTasksRewardBehaviour>> _rewardCards;
    std::vector<Engine::Ref<DailyTaskCardBehaviour>> _dailyCards;
};

} // namespace Game::Presentation::UI::Popups
