// The player's own popups on their shipped templates over the real definitions: the achievements
// and challenges with their task cards, the social invite's tag, and the video's wait for gifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/EngineCore.h"
#include "Engine/Transform.h"
#include "Platform/AndroidBridge.h"
#include "Platform/HeadlessAndroidBridge.h"
#include "Scripts/Game/Model/Company/CompanyModel.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/EraGoal/EraGoalModel.h"
#include "Scripts/Game/Model/Gifts/GiftsModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/SocialInvitePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupBehaviour.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::UI::SharedComponents::HeadquartersTaskCardBehaviour;
using Strings = std::vector<std::string>;

// The registry is a function-local static: built on the first call, shared by the tests and valid
// until the program ends. A model that a test fetches from the context has to be in this list, as
// GiftsModel is for the video test.
const Game::Model::ModelRegistry& PlayerPopupModels() {
    namespace M = Game::Model;
    static const M::ModelRegistry registry =
        M::ModelRegistry::Of<M::Player::PlayerModel, M::Era::EraModel, M::Warehouse::WarehouseModel,
                             M::EraGoal::EraGoalModel, M::Company::CompanyModel, M::Gifts::GiftsModel,
                             M::SocialInvite::SocialInviteModel, M::Boost::BoostModel>();
    return registry;
}

// Adds the player's models, a start state written as JSON and helpers that read the task cards the
// way a player sees them.
class PlayerShippedPopupsTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    const Game::Model::ModelRegistry& Models() const override { return PlayerPopupModels(); }

    // goal_city: level 1 at 10 (10 gems), 2 at 50 (20 gems), 3 at 100, the last; goal_fleet: level 2 at 5.
    void Start(const std::string& goals, const std::string& company = R"({"Level": 1, "TotalCompanyValue": 500})",
               const std::string& lastRewardedLink = "2026-01-01T00:00:00Z", const std::string& gifts = R"({"Gifts": []})") {
        // The templates are chosen and the state is loaded before the popups start. The goals
        // argument is the inside of a JSON array, so several goals are joined with a comma by the
        // caller.
        UseShippedTemplates();
        LoadWith({{"player", R"({"Id": "p1", "Level": 1, "Name": "Old Rail Co"})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"era_goal", R"({"EraGoals": [)" + goals + "]}"},
                  {"company", company},
                  {"social_invite", R"({"LastLinkWithRewardsGeneratedAt": ")" + lastRewardedLink + R"("})"},
                  {"gifts", gifts}});
        StartPopups();
    }
    // Writes one goal as JSON. An empty collected leaves the last key out, which stands for a goal
    // with no level collected yet; Goal("goal_city", 20, "goal_city_1") has progress 20 with level
    // 1 already collected.
    static std::string Goal(const std::string& id, int progress, const std::string& collected = "") {
        return R"({"DefinitionId": ")" + id + R"(", "Progress": )" + std::to_string(progress) +
               (collected.empty() ? "" : R"(, "LastCollectedLevelDefinitionId": ")" + collected + R"(")") + "}";
    }
    // Advances in steps of a tenth of a second instead of one jump, so that whatever runs on time
    // is updated along the way. Seconds(1) makes 10 steps; the count is cut to a whole number, so
    // less than 0.1 advances nothing.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) Advance(System::TimeSpan::FromSeconds(0.1));
    }
    // Works for any popup with a _taskCardsContent, here the achievements and the challenges. The
    // pointers belong to the popup's current drawing, so fetch them again after a change.
    template <class TPopup>
    static std::vector<HeadquartersTaskCardBehaviour*> Cards(const TPopup& popup) {
        std::vector<HeadquartersTaskCardBehaviour*> cards;
        const Engine::Transform* content = popup._taskCardsContent.Get();
        for (int i = 0; i < content->ChildCount(); ++i) {
            auto* object = content->GetChild(i)->SceneObject();
            // Children that are switched off are not on show and don't count as cards.
            if (!object->ActiveSelf()) continue;
            cards.push_back(object->GetComponent<HeadquartersTaskCardBehaviour>());
        }
        return cards;
    }
    // Keeps the order of the cards, so a comparison with a list checks the order as well as the
    // names.
    static Strings Names(const std::vector<HeadquartersTaskCardBehaviour*>& cards) {
        Strings names;
        for (auto* card : cards) names.push_back(card->_taskInfo->Text->Text());
        return names;
    }
};

TEST_F(PlayerShippedPopupsTest, AchievementsOpenOnTheCityTabAndATabShowsOnlyItsCategorysGoals) {
    // The fleet goal comes first in the data, so opening on the city tab can't be a result of the
    // goals' order.
    Start(Goal("goal_fleet", 1) + "," + Goal("goal_city", 12));
    Popups().Open(AchievementsPopupParameters{});
    Seconds(1);
    auto* popup = Top<AchievementsPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedTab(), AchievementsPopupTabTypeEnum::CITY) << "no tab given: the city";
    EXPECT_TRUE(popup->_cityTabButton->IsSelected());
    EXPECT_EQ(Names(Cards(*popup)), (Strings{"[goal_city_name]"}));
    EXPECT_FALSE(popup->_backButton->SceneObject()->ActiveSelf());

    // Neither loaded goal belongs to this category, so the list has to be emptied of the city's
    // card and not just left as it was.
    popup->_homebaseTabButton->Button->Click();
    Seconds(1);
    EXPECT_EQ(popup->SelectedTab(), AchievementsPopupTabTypeEnum::HOMEBASE);
    EXPECT_TRUE(Cards(*popup).empty()) << "a category without goals shows an empty list";
    popup->_fleetTabButton->Button->Click();
    Seconds(1);
    EXPECT_EQ(Names(Cards(*popup)), (Strings{"[goal_fleet_name]"}));
}

// Each case loads one goal with another progress and last collected level, then compares the bar,
// the rewards and the state of its only card.
TEST_F(PlayerShippedPopupsTest, ATaskCardShowsItsNextLevelOrItsLastCollectedOneAndClaimsOnlyWhenReady) {
    struct Case {
        std::string Name;
        int Progress;
        std::string Collected;
        std::string Bar;
        Strings Rewards;
        std::string State;
    };
    // A card is claimable when its next level is reached but not collected: 12 is past the 10 of
    // level 1, so the bar shows a caption instead of numbers. With level 1 collected, 20 counts
    // against the 50 of level 2. After goal_city_3, the last level, the card stays on that level
    // with the same caption, but it has no rewards left and nothing to claim.
    const Case cases[] = {
        {"on the way to level 1", 4, "", "4/10", {"10"}, "Default"},
        {"level 1 reached", 12, "", "[GUI070]", {"10"}, "Claim"},
        {"level 2 on the way after level 1", 20, "goal_city_1", "20/50", {"20"}, "Default"},
        {"the last level collected", 120, "goal_city_3", "[GUI070]", {}, "Default"},
    };
    // The popups are started once; the loop then only replaces the loaded state for each case.
    Start(Goal("goal_city", 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadWith({{"player", R"({"Id": "p1", "Level": 1, "Name": "Old Rail Co"})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"era_goal", R"({"EraGoals": [)" + Goal("goal_city", c.Progress, c.Collected) + "]}"},
                  {"company", R"({"Level": 1, "TotalCompanyValue": 500})"}});
        Popups().Open(AchievementsPopupParameters(AchievementsPopupTabTypeEnum::CITY));
        Seconds(1);
        auto* popup = Top<AchievementsPopupBehaviour>();
        ASSERT_NE(popup, nullptr);
        const auto cards = Cards(*popup);
        // Has to be fatal, because the next line takes the first card without a check.
        ASSERT_EQ(cards.size(), 1u);
        const HeadquartersTaskCardBehaviour& card = *cards[0];
        EXPECT_EQ(card._descriptionText->Text(), "[goal_city_desc]");
        EXPECT_EQ(card._difficultyStateManager->CurrentStateName(), "Normal");
        EXPECT_EQ(card._progressBar->Text->Text(), c.Bar);
        Strings rewards;
        for (const auto& view : card.RewardItems()) rewards.push_back(view->Text->Text());
        EXPECT_EQ(rewards, c.Rewards);
        EXPECT_EQ(card._cardStateManager->CurrentStateName(), c.State);
        // Closed and given time to finish, so that the next case opens a popup drawn from its own
        // goal.
        Popups().Close("achievements");
        Seconds(1);
    }
}

// Progress 12 is past level 1 at 10, so the card starts out claimable and the click pays the 10
// gems of that level.
TEST_F(PlayerShippedPopupsTest, ClaimingATaskCardFliesItsRewardsAndCollectsTheLevel) {
    Start(Goal("goal_city", 12));
    Popups().Open(AchievementsPopupParameters{});
    Seconds(1);
    auto* popup = Top<AchievementsPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    // With at(), an empty list throws and fails the test instead of reading past the end.
    auto* card = Cards(*popup).at(0);
    EXPECT_EQ(card->_actionButton->Text->Text(), "[GUI009]");
    card->_actionButton->Button->Click();
    Seconds(1);
    // One click has three results, each expected exactly once: the flying reward, the command to
    // the server and the claim sound.
    EXPECT_EQ(collect.played, (Strings{"gem 10"}));
    EXPECT_EQ(SentNames(), (Strings{"EraGoal:CollectLevel"}));
    EXPECT_EQ(sounds, (std::vector<int>{static_cast<int>(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim)}));
    // The redraw may put another card object in place, so the card is looked up again instead of
    // reusing the old pointer.
    card = Cards(*popup).at(0);
    EXPECT_EQ(card->_cardStateManager->CurrentStateName(), "Default") << "redrawn on the goal's change";
    // The same progress of 12 now counts towards level 2 at 50, because level 1 has been
    // collected.
    EXPECT_EQ(card->_progressBar->Text->Text(), "12/50");
}

TEST_F(PlayerShippedPopupsTest, TheChallengesRibbonShowsTheCompanyLevelAndItsProgressOrTheValueAtTheTop) {
    struct Case {
        std::string Company;
        std::string Header;
        std::string Bar;
    };
    // Level 1 has a next level to reach, so the bar reads 500 of 1000. Level 3 is the top and has
    // no target, so only the value is shown, with 6500 grouped as 6 500.
    for (const Case& c : {Case{R"({"Level": 1, "TotalCompanyValue": 500})", "[company_level_1]", "500 / 1000"},
                          Case{R"({"Level": 3, "TotalCompanyValue": 6500})", "[company_level_3]", "6 500"}}) {
        SCOPED_TRACE(c.Header);
        Start(Goal("goal_city", 1), c.Company);
        Popups().Open(ChallengesPopupParameters{});
        Seconds(1);
        auto* popup = Top<ChallengesPopupBehaviour>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_ribbonHeaderText->Text(), c.Header);
        EXPECT_EQ(popup->_ribbonHeaderProgressBar->Text->Text(), c.Bar);
        // The loaded goal_city belongs to the achievements and must not appear among the
        // challenges.
        EXPECT_TRUE(Cards(*popup).empty()) << "the player has no challenge goal";
        Popups().Close("challenges");
        Seconds(1);
    }
}

TEST_F(PlayerShippedPopupsTest, TheInviteTagShowsTheRewardOrCountsDownToItWithoutReopening) {
    // The reward waits a day after the last rewarded link.
    Start(Goal("goal_city", 1), R"({"Level": 1, "TotalCompanyValue": 500})", Iso(now - System::TimeSpan::FromHours(23)));
    // The last link is 23 hours old, so about an hour of the day's wait is left and the tag has to
    // open in its timer state.
    Popups().Open(SocialInvitePopupParameters{});
    Seconds(1);
    auto* popup = Top<SocialInvitePopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    auto* tag = popup->_playerTagComponent.Get();
    EXPECT_EQ(tag->_companyNameText->Text(), "Old Rail Co");
    EXPECT_EQ(tag->_stateManager->CurrentStateName(), "Timer");
    // Kept as a copy and compared only for being different, so the test doesn't depend on how the
    // time is written.
    const std::string countdown = tag->_timerComponent->Text->Text();
    EXPECT_FALSE(countdown.empty());
    Seconds(5);
    EXPECT_NE(tag->_timerComponent->Text->Text(), countdown) << "counts down every second";

    // The jump of an hour, on top of the seconds already passed, takes the link's age beyond 24
    // hours; the two seconds after it give the timer time to notice.
    Advance(System::TimeSpan::FromHours(1));
    Seconds(2);
    EXPECT_EQ(tag->_stateManager->CurrentStateName(), "Reward") << "the wait ended while open";
    EXPECT_EQ(tag->_rewardComponent->Text->Text(), "25");
}

// Follows an invite from the click over the server's link to the share, and then the return to the
// game, once with the reward due and once with the day's wait still running.
TEST_F(PlayerShippedPopupsTest, ARewardedInviteFliesItsRewardOnceWhenTheGameRegainsFocus) {
    struct Case {
        std::string Name;
        System::TimeSpan SinceLastRewardedLink;
        std::string State;
        Strings Flights;
    };
    const Case cases[] = {
        {"the reward is due", System::TimeSpan::FromDays(2), "Reward", {"gem 25"}},
        {"the reward is still waited for", System::TimeSpan::FromHours(2), "Timer", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto bridge = std::make_shared<Platform::HeadlessAndroidBridge>();
        // The headless bridge records what is shared. The bridge is installed globally, so the
        // previous one is kept and put back at the end of the case.
        const auto previous = Platform::AndroidBridge::Install(bridge);
        Start(Goal("goal_city", 1), R"({"Level": 1, "TotalCompanyValue": 500})", Iso(now - c.SinceLastRewardedLink));
        // The list of flights is cleared for each case; otherwise the second one, which expects
        // none, could still see the first one's "gem 25".
        collect.played.clear();
        Popups().Open(SocialInvitePopupParameters{});
        Seconds(1);
        auto* tag = Top<SocialInvitePopupBehaviour>()->_playerTagComponent.Get();
        EXPECT_EQ(tag->_stateManager->CurrentStateName(), c.State);
        tag->_inviteButton->Button->Click();
        Seconds(1);
        // The click only asks for a link. Nothing is shared until the server sends one, and the
        // button stays disabled for that time.
        EXPECT_EQ(SentNames(), (Strings{"SocialInvite:GenerateLink"}));
        EXPECT_FALSE(tag->_inviteButton->Interactable()) << "disabled until the link comes";
        // The server's message carries the link but no rewards, so the 25 gems expected in the
        // first case have to come from the reward the tag already showed as due.
        ServerCommand("SocialInvite:ShareLink", {{"Link", "https://invite/x"}, {"Rewards", nullptr}});
        Seconds(1);
        EXPECT_TRUE(tag->_inviteButton->Interactable());
        ASSERT_EQ(bridge->Shares().size(), 1u);
        EXPECT_EQ(bridge->Shares()[0].text, "https://invite/x");
        EXPECT_TRUE(collect.played.empty()) << "nothing flies while the player is away sharing";
        // Focus is delivered twice in a row: the first one uses up the waiting reward, and the
        // second must find none left. The flights are compared right away, without advancing time.
        Engine::EngineCore::DeliverFocus(true);
        Engine::EngineCore::DeliverFocus(true);
        EXPECT_EQ(collect.played, c.Flights) << "once, however often focus comes back";
        Popups().Close("social_invite");
        Seconds(1);
        Platform::AndroidBridge::Install(previous);
    }
}

TEST_F(PlayerShippedPopupsTest, APendingGiftHoldsTheVideoBackUntilItIsClaimed) {
    Start(Goal("goal_city", 1), R"({"Level": 1, "TotalCompanyValue": 500})", "2026-01-01T00:00:00Z",
          R"({"Gifts": [{"Reference": "gift_1", "Version": 3, "LocaKey": "gift_message", "Rewards": {"Items": []},
              "CreatedAt": "2026-03-09T08:00:00Z"}]})");
    // Set up before the popup opens, so that the message about the failed load further down is
    // caught.
    TestSupport::LogCapture logs;
    Popups().Open(VideoPopupParameters("Videos/Tutorial", true, false));
    Seconds(1);
    auto* popup = Top<VideoPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsRequested()) << "a gift is pending";
    // While the gift holds the video back the player can still skip, but there is no start button
    // to press.
    EXPECT_TRUE(popup->_skipButton->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->_startButton->SceneObject()->ActiveSelf());

    // Taking the gift out of the model stands for claiming it. That change alone has to make the
    // open popup request its video; the test doesn't touch the popup again.
    context->Get<Game::Model::Gifts::GiftsModel>()->RemoveGift(Game::Model::Identifiers::GiftReferenceId("gift_1"));
    Seconds(1);
    // No asset manager here: the requested video cannot load, and the popup says so and closes.
    EXPECT_EQ(Popups().Get("video"), nullptr);
    EXPECT_TRUE(logs.Contains("Video asset Videos/Tutorial failed to load."));
}

} // namespace
