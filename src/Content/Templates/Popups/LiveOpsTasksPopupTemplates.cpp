// The weekly and daily tasks popup with its milestone and task cards, and the full-bank notice.
#include <memory>

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopups.h"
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

// A timer: a kit component whose text counts down.
UX::UXLibBasicComponent* Timer(Engine::Transform* parent, const std::string& name) { return Component(parent, name); }

// A reward shown by its image and text (a vehicle reward).
UX::UXLibBasicComponent* RewardImageText(Engine::Transform* parent) {
    UX::UXLibBasicComponent* reward = Component(parent, "RewardImageText");
    reward->Image = ImageChild(reward->Transform(), "RewardImage");
    return reward;
}

// A weekly milestone: 40 wide, placed along the weekly bar by its share of the points.
void BuildWeeklyTasksReward(Engine::SceneObject& card) {
    Engine::Transform* at = card.Transform();
    auto* reward = card.AddComponent<UP::WeeklyTasksRewardBehaviour>();
    auto* rect = static_cast<Engine::UIRect*>(card.Transform());
    rect->SetSizeDelta(Engine::Vector2{40.0F, 100.0F});
    reward->_mainUIRect = rect;
    reward->_claimButton = card.AddComponent<Engine::Button>();
    reward->_rewardImageText = RewardImageText(at);
    reward->_materialItemComponent = Card<SW::MaterialItemComponentBehaviour>(at, MaterialTileKey, "MaterialItemComponent");
    reward->_checkMarkImageTransform = Rect(at, "CheckMarkImage");
    reward->_stateManager = States(at, "StateManager",
                                   {"Unavailable", "UnavailableWithHighlight", "Claimable", "ClaimableWithHighlight",
                                    "Claimed", "ClaimedWithHighlight"});
}

void BuildDailyTaskCard(Engine::SceneObject& card) {
    Engine::Transform* at = card.Transform();
    auto* daily = card.AddComponent<UP::DailyTaskCardBehaviour>();
    daily->_taskDescriptionText = Text(at, "TaskDescriptionText");
    daily->_taskImage = ImageChild(at, "TaskImage");
    daily->_taskProgressBar = Bar(at, "TaskProgressBar");
    daily->_checkMarkImageTransform = Rect(at, "CheckMarkImage");
    daily->_stateManager = States(at, "StateManager", {"InProgress", "Completed"});
}

UP::DailyTaskExtraBonusCardBehaviour* ExtraBonusCard(Engine::Transform* parent) {
    Engine::UIRect* rect = Rect(parent, "DailyTaskExtraBonusCard");
    auto* bonus = rect->SceneObject()->AddComponent<UP::DailyTaskExtraBonusCardBehaviour>();
    bonus->_claimButton = rect->SceneObject()->AddComponent<Engine::Button>();
    bonus->_rewardImageText = RewardImageText(rect);
    bonus->_rewardImage = ImageChild(rect, "RewardImage");
    bonus->_taskProgressBar = Bar(rect, "TaskProgressBar");
    bonus->_checkMarkImageTransform = Rect(rect, "CheckMarkImage");
    bonus->_stateManager = States(rect, "StateManager", {"InProgress", "Claim", "Claimed"});
    return bonus;
}

// The weekly bar 500 wide with its milestones on a 300 wide holder and 10 wide separators; the
// daily cards on a 600 wide holder, covered by the blocker once the day's tasks are done.
void BuildWeeklyTasks(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::WeeklyTasksPopupBehaviour>();
    popup->_stateManager = States(at, "StateManager", {"InProgress", "Completed"});
    auto* graph = Rect(at, "Animations")->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    popup->_animations.GraphController = graph;

    popup->_weeklyTasksProgressBar = Bar(at, "WeeklyTasksProgressBar");
    popup->_weeklyTasksProgress = Text(at, "WeeklyTasksProgress");
    popup->_weeklyTasksRemainingTimeTimer = Timer(at, "WeeklyTasksRemainingTimeTimer");
    popup->_nextChallengeTimer = Timer(at, "NextChallengeTimer");
    popup->_weeklyTasksNewNotification = Rect(at, "WeeklyTasksNewNotification");
    Engine::UIRect* milestones = Rect(at, "WeeklyTasksMilestones", 500.0F);
    popup->_weeklyTasksMilestones = milestones;
    Engine::UIRect* holder = Rect(milestones, "WeeklyTasksRewardsHolder", 300.0F);
    popup->_weeklyTasksRewardsHolder = holder;
    popup->_weeklyTasksRewardsLayout = holder->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    popup->_weeklyTasksMilestonesSeparator = Rect(milestones, "WeeklyTasksMilestonesSeparator", 10.0F);
    popup->_progressIndicatorRT = Rect(milestones, "ProgressIndicatorRT", 500.0F);
    UX::UXLibHorizontalLayout* separators = HorizontalLayout(milestones, "LayoutSeparatorImages", 500.0F);
    popup->_layoutSeparatorImages = separators;
    popup->_separatorImages.emplace_back(ImageChild(separators->Transform(), "SeparatorImage", 10.0F));
    // The card templates wait under an inactive holder: their copies are active where they are put.
    Engine::UIRect* templates = Rect(at, "Templates");
    templates->SceneObject()->SetActive(false);
    popup->_weeklyTasksRewardTemplate =
        Card<UP::WeeklyTasksRewardBehaviour>(templates, WeeklyTasksRewardKey, "WeeklyTasksRewardTemplate");

    UX::UXLibHorizontalLayout* header = HorizontalLayout(at, "DailyTasksHeaderLayout", 600.0F);
    popup->_dailyTasksHeaderLayout = header;
    popup->_dailyTasksRemainingTimeTimer = Timer(header->Transform(), "DailyTasksRemainingTimeTimer");
    popup->_dailyTasksNewNotification = Rect(header->Transform(), "DailyTasksNewNotification");
    Engine::UIRect* dailyHolder = Rect(at, "DailyTasksRewardsHolder", 600.0F);
    popup->_dailyTasksRewardsHolder = dailyHolder;
    popup->_dailyTasksRewardsLayout = dailyHolder->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    popup->_dailyTasksRewardTemplate = Card<UP::DailyTaskCardBehaviour>(templates, DailyTaskCardKey, "DailyTasksRewardTemplate");
    popup->_dailyTaskExtraBonusCard = ExtraBonusCard(at);
    popup->_dailyTasksBlocker = Rect(at, "DailyTasksBlocker", 10.0F);
}

// The notice's panel: its title, its text and the button that closes it.
void BuildFullBank(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* popup = root.AddComponent<UP::FullBankPopupBehaviour>();
    Engine::UIRect* panel = Rect(at, "ModularComponent", 600.0F);
    auto* modular = panel->SceneObject()->AddComponent<SW::ModularComponent>();
    modular->TitleText = Text(panel, "TitleText");
    modular->Texts.emplace_back(Text(panel, "BodyText"));
    auto* ok = KitButton(panel, "OkButton");
    modular->Buttons.emplace_back(ok);
    popup->CloseButtons.emplace_back(ok->Button);
}

} // namespace

void RegisterTasksPopupTemplates(const std::string& folder) {
    RegisterCard(WeeklyTasksRewardKey, &BuildWeeklyTasksReward);
    RegisterCard(DailyTaskCardKey, &BuildDailyTaskCard);
    const auto add = [&folder](std::string_view id, void (*build)(Engine::SceneObject&)) {
        Engine::Resources::RegisterTemplate(folder + "/" + std::string(id), build);
    };
    add(PopupIds::WeeklyTasks, &BuildWeeklyTasks);
    add(PopupIds::FullBank, &BuildFullBank);
}

} // namespace Content::Templates::Popups::LiveOps
