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
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoImagesBehaviour.h"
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
    // The friends above the player's tag; the tag's line (logo, name, then the reward or the time
    // to the next one) over its backgrounds, its two buttons side by side below that line.
    TopTitle(root, "social_invite_title");
    popup._FAKE_friendImage = Image(root, "FriendImage");
    At(popup._FAKE_friendImage.Get(), Spot::Top, {0.0F, -BodyTop}, {900.0F, 300.0F});
    Engine::UIRect* tagRect = Rect(root, "PlayerTag");
    At(*tagRect, Spot::Top, {0.0F, -BodyTop - 340.0F}, {1100.0F, 320.0F});
    Engine::SceneObject& tagObject = *tagRect->SceneObject();
    auto* tag = tagObject.AddComponent<UI::PlayerTagComponentBehaviour>();
    tag->_tagMainBgImage = Image(tagObject, "TagMainBg");
    Stretch(tag->_tagMainBgImage.Get());
    tag->_tagAdditionalBgImage = Image(tagObject, "TagAdditionalBg");
    At(tag->_tagAdditionalBgImage.Get(), Spot::TopRight, {0.0F, 0.0F}, {340.0F, 160.0F});
    // The player's logo, its widget following the player's changes; the tag's image is its
    // background layer.
    auto* logo = LogoImages(tagObject, "CompanyLogo");
    At(RectOf(logo), Spot::TopLeft, {20.0F, -20.0F}, {120.0F, 120.0F});
    tag->_companyLogo = logo->_companyBackgroundImage;
    tag->_companyNameText = Text(tagObject, "CompanyName");
    At(tag->_companyNameText.Get(), Spot::TopLeft, {160.0F, -40.0F}, {560.0F, 80.0F});
    FitToRect(*tag->_companyNameText);
    // The reward and the countdown only show: neither is a control.
    auto* reward = KitDisplay(tagObject, "Reward");
    reward->Image = Image(*reward->SceneObject(), "RewardImage");
    RectOf(reward->Image.Get()).SetSizeDelta({64.0F, 64.0F});
    reward->Layout = reward->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    reward->Layout->SetSpacing(IconTextGap);
    tag->_rewardComponent = reward;
    Centre(*reward->Text);
    tag->_timerComponent = KitDisplay(tagObject, "Timer");
    // The time to the next reward under what it counts down to.
    Engine::TextComponent* timerCaption = OwnText(*tag->_timerComponent->SceneObject(), "TimerCaption", "social_invite_next_reward");
    Band(timerCaption, {.Inset = 0.0F, .Height = 36.0F});
    FitToRect(Centre(*timerCaption));
    Band(tag->_timerComponent->Text.Get(), {.Inset = 0.0F, .Height = 44.0F, .AtBottom = true});
    FitToRect(Centre(*tag->_timerComponent->Text));
    tag->_inviteButton = KitButton(tagObject, "InviteButton");
    tag->_companyProfileButton = KitButton(tagObject, "CompanyProfileButton");
    // What a finger presses, standing apart from the tag's pictures and from one another, each
    // saying what it does.
    for (const auto& [button, key] : {std::pair{tag->_inviteButton.Get(), std::string_view("social_invite_button")},
                                      std::pair{tag->_companyProfileButton.Get(), std::string_view("company_profile_title")}}) {
        ButtonFace(button);
        Stretch(Localized(button->Text.Get(), key));
    }
    // The reward and the time to the next one share the line's end: each shows in its own state.
    At(reward, Spot::TopRight, {-20.0F, -40.0F}, {300.0F, 80.0F});
    At(tag->_timerComponent.Get(), Spot::TopRight, {-20.0F, -40.0F}, {300.0F, 80.0F});
    At(tag->_inviteButton.Get(), Spot::Bottom, {-170.0F, 30.0F}, {300.0F, 100.0F});
    At(tag->_companyProfileButton.Get(), Spot::Bottom, {170.0F, 30.0F}, {300.0F, 100.0F});
    tag->_collectSourcePoint = Rect(tagObject, "CollectSourcePoint")->SceneObject()->Transform();
    tag->_stateManager = ShowingStates(tagObject, "States",
                                       {{tag->_rewardState, {&RectOf(reward)}},
                                        {tag->_timerState, {&RectOf(tag->_timerComponent.Get())}},
                                        {tag->_noRewardState, {}}});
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
    StandInFace(*popup._screenRawImage);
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

// The achievements popup's title, the template's own text.
constexpr std::string_view AchievementsTitleKey = "hq_achievements_title";

// One era goal card across the list: its picture at the left with the name and description
// beside it and the progress below them; the rewards in a row (their tile kept inactive, outside
// the row it fills) before the claim button at the right, shown in the claimable look; and the two
// looks.
constexpr Engine::Vector2 TaskCardSize{1500.0F, 200.0F};

void BuildTaskCard(Engine::SceneObject& root) {
    RectOf(root).SetSizeDelta(TaskCardSize);
    auto* card = root.AddComponent<HeadquartersTaskCardBehaviour>();
    auto* info = KitComponent(root, "TaskInfo");
    info->Image = Image(*info->SceneObject(), "TaskImage");
    // The info is its picture; the name stands beside it on the card, not on the picture, so it
    // reads light as the description under it.
    At(info, Spot::Left, {20.0F, 0.0F}, {160.0F, 160.0F});
    Stretch(info->Image.Get());
    RectOf(info->Text.Get()).SetParent(Engine::Ref<Engine::Transform>(root.Transform()), false);
    At(info->Text.Get(), Spot::TopLeft, {200.0F, -20.0F}, {680.0F, 60.0F});
    card->_taskInfo = info;
    card->_descriptionText = Text(root, "DescriptionText");
    At(card->_descriptionText, Spot::Left, {200.0F, 0.0F}, {680.0F, 50.0F});
    card->_progressBar = Bar(root, "ProgressBar", {.ValueText = true});
    At(card->_progressBar, Spot::BottomLeft, {200.0F, 20.0F}, {640.0F, 40.0F});
    BarFace(*card->_progressBar);
    card->_actionButton = KitButton(root, "ActionButton");
    At(card->_actionButton, Spot::Right, {-20.0F, 0.0F}, {300.0F, 110.0F});
    auto* reward = KitComponent(root, "RewardTemplate", 1);
    reward->Image = Image(*reward->SceneObject(), "RewardTemplateImage");
    RectOf(reward).SetSizeDelta({120.0F, 120.0F});
    At(reward->Image.Get(), Spot::Top, {0.0F, 0.0F}, {90.0F, 80.0F});
    At(reward->Text.Get(), Spot::Bottom, {0.0F, 0.0F}, {120.0F, 40.0F});
    Stretch(*reward->SubComponents.front().MainHolder);
    reward->SceneObject()->SetActive(false);
    card->_rewardTemplate = reward;
    Engine::UIRect* rewards = Rect(root, "Rewards");
    At(*rewards, Spot::Right, {-340.0F, 0.0F}, {260.0F, 130.0F});
    card->_rewardsParent = rewards;
    card->_layoutRewards = rewards->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    // The claim button shows only in the claimable look.
    card->_cardStateManager = ShowingStates(root, "CardStates",
                                            {{card->_stateDefault, {}}, {card->_stateClaim, {&RectOf(card->_actionButton.Get())}}});
    card->_actionButton->SceneObject()->SetActive(false);
    card->_difficultyStateManager = States(root, "DifficultyStates", {card->_stateNormal, card->_stateHard});
}

// The cards' scroll below what stands above it (top, from the popup's top edge) with its vertical
// layout, and the popup's own animation graph.
template <class TPopup>
void TaskCardList(Engine::SceneObject& root, TPopup& popup, float top) {
    ScrollParts scroll = Scroll(root, "TaskCards", false, {TaskCardSize.x, 700.0F});
    ScrollBody(scroll, {.Left = SideInset, .Right = SideInset, .Top = top, .Bottom = BodyBottom});
    popup._taskCardsContent = scroll.Content;
    popup._taskCardsLayout = scroll.Content->SceneObject()->template AddComponent<UX::UXLibVerticalLayout>();
    popup._headquartersTaskCardTemplate = ShippedTemplate<HeadquartersTaskCardBehaviour>(TaskCardItemPath);
    auto* graph = Rect(root, "FunctionalityAnimations")->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    popup._functionalityAnimations.GraphController = graph;
}

// The title bar with its close button and the title's own text; the info button in the top left
// corner and the back button (hidden by the popups) beside it.
template <class TPopup>
void TaskCardsTitle(Engine::SceneObject& root, TPopup& popup, std::string_view titleKey) {
    TitleBarParts bar = TitleBar(root, nullptr, titleKey);
    popup._closeButton = bar.Close->SceneObject()->AddComponent<UX::UXLibButton>();
    popup._closeButton->Button = bar.Close;
    popup._infoButton = PlainButton(root, "InfoButton");
    At(popup._infoButton, Spot::TopLeft, {SideInset, -30.0F}, {110.0F, 100.0F});
    popup._backButton = KitButton(root, "BackButton");
    At(popup._backButton, Spot::TopLeft, {SideInset + 130.0F, -30.0F}, {110.0F, 100.0F});
}

constexpr Engine::Vector2 AchievementsTabSize{320.0F, 90.0F};

// A tab "<name>" with its icon "<name>Icon" and its label's own text.
UX::UXLibTabButton* AchievementsTab(Engine::SceneObject& parent, const std::string& name, std::string_view labelKey, int index) {
    auto* tab = KitSwitch<UX::UXLibTabButton>(parent, name);
    tab->Image = Image(*tab->SceneObject(), name + "Icon");
    At(tab, Spot::Left, {static_cast<float>(index) * (AchievementsTabSize.x + 20.0F), 0.0F}, AchievementsTabSize);
    At(tab->Image.Get(), Spot::Left, {10.0F, 0.0F}, {70.0F, 70.0F});
    At(tab->Text.Get(), Spot::Right, {-10.0F, 0.0F}, {220.0F, 70.0F});
    tab->Text->SceneObject()->AddComponent<Quarrowe::Common::Localization::AutoLocalizatorBehaviour>()->TranslationId = labelKey;
    return tab;
}

// The three tabs in a row below the title, the cards of the chosen one below them.
void BuildAchievements(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::AchievementsPopupBehaviour>(root, "achievements");
    TaskCardsTitle(root, popup, AchievementsTitleKey);
    Engine::UIRect* tabsRect = Rect(root, "TabButtons");
    Band(*tabsRect, {.Inset = BodyTop, .Height = AchievementsTabSize.y, .SideInset = SideInset});
    Engine::SceneObject& tabs = *tabsRect->SceneObject();
    popup._tabButtonsLayout = tabs.AddComponent<UX::UXLibHorizontalLayout>();
    popup._cityTabButton = AchievementsTab(tabs, "CityTab", "GUI060", 0);
    popup._fleetTabButton = AchievementsTab(tabs, "FleetTab", "GUI058", 1);
    popup._homebaseTabButton = AchievementsTab(tabs, "HomebaseTab", "GUI057", 2);
    TaskCardList(root, popup, BodyTop + AchievementsTabSize.y + 20.0F);
}

// The ribbon with the company level's name and its progress below the title, the cards below it,
// and the company value points' collect flight handed to each card.
void BuildChallenges(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ChallengesPopupBehaviour>(root, "challenges");
    TaskCardsTitle(root, popup, "GUI066");
    Engine::UIRect* ribbonRect = Rect(root, "Ribbon");
    Band(*ribbonRect, {.Inset = BodyTop, .Height = 90.0F, .SideInset = SideInset});
    Engine::SceneObject& ribbon = *ribbonRect->SceneObject();
    popup._ribbonHeaderText = Text(ribbon, "RibbonHeaderText");
    At(popup._ribbonHeaderText, Spot::Left, {0.0F, 0.0F}, {600.0F, 70.0F});
    popup._ribbonHeaderProgressBar = Bar(ribbon, "RibbonHeaderProgressBar", {.ValueText = true});
    At(popup._ribbonHeaderProgressBar, Spot::Right, {0.0F, 0.0F}, {800.0F, 50.0F});
    BarFace(*popup._ribbonHeaderProgressBar);
    auto* config = Rect(root, "CollectSystemConfig")->SceneObject()->AddComponent<UX::UXLibCollectSystemConfig>();
    config->IsTargetObject = true;
    config->TargetObject = popup._ribbonHeaderProgressBar->SceneObject()->Transform();
    popup._collectSystemConfig = config;
    TaskCardList(root, popup, BodyTop + 110.0F);
}

} // namespace

void RegisterPlayerPopupTemplates(const std::string& folder) {
    RegisterPopups(folder, {
        {"social_invite", &BuildSocialInvite},
    });
    // The card first: both lists instantiate it.
    RegisterLaidOut(TaskCardItemPath, Laid(&BuildTaskCard));
    RegisterPopups(folder, {
        {"achievements", Laid(&BuildAchievements)},
        {"challenges", Laid(&BuildChallenges)},
        {"video", &BuildVideo},
    });
    Engine::Templates::Register(TutorialVideoKey, &BuildTutorialVideo);
}

} // namespace Content::Templates::Popups
