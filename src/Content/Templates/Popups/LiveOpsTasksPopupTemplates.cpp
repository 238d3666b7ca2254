// The weekly and daily tasks popup with its milestone and task cards.
#include <memory>
#include <string_view>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UITemplates.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/DailyTaskCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/DailyTaskExtraBonusCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksRewardBehaviour.h"

namespace Content::Templates::Popups::LiveOps {

namespace {

namespace UX = Quarrowe::Common::UxLibrary;
namespace UP = Game::Presentation::UI::Popups;
namespace SW = Game::Presentation::SharedWidgets;
using Game::Presentation::UI::Popup::PopupIds;

// A reward shown by its image and text (a vehicle reward).
UX::UXLibBasicComponent* RewardImageText(Engine::SceneObject& parent) {
    UX::UXLibBasicComponent* reward = KitComponent(parent, "RewardImageText");
    reward->Image = Popups::Image(*reward->SceneObject(), "RewardImage");
    return reward;
}

// A daily card: what it asks (or gives) at its top, its picture in the middle, its bar with its
// figure (done of asked) at the bottom while it runs, and in the bar's place the word that it is
// done once it is.
constexpr Engine::Vector2 DailyCardSize{320.0F, 480.0F};
Engine::UIRect* DoneMark(Engine::SceneObject& card) {
    Engine::UIRect* mark = Popups::Rect(card, "CheckMarkImage");
    Stretch(&Centre(*OwnText(*mark->SceneObject(), "CheckMarkText", "GUI070")));
    return mark;
}
void CardFace(const Engine::Component* top, const Engine::Component* picture, UX::UXLibProgressBar& bar,
              Engine::UIRect& doneMark) {
    At(top, Spot::Top, {0.0F, -20.0F}, {DailyCardSize.x - 20.0F, 110.0F});
    At(picture, Spot::Centre, {0.0F, 10.0F}, {200.0F, 200.0F});
    At(&bar, Spot::Bottom, {0.0F, 30.0F}, {DailyCardSize.x - 40.0F, 40.0F});
    BarFace(bar);
    At(doneMark, Spot::Bottom, {0.0F, 30.0F}, {DailyCardSize.x - 40.0F, 40.0F});
}

// A weekly milestone: 40 wide, placed along the weekly bar by its share of the points.
void BuildWeeklyTasksReward(Engine::SceneObject& card) {
    auto* reward = card.AddComponent<UP::WeeklyTasksRewardBehaviour>();
    auto* rect = static_cast<Engine::UIRect*>(card.Transform());
    rect->SetSizeDelta(Engine::Vector2{40.0F, 100.0F});
    reward->_mainUIRect = rect;
    reward->_claimButton = card.AddComponent<Engine::Button>();
    // A dark face, so that the reward's light amount and name read beside it over the popup.
    card.AddComponent<Engine::Image>()->SetColor(DarkFaceColour);
    // The milestone stands across the bar at its points: a material reward's tile below the bar
    // (clear of the timers at the right of the week's line), a vehicle reward's picture above it,
    // the check mark over the milestone once claimed.
    reward->_rewardImageText = RewardImageText(card);
    At(reward->_rewardImageText.Get(), Spot::Top, {0.0F, 70.0F}, {64.0F, 64.0F});
    Stretch(reward->_rewardImageText->Image.Get());
    reward->_materialItemComponent = Card<SW::MaterialItemComponentBehaviour>(card, MaterialTileKey, "MaterialItemComponent");
    At(reward->_materialItemComponent.Get(), Spot::Bottom, {0.0F, -70.0F}, {200.0F, 64.0F});
    MaterialTileRowFace(*reward->_materialItemComponent);
    reward->_checkMarkImageTransform = Popups::Rect(card, "CheckMarkImage");
    Stretch(RectOf(*reward->_checkMarkImageTransform->SceneObject()));
    reward->_stateManager = States(card, "StateManager",
                                   {"Unavailable", "UnavailableWithHighlight", "Claimable", "ClaimableWithHighlight",
                                    "Claimed", "ClaimedWithHighlight"});
    // The whole milestone is its claim button: what it shows inside takes no press of its own.
    for (Engine::Selectable* inner : card.GetComponentsInChildren<Engine::Selectable>(true)) {
        if (inner->SceneObject() != &card) inner->SetInteractable(false);
    }
    GivePressSurfaces(card);
    for (Engine::Graphic* graphic : card.GetComponentsInChildren<Engine::Graphic>(true)) {
        if (graphic->SceneObject() != &card) graphic->SetRaycastTarget(false);
    }
}

void BuildDailyTaskCard(Engine::SceneObject& card) {
    auto* daily = card.AddComponent<UP::DailyTaskCardBehaviour>();
    RectOf(card).SetSizeDelta(DailyCardSize);
    daily->_taskDescriptionText = Text(card, "TaskDescriptionText");
    daily->_taskImage = Popups::Image(card, "TaskImage");
    daily->_taskProgressBar = Bar(card, "TaskProgressBar", {.ValueText = true});
    daily->_checkMarkImageTransform = DoneMark(card);
    CardFace(daily->_taskDescriptionText.Get(), daily->_taskImage.Get(), *daily->_taskProgressBar,
             RectOf(*daily->_checkMarkImageTransform->SceneObject()));
    // The bar counts the task while it runs; the done mark shows once it is done.
    daily->_stateManager = ShowingStates(card, "StateManager",
                                         {{"InProgress", {&RectOf(*daily->_taskProgressBar->SceneObject())}},
                                          {"Completed", {&RectOf(*daily->_checkMarkImageTransform->SceneObject())}}});
}

UP::DailyTaskExtraBonusCardBehaviour* ExtraBonusCard(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Popups::Rect(parent, "DailyTaskExtraBonusCard")->SceneObject();
    auto* bonus = object.AddComponent<UP::DailyTaskExtraBonusCardBehaviour>();
    At(RectOf(object), Spot::BottomRight, {-SideInset, BodyBottom}, DailyCardSize);
    bonus->_claimButton = object.AddComponent<Engine::Button>();
    // The bonus's reward: its picture and its amount beside it.
    bonus->_rewardImageText = RewardImageText(object);
    At(bonus->_rewardImageText->Image.Get(), Spot::Left, {40.0F, 0.0F}, {64.0F, 64.0F});
    At(bonus->_rewardImageText->Text.Get(), Spot::Right, {-20.0F, 0.0F}, {DailyCardSize.x - 160.0F, 64.0F});
    // The bonus's own picture, from which its rewards fly to the HUD.
    bonus->_rewardImage = Popups::Icon(object, "RewardImage", Icons::DailyBonus);
    bonus->_taskProgressBar = Bar(object, "TaskProgressBar", {.ValueText = true});
    bonus->_checkMarkImageTransform = DoneMark(object);
    CardFace(bonus->_rewardImageText.Get(), bonus->_rewardImage.Get(), *bonus->_taskProgressBar, RectOf(*bonus->_checkMarkImageTransform->SceneObject()));
    // The bar counts the tasks done until the bonus can be claimed; the done mark shows once it is.
    bonus->_stateManager = ShowingStates(object, "StateManager",
                                         {{"InProgress", {&RectOf(*bonus->_taskProgressBar->SceneObject())}},
                                          {"Claim", {}},
                                          {"Claimed", {&RectOf(*bonus->_checkMarkImageTransform->SceneObject())}}});
    return bonus;
}

// A timer's figure with the words of what it counts down to before it, on the timer's whole rect.
void CaptionedTimer(UX::UXLibBasicComponent& timer, std::string_view key, Engine::Vector2 size, float captionWidth) {
    At(timer.Text.Get(), Spot::Left, {0.0F, 0.0F}, size);
    CaptionBefore(*timer.Text, key, captionWidth);
}
constexpr Engine::Vector2 WeeklyTimerSize{500.0F, 50.0F};
constexpr float WeeklyTimerCaptionWidth = 320.0F;

// Where the weekly bar and its milestones stand: right of the week's points and its new badge,
// left of the week's and the next challenge's timers (a milestone at the bar's end stays clear of
// them).
constexpr float WeeklyBarLeft = SideInset + 480.0F;
constexpr float WeeklyBarWidth = 740.0F;

// The weekly bar 500 wide with its milestones on a 300 wide holder and 10 wide separators; the
// daily cards on a 600 wide holder, covered by the blocker once the day's tasks are done.
void BuildWeeklyTasks(Engine::SceneObject& root) {
    auto& popup = AnimatedPopupRoot<UP::WeeklyTasksPopupBehaviour>(root, PopupIds::WeeklyTasks);
    TitleBar(root, &popup, "weekly_tasks_title");
    popup._stateManager = States(root, "StateManager", {"InProgress", "Completed"});
    auto* graph = Popups::Rect(root, "Animations")->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    popup._animations.GraphController = graph;

    // The week at the top: its points and time left, its bar with the milestones along it; the
    // day below: its time left, its cards in a row and the extra bonus at the right.
    // The bar runs between the week's points at the left and its timers at the right.
    popup._weeklyTasksProgressBar = Bar(root, "WeeklyTasksProgressBar");
    At(popup._weeklyTasksProgressBar, Spot::TopLeft, {WeeklyBarLeft, -BodyTop - 120.0F}, {WeeklyBarWidth, 40.0F});
    BarFace(*popup._weeklyTasksProgressBar);
    // The week's points beside the left end of its bar.
    popup._weeklyTasksProgress = Text(root, "WeeklyTasksProgress");
    At(popup._weeklyTasksProgress, Spot::TopLeft, {SideInset, -BodyTop - 120.0F}, {WeeklyBarLeft - SideInset - 20.0F, 40.0F});
    popup._weeklyTasksProgress->SetAlignment(Engine::TextAnchor::MiddleRight);
    // The week's end and the next challenge (the day's tasks renewed), each after its words.
    popup._weeklyTasksRemainingTimeTimer = KitComponent(root, "WeeklyTasksRemainingTimeTimer");
    At(popup._weeklyTasksRemainingTimeTimer, Spot::TopRight, {-SideInset, -BodyTop}, WeeklyTimerSize);
    CaptionedTimer(*popup._weeklyTasksRemainingTimeTimer, "GUI205", WeeklyTimerSize, WeeklyTimerCaptionWidth);
    popup._nextChallengeTimer = KitComponent(root, "NextChallengeTimer");
    At(popup._nextChallengeTimer, Spot::TopRight, {-SideInset, -BodyTop - 60.0F}, WeeklyTimerSize);
    CaptionedTimer(*popup._nextChallengeTimer, "weekly_tasks_next_challenge_in", WeeklyTimerSize, WeeklyTimerCaptionWidth);
    popup._weeklyTasksNewNotification = Popups::Rect(root, "WeeklyTasksNewNotification");
    At(RectOf(*popup._weeklyTasksNewNotification->SceneObject()), Spot::TopLeft, {SideInset + 410.0F, -BodyTop}, {50.0F, 50.0F});
    Engine::UIRect* milestones = Rect(root, "WeeklyTasksMilestones", 500.0F);
    At(*milestones, Spot::TopLeft, {WeeklyBarLeft, -BodyTop - 60.0F}, {WeeklyBarWidth, 160.0F});
    popup._weeklyTasksMilestones = milestones;
    Engine::SceneObject& milestonesObject = *milestones->SceneObject();
    // The milestones spread over the bar's whole width.
    Engine::UIRect* holder = Rect(milestonesObject, "WeeklyTasksRewardsHolder", 300.0F);
    Stretch(*holder);
    popup._weeklyTasksRewardsHolder = holder;
    popup._weeklyTasksRewardsLayout = holder->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    popup._weeklyTasksMilestonesSeparator = Rect(milestonesObject, "WeeklyTasksMilestonesSeparator", 10.0F);
    // The separators divide the bar's whole width.
    popup._progressIndicatorRT = Rect(milestonesObject, "ProgressIndicatorRT", 500.0F);
    Stretch(popup._progressIndicatorRT);
    UX::UXLibHorizontalLayout* separators = HorizontalLayout(milestonesObject, "LayoutSeparatorImages", 500.0F);
    Stretch(separators);
    popup._layoutSeparatorImages = separators;
    // A separator is a dark line across the bar: each copy cuts it into one more segment.
    Engine::Image* separator = Image(*separators->SceneObject(), "SeparatorImage", 10.0F);
    separator->SetColor(DarkFaceColour);
    separator->SetRaycastTarget(false);
    popup._separatorImages.emplace_back(separator);

    // The card templates wait under an inactive holder: their copies are active where they are put.
    Engine::SceneObject& templates = *Popups::Rect(root, "Templates")->SceneObject();
    templates.SetActive(false);
    popup._weeklyTasksRewardTemplate =
        Card<UP::WeeklyTasksRewardBehaviour>(templates, WeeklyTasksRewardKey, "WeeklyTasksRewardTemplate");
    popup._dailyTasksRewardTemplate = Card<UP::DailyTaskCardBehaviour>(templates, DailyTaskCardKey, "DailyTasksRewardTemplate");

    UX::UXLibHorizontalLayout* header = HorizontalLayout(root, "DailyTasksHeaderLayout", 600.0F);
    At(header, Spot::BottomLeft, {SideInset, BodyBottom + DailyCardSize.y + 20.0F}, {800.0F, 60.0F});
    popup._dailyTasksHeaderLayout = header;
    popup._dailyTasksRemainingTimeTimer = KitComponent(*header->SceneObject(), "DailyTasksRemainingTimeTimer");
    At(popup._dailyTasksRemainingTimeTimer, Spot::Left, {0.0F, 0.0F}, {600.0F, 60.0F});
    CaptionedTimer(*popup._dailyTasksRemainingTimeTimer, "daily_tasks_new_in", {600.0F, 60.0F}, 280.0F);
    popup._dailyTasksNewNotification = Popups::Rect(*header->SceneObject(), "DailyTasksNewNotification");
    At(RectOf(*popup._dailyTasksNewNotification->SceneObject()), Spot::Left, {620.0F, 0.0F}, {50.0F, 50.0F});
    Engine::UIRect* dailyHolder = Rect(root, "DailyTasksRewardsHolder", 600.0F);
    const Engine::Vector2 dailySize{1920.0F - 2.0F * SideInset - DailyCardSize.x - 40.0F, DailyCardSize.y};
    At(*dailyHolder, Spot::BottomLeft, {SideInset, BodyBottom}, dailySize);
    popup._dailyTasksRewardsHolder = dailyHolder;
    popup._dailyTasksRewardsLayout = dailyHolder->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    popup._dailyTaskExtraBonusCard = ExtraBonusCard(root);
    popup._dailyTasksBlocker = Rect(root, "DailyTasksBlocker", 10.0F);
    At(*popup._dailyTasksBlocker, Spot::BottomLeft, {SideInset, BodyBottom}, dailySize);
}

} // namespace

void RegisterTasksPopupTemplates(const std::string& folder) {
    RegisterCard(WeeklyTasksRewardKey, &BuildWeeklyTasksReward);
    RegisterCard(DailyTaskCardKey, &BuildDailyTaskCard);
    Engine::UITemplates::RegisterAsset(folder + "/" + std::string(PopupIds::WeeklyTasks), Laid(&BuildWeeklyTasks));
}

} // namespace Content::Templates::Popups::LiveOps
