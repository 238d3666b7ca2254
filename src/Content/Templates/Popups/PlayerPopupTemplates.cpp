#include "Content/Templates/Popups/PlayerPopupTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UIGraph/Graph.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Engine/Templates.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/Video/VideoPlayer.h"
#include "Engine/UITemplates.h"
#include "System/Exception.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/SocialInvitePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace UX = Quarrowe::Common::UxLibrary;

// The friends illustration and the tag: logo, company name, the reward (image and amount in a
// row), the countdown, the two backgrounds, the invite and company profile buttons, where the
// reward flies from, and the three states; the tag's animations on their own graph.
void BuildSocialInvite(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::SocialInvitePopupBehaviour>(root, "social_invite");
    popup._FAKE_friendImage = Image(root, "FriendImage");
    Engine::SceneObject& tagObject = *Rect(root, "PlayerTag")->SceneObject();
    auto* tag = tagObject.AddComponent<UI::PlayerTagComponentBehaviour>();
    tag->_tagMainBgImage = Image(tagObject, "TagMainBg");
    tag->_tagAdditionalBgImage = Image(tagObject, "TagAdditionalBg");
    tag->_companyLogo = Image(tagObject, "CompanyLogo");
    tag->_companyNameText = Text(tagObject, "CompanyName");
    auto* reward = KitComponent(tagObject, "Reward");
    reward->Image = Image(*reward->SceneObject(), "RewardImage");
    reward->Layout = reward->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    tag->_rewardComponent = reward;
    tag->_timerComponent = KitComponent(tagObject, "Timer");
    tag->_inviteButton = KitButton(tagObject, "InviteButton");
    tag->_companyProfileButton = KitButton(tagObject, "CompanyProfileButton");
    // What a finger presses, standing apart from the tag's pictures and from one another.
    tag->_inviteButton->SceneObject()->AddComponent<Engine::Image>();
    tag->_companyProfileButton->SceneObject()->AddComponent<Engine::Image>();
    Placed(reward, {220.0F, 0.0F}, {120.0F, 60.0F});
    Placed(tag->_inviteButton.Get(), {0.0F, -160.0F}, {220.0F, 70.0F});
    Placed(tag->_companyProfileButton.Get(), {0.0F, -250.0F}, {220.0F, 70.0F});
    tag->_collectSourcePoint = Rect(tagObject, "CollectSourcePoint")->SceneObject()->Transform();
    tag->_stateManager = States(tagObject, "States", {tag->_rewardState, tag->_timerState, tag->_noRewardState});
    popup._playerTagComponent = tag;
    auto* graph = tagObject.AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    popup._playerTagAnimations.GraphController = graph;
    CloseButton(root, popup);
}

// The screen image (hidden until the video plays), the skip and start buttons over it, and the
// holder the video object is created under.
void BuildVideo(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::VideoPopupBehaviour>(root, "video");
    popup._canvasGroup = root.AddComponent<Engine::CanvasGroup>();
    popup._videoHolder = Rect(root, "VideoHolder")->SceneObject()->Transform();
    Engine::UIRect* screen = Rect(root, "ScreenRawImage");
    popup._screenRawImage = screen->SceneObject()->AddComponent<Engine::RawImage>();
    screen->SceneObject()->SetActive(false);
    Stretch(*screen);
    // The skip button in the bottom right corner while it plays; the start button in the middle of
    // the bottom edge once it has ended.
    popup._skipButton = KitButton(root, "SkipButton");
    Stretch(OwnText(*popup._skipButton->SceneObject(), "Label", "video_skip"));
    ButtonFace(popup._skipButton.Get());
    At(popup._skipButton.Get(), Spot::BottomRight, {-EdgeMargin, BodyBottom}, ActionButtonSize);
    popup._startButton = KitButton(root, "StartButton");
    Stretch(OwnText(*popup._startButton->SceneObject(), "Label", "video_start"));
    ButtonFace(popup._startButton.Get());
    At(popup._startButton.Get(), Spot::Bottom, {0.0F, BodyBottom}, ActionButtonSize);
}

// A video object of the catalog: the player with its clip (it starts by itself) and the controller
// that shows it on the popup's screen.
void BuildTutorialVideo(Engine::SceneObject& root) {
    auto* player = root.AddComponent<Engine::VideoPlayer>();
    player->SetClip(std::make_shared<Engine::VideoClip>("tutorial_intro", 1280, 720, TutorialVideoFrames, 30.0));
    root.AddComponent<UI::VideoViewControllerBehaviour>();
}

using Game::Presentation::UI::SharedComponents::HeadquartersTaskCardBehaviour;

// One era goal card: picture and name, description, progress, the claim button, the rewards in a
// row (their tile kept inactive, outside the row it fills), and the two looks.
void BuildTaskCard(Engine::SceneObject& root) {
    if (auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform())) rect->SetSizeDelta({700.0F, 160.0F});
    auto* card = root.AddComponent<HeadquartersTaskCardBehaviour>();
    auto* info = KitComponent(root, "TaskInfo");
    info->Image = Image(*info->SceneObject(), "TaskImage");
    card->_taskInfo = info;
    card->_descriptionText = Text(root, "DescriptionText");
    card->_progressBar = Bar(root, "ProgressBar", {.ValueText = true});
    card->_actionButton = KitButton(root, "ActionButton");
    auto* reward = KitComponent(root, "RewardTemplate", 1);
    reward->Image = Image(*reward->SceneObject(), "RewardTemplateImage");
    reward->SceneObject()->SetActive(false);
    card->_rewardTemplate = reward;
    Engine::UIRect* rewards = Rect(root, "Rewards");
    card->_rewardsParent = rewards;
    card->_layoutRewards = rewards->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    card->_cardStateManager = States(root, "CardStates", {card->_stateDefault, card->_stateClaim});
    card->_difficultyStateManager = States(root, "DifficultyStates", {card->_stateNormal, card->_stateHard});
}

// The cards' scroll with its vertical layout, and the popup's own animation graph.
template <class TPopup>
void TaskCardList(Engine::SceneObject& root, TPopup& popup) {
    ScrollParts scroll = Scroll(root, "TaskCards");
    popup._taskCardsContent = scroll.Content;
    popup._taskCardsLayout = scroll.Content->SceneObject()->template AddComponent<UX::UXLibVerticalLayout>();
    popup._headquartersTaskCardTemplate = ShippedTemplate<HeadquartersTaskCardBehaviour>(TaskCardItemPath);
    auto* graph = Rect(root, "FunctionalityAnimations")->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    popup._functionalityAnimations.GraphController = graph;
}

// A tab "<name>" with its icon "<name>Icon".
UX::UXLibTabButton* AchievementsTab(Engine::SceneObject& parent, const std::string& name) {
    auto* tab = KitSwitch<UX::UXLibTabButton>(parent, name);
    tab->Image = Image(*tab->SceneObject(), name + "Icon");
    return tab;
}

void BuildAchievements(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::AchievementsPopupBehaviour>(root, "achievements");
    TitleBarParts bar = TitleBar(root);
    popup._closeButton = bar.Close->SceneObject()->AddComponent<UX::UXLibButton>();
    popup._closeButton->Button = bar.Close;
    popup._backButton = KitButton(root, "BackButton");
    popup._infoButton = PlainButton(root, "InfoButton");
    Engine::SceneObject& tabs = *Rect(root, "TabButtons")->SceneObject();
    popup._tabButtonsLayout = tabs.AddComponent<UX::UXLibHorizontalLayout>();
    popup._cityTabButton = AchievementsTab(tabs, "CityTab");
    popup._fleetTabButton = AchievementsTab(tabs, "FleetTab");
    popup._homebaseTabButton = AchievementsTab(tabs, "HomebaseTab");
    TaskCardList(root, popup);
}

// The ribbon with the company level's name and its progress, and the company value points'
// collect flight handed to each card.
void BuildChallenges(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ChallengesPopupBehaviour>(root, "challenges");
    TitleBarParts bar = TitleBar(root);
    popup._closeButton = bar.Close->SceneObject()->AddComponent<UX::UXLibButton>();
    popup._closeButton->Button = bar.Close;
    popup._backButton = KitButton(root, "BackButton");
    popup._infoButton = PlainButton(root, "InfoButton");
    Engine::SceneObject& ribbon = *Rect(root, "Ribbon")->SceneObject();
    popup._ribbonHeaderText = Text(ribbon, "RibbonHeaderText");
    popup._ribbonHeaderProgressBar = Bar(ribbon, "RibbonHeaderProgressBar", {.ValueText = true});
    auto* config = Rect(root, "CollectSystemConfig")->SceneObject()->AddComponent<UX::UXLibCollectSystemConfig>();
    config->IsTargetObject = true;
    config->TargetObject = popup._ribbonHeaderProgressBar->SceneObject()->Transform();
    popup._collectSystemConfig = config;
    TaskCardList(root, popup);
}

} // namespace

void RegisterPlayerPopupTemplates(const std::string& folder) {
    RegisterPopups(folder, {
        {"social_invite", &BuildSocialInvite},
    });
    // The card first: both lists instantiate it.
    Engine::UITemplates::RegisterAsset(TaskCardItemPath, &BuildTaskCard);
    RegisterPopups(folder, {
        {"achievements", &BuildAchievements},
        {"challenges", &BuildChallenges},
        {"video", &BuildVideo},
    });
    Engine::Templates::Register(TutorialVideoKey, &BuildTutorialVideo);
}

} // namespace Content::Templates::Popups
