/*
 * Opens the weekly tasks popup against real shipped layouts and checks what the player sees and
 * what goes out to the server. A test writes the saved state as JSON blocks, Open loads them and
 * starts the popup system, and the test then clicks buttons, sends server commands or advances the
 * clock. Results are read from the popup's own members and from the recorders the fixture shares:
 * sent requests, played collect effects, sounds, log lines and graph events. The recorders
 * accumulate within a test, so the order of clicks and checks matters. A final test replaces the
 * screen navigator with a recording one to follow the trip to the depot and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Presentation/UI/Popups/ShippedLiveOpsPopups.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskModel.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskModel.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksPopupBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Engine::UIGraph::GraphSystem;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibHorizontalLayout;
using Quarrowe::Common::UxLibrary::UXLibProgressBar;
using Quarrowe::Common::UxLibrary::UXLibUIState;
using Quarrowe::Common::UxLibrary::UXLibUIStateManager;
using System::TimeSpan;
using Strings = std::vector<std::string>;

class WeeklyTasksPopupTest : public GamePopupsTesting::LiveOpsPopupsTest {
protected:
    static constexpr float HolderWidth = 300.0F;
    // Has to equal the separator width in the shipped layout, because the expected spacing is
    // worked out from it and not read from the popup.
    static constexpr float SeparatorWidth = 10.0F;

    // Recording has to run before a test opens the popup, since the opening itself sends the
    // OnInitialize and OnShowCompleteIndicators events that tests count.
    void SetUp() override {
        LiveOpsPopupsTest::SetUp();
        GraphSystem::StartRecording();
        GamePopupsTesting::UseShippedLiveOpsPopups(Folder);
    }
    // The graph recorder is reached through static calls and not owned by the fixture, so its
    // records are cleared here. Left in place, they would add to the event counts of the next
    // test. The base teardown comes last, mirroring SetUp.
    void TearDown() override {
        GraphSystem::StopRecording();
        GraphSystem::ClearRecorded();
        LiveOpsPopupsTest::TearDown();
    }

    // Builds the saved weekly block by joining strings, so the arguments must not contain
    // characters that need JSON escaping. The week ends three days after Start(), which the timer
    // test relies on.
    static std::string Weekly(const std::string& task, int progress, const std::string& lastClaimed) {
        std::string block = R"({"DefinitionId": ")" + task + R"(", "Progress": )" + std::to_string(progress) +
                            R"(, "AvailableTo": ")" + Iso(Start() + TimeSpan::FromDays(3)) + R"(")";
        // The field is left out entirely when nothing has been claimed, instead of being written
        // with an empty id.
        if (!lastClaimed.empty()) block += R"(, "LastClaimedMilestoneDefinitionId": ")" + lastClaimed + R"(")";
        return block + "}";
    }
    // Progress goes in as deliver, build, collect, and the JSON keeps that order, but the popup
    // lists its cards by id, so card 0 is build and card 2 is deliver. The set ends two hours
    // after Start(). The goals are 3, 5 and 1: Daily(3, 5, 1) completes all three tasks, while
    // Daily(3, 2, 0) completes deliver alone.
    static std::string Daily(int deliver, int build, int collect) {
        return R"({"DailyTaskSetDefinitionId": "set_1", "AvailableTo": ")" + Iso(Start() + TimeSpan::FromHours(2)) +
               R"(", "ClaimedAt": "0001-01-01T00:00:00Z", "Tasks": [{"DailyTaskDefinitionId": "dt_deliver", "Progress": )" +
               std::to_string(deliver) + R"(}, {"DailyTaskDefinitionId": "dt_build", "Progress": )" + std::to_string(build) +
               R"(}, {"DailyTaskDefinitionId": "dt_collect", "Progress": )" + std::to_string(collect) + "}]}";
    }
    // The state is loaded before the popup system starts, and two frames run after opening before
    // the popup is looked up. The result can be null, so callers assert on it before using it.
    WeeklyTasksPopupBehaviour* Open(const std::string& weekly, const std::string& daily) {
        LoadWith({{"weekly_task", weekly},
                  {"daily_task", daily},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"}});
        StartPopups();
        // The cast gives the null a definite pointer type, which a bare nullptr would not offer to
        // overload resolution.
        Popups().Open(std::string("weekly_tasks"), static_cast<const Quarrowe::Common::Popups::PopupMetadataList*>(nullptr));
        RunFrames(2);
        return Top<WeeklyTasksPopupBehaviour>();
    }
    // State names come in the order of RewardCards(), so one comparison checks the number of cards
    // as well as their states.
    static Strings CardStates(const WeeklyTasksPopupBehaviour& popup) {
        Strings states;
        for (const auto& card : popup.RewardCards()) states.push_back(card->_stateManager->CurrentStateName());
        return states;
    }
    // The names of the events sent to the popup's graph.
    static Strings GraphEvents(const std::string& name) {
        Strings events;
        for (const auto& record : GraphSystem::Recorded()) {
            // Records of the other direction are skipped, so an event of the same name coming back
            // from the graph does not raise the count.
            if (record.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent && record.EventName == name)
                events.push_back(record.EventName);
        }
        return events;
    }
};

// Progress 25 has passed the second milestone too, yet its card stays Unavailable until the first
// is claimed. Milestones are therefore claimed one at a time and in order.
TEST_F(WeeklyTasksPopupTest, OnlyTheFirstReachedMilestoneAfterTheLastClaimedOneIsClaimable) {
    auto* popup = Open(Weekly("weekly_1", 25, ""), Daily(0, 0, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CardStates(*popup), (Strings{"Claimable", "Unavailable", "Unavailable", "Unavailable"}));
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "InProgress");
    EXPECT_EQ(popup->_weeklyTasksProgress->Text(), "25/30");
    // Placed along the bar by progress: 10 of 30, and 30 of 30, on the 740 wide holder spread over
    // the bar.
    EXPECT_FLOAT_EQ(popup->RewardCards()[0]->MainUIRect()->AnchoredPosition().x, 740.0F / 3.0F - 370.0F);
    // The offset is the progress share of 740 minus half the width. For 10 of 30 that is 246.67 -
    // 370 = -123.33, left of the centre; for 30 of 30 it is 740 - 370 = 370, the right end.
    EXPECT_FLOAT_EQ(popup->RewardCards()[3]->MainUIRect()->AnchoredPosition().x, 370.0F);

    // This click comes before the valid claim because the sent list keeps growing: emptiness can
    // be checked only while nothing has been claimed.
    popup->RewardCards()[1]->_claimButton->Click();
    EXPECT_TRUE(network.sent.empty()) << "an unavailable card without vehicles claims nothing";
    popup->RewardCards()[0]->_claimButton->Click();
    EXPECT_EQ(SentNames(), (Strings{"WeeklyTask:ClaimMilestoneRewards"}));
    EXPECT_EQ(collect.played, (Strings{"money 100"}));
    EXPECT_EQ(sounds.size(), 1U);
    // No frame is run and no server command arrives between the click and this check, so the popup
    // has to update its cards within the click itself. The second milestone, already reached at
    // 25, becomes claimable at once.
    EXPECT_EQ(CardStates(*popup), (Strings{"Claimed", "Claimable", "Unavailable", "Unavailable"}));
}

// The saved state names only the last claimed milestone; the three cards before it have to be
// shown as claimed by their position.
TEST_F(WeeklyTasksPopupTest, AFullyClaimedTaskShowsEveryCardClaimedAndItsCheckMarksAnimateOnlyAtOpening) {
    auto* popup = Open(Weekly("weekly_1", 30, "wm_30_a"), Daily(3, 5, 1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CardStates(*popup), (Strings{"Claimed", "Claimed", "Claimed", "Claimed"}));
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "Completed");
    EXPECT_EQ(GraphEvents("OnInitialize").size(), 1U);
    ASSERT_EQ(GraphEvents("OnShowCompleteIndicators").size(), 1U);
    // The attributes are those handed to the popup's graph. They are read before the second
    // Refresh so that they describe the opening.
    const auto& data = popup->_animations.GraphData();
    EXPECT_TRUE(data->GetAttribute<bool>("isInitPopup"));
    // Four milestones and three complete daily tasks; the bonus card is not claimed yet.
    EXPECT_EQ(data->GetAttribute<std::vector<Engine::Ref<Engine::Transform>>>("completeIndicators").size(), 7U);
    // A refresh after opening must not send the event again, or check marks already on screen
    // would replay their animation. The count therefore stays at the 1 recorded during opening.
    popup->Refresh(false);
    EXPECT_EQ(GraphEvents("OnShowCompleteIndicators").size(), 1U) << "later refreshes collect nothing";
}

// The goal of weekly_2 is 5, so four separators make five segments. Their own widths come off
// first: a bar 740 wide would leave (740 - 4 * 10) / 5 = 140 for each segment.
TEST_F(WeeklyTasksPopupTest, SeparatorsCutTheBarIntoMaxEqualSegments) {
    auto* popup = Open(Weekly("weekly_2", 1, ""), Daily(0, 0, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ActiveSeparatorCount(), 4);
    // The bar stretches across its row; the separators share whatever width it has.
    const float indicatorWidth = popup->_progressIndicatorRT->Rect().width;
    // Guards the spacing formula: a bar no wider than its four separators, 40 in all, would give
    // zero or negative gaps.
    ASSERT_GT(indicatorWidth, SeparatorWidth * 4.0F);
    EXPECT_FLOAT_EQ(popup->_layoutSeparatorImages->Spacing(), (indicatorWidth - SeparatorWidth * 4.0F) / 5.0F);
    EXPECT_EQ(popup->_weeklyTasksProgress->Text(), "1/5");
}

TEST_F(WeeklyTasksPopupTest, AClaimWhileTheWeekBlocksClaimsOnlyLogs) {
    auto* popup = Open(Weekly("weekly_1", 25, ""), Daily(0, 0, 0));
    ASSERT_NE(popup, nullptr);
    // The block is set after opening, when the first card has already been drawn as claimable. The
    // click handler thus has to ask the model again and cannot rely on the card's state.
    context->Get<Game::Model::WeeklyTask::WeeklyTaskModel>()->SetWeeklyTaskRewardClaimBlock(true);
    popup->RewardCards()[0]->_claimButton->Click();
    EXPECT_TRUE(network.sent.empty());
    EXPECT_TRUE(collect.played.empty());
    EXPECT_TRUE(log.Contains("***"));
}

// The bonus card counts complete tasks, not their progress. Here deliver is complete at 3, build
// stands at 2 of 5 and collect at 0, which makes 1 of the 2 the bonus needs.
TEST_F(WeeklyTasksPopupTest, DailyCardsShowEachTaskAndTheBonusCardClaimsOnceEnoughAreComplete) {
    auto* popup = Open(Weekly("weekly_1", 0, ""), Daily(3, 2, 0));
    ASSERT_NE(popup, nullptr);
    // The model lists the tasks by id: build, collect, deliver.
    ASSERT_EQ(popup->DailyCards().size(), 3U);
    const auto& build = *popup->DailyCards()[0];
    const auto& deliver = *popup->DailyCards()[2];
    EXPECT_EQ(deliver._stateManager->CurrentStateName(), "Completed");
    EXPECT_EQ(deliver._taskDescriptionText->Text(), "[daily_deliver]");
    EXPECT_EQ(build._stateManager->CurrentStateName(), "InProgress");
    EXPECT_EQ(build._taskProgressBar->InternalData().currentValue, 2);
    EXPECT_EQ(build._taskProgressBar->InternalData().maxValue, 5);
    // This reference is used again after the refresh below, so the popup has to keep the same
    // bonus card object and update it in place.
    auto& bonus = *popup->_dailyTaskExtraBonusCard;
    EXPECT_EQ(bonus._stateManager->CurrentStateName(), "InProgress");
    EXPECT_EQ(bonus._taskProgressBar->InternalData().currentValue, 1);
    EXPECT_EQ(bonus._taskProgressBar->InternalData().maxValue, 2);
    bonus._claimButton->Click();
    EXPECT_TRUE(network.sent.empty());

    // The backend counts the third task: the popup refreshes from the model's event.
    ServerCommand("DailyTask:IncreaseProgress", {{"DailyTaskDefinitionId", "dt_collect"}, {"IncreaseBy", 1}});
    EXPECT_EQ(popup->DailyCards()[1]->_stateManager->CurrentStateName(), "Completed");
    EXPECT_EQ(bonus._stateManager->CurrentStateName(), "Claim");
    bonus._claimButton->Click();
    EXPECT_EQ(SentNames(), (Strings{"DailyTasks:ClaimRewards"}));
    EXPECT_EQ(collect.played, (Strings{"money 300"}));
    EXPECT_EQ(bonus._stateManager->CurrentStateName(), "Claimed");
    // The list already holds the one claim, so a size still at 1 shows that this second click sent
    // nothing.
    bonus._claimButton->Click();
    EXPECT_EQ(network.sent.size(), 1U) << "the claimed card's button is unbound";
}

// After one second 1h 59m 59s is left of the two hours and 2d 23h 59m 59s of the three days. The
// text keeps the two largest units and cuts the rest instead of rounding up.
TEST_F(WeeklyTasksPopupTest, TimersCountDownToBothRegenerationsAndStopAtClose) {
    auto* popup = Open(Weekly("weekly_1", 0, ""), Daily(0, 0, 0));
    ASSERT_NE(popup, nullptr);
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(popup->_dailyTasksRemainingTimeTimer->Text->Text(), "1h 59m");
    EXPECT_EQ(popup->_nextChallengeTimer->Text->Text(), "1h 59m");
    EXPECT_EQ(popup->_weeklyTasksRemainingTimeTimer->Text->Text(), "2d 23h");
    Popups().CloseAll(true);
    // The marker text reveals a timer that is still running: its next tick within the following
    // two seconds would overwrite it. Reading through the pointer here also needs the popup object
    // to outlive its closing.
    popup->_dailyTasksRemainingTimeTimer->Text->SetText("closed");
    Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(popup->_dailyTasksRemainingTimeTimer->Text->Text(), "closed");
}

// Open() cannot be used, because the flags have to be set between loading the models and opening
// the popup. The weekly flag starts true and the daily one false, so both badge outcomes are seen
// in one opening.
TEST_F(WeeklyTasksPopupTest, TheNewBadgesShowOnceAndOpeningMarksBothTasksSeen) {
    LoadWith({{"weekly_task", Weekly("weekly_1", 0, "")},
              {"daily_task", Daily(0, 0, 0)},
              {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"}});
    auto* weekly = context->Get<Game::Model::WeeklyTask::WeeklyTaskModel>();
    auto* daily = context->Get<Game::Model::DailyTask::DailyTaskModel>();
    weekly->SetWeeklyTasksNew(true);
    daily->SetDailyTasksNew(false);
    StartPopups();
    Popups().Open(std::string("weekly_tasks"), static_cast<const Quarrowe::Common::Popups::PopupMetadataList*>(nullptr));
    auto* popup = Top<WeeklyTasksPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_weeklyTasksNewNotification->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->_dailyTasksNewNotification->SceneObject()->ActiveSelf());
    // The badge is still visible while the model's flag is already cleared. The popup must
    // therefore read the flag before it marks the tasks as seen.
    EXPECT_FALSE(weekly->WeeklyTasksNew());
}

TEST_F(WeeklyTasksPopupTest, WithoutDailyTasksThePopupOpensEmptyAndListensToNothing) {
    auto* popup = Open(Weekly("weekly_1", 25, ""), "");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->RewardCards().empty());
    EXPECT_TRUE(popup->DailyCards().empty());
    EXPECT_TRUE(GraphEvents("OnInitialize").empty());
    // Weekly progress does change here, so a popup that had subscribed to the model would refresh
    // and create its reward cards.
    ServerCommand("WeeklyTask:IncrementProgress", {{"DefinitionId", "weekly_1"}});
    EXPECT_TRUE(popup->RewardCards().empty());
    Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(popup->_dailyTasksRemainingTimeTimer->Text->Text(), "");
}

} // namespace

namespace {

// The depot requests, and the action to run once the depot is left.
struct RecordingNavigator final : Game::Presentation::Managers::IScreenNavigatorManager {
    // Requests are kept by value, so a test can inspect them after the popup that made them has
    // closed.
    std::vector<Game::Presentation::Popups::LocomotiveDetailPopupParameters> depots;
    // Held instead of being run at once: the test calls it itself to play the moment the player
    // leaves the depot. It stays empty until a depot request has come in.
    std::function<void()> postDeinit;
    void NavigateToStation(std::function<void()>) override {}
    void NavigateToDepot(Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters,
                         std::function<void()> postDeinitAction, std::function<void()>, bool) override {
        depots.push_back(std::move(parameters));
        postDeinit = std::move(postDeinitAction);
    }
    void NavigateToCurrentEraMap() override {}
    void NavigateToRegion(const Game::Model::Identifiers::RegionId&, bool, bool, std::optional<int>) override {}
};

// A milestone with vehicles gets its own highlighted state while it is out of reach, and its
// button leads to the depot instead of doing nothing as on a plain unavailable card.
TEST_F(WeeklyTasksPopupTest, AnUnavailableVehicleMilestoneShowsItsVehiclesInTheDepotAndTheTasksComeBackAfter) {
    RecordingNavigator navigator;
    // Installed before Open(), which starts the popups. The services keep a raw pointer to the
    // local navigator, so it is declared first and has to live as long as they use it.
    extraServices = [&navigator](Game::Presentation::PresentationServices& services) {
        services.ScreenNavigatorManager = &navigator;
    };
    auto* popup = Open(Weekly("weekly_showcase", 0, ""), Daily(0, 0, 0));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RewardCards().size(), 1U);
    auto& card = *popup->RewardCards()[0];
    EXPECT_EQ(card._stateManager->CurrentStateName(), "UnavailableWithHighlight");
    ASSERT_EQ(card.Showcase().size(), 1U);
    EXPECT_EQ(card.Showcase()[0].LocomotiveDefinition->IdRaw, "loco_steam_1");
    ASSERT_NE(card.Showcase()[0].LocomotiveStatDefinition, nullptr);
    EXPECT_EQ(card.Showcase()[0].LocomotiveStatDefinition->IdRaw, "stat_era_1_1");
    card._claimButton->Click();
    ASSERT_EQ(navigator.depots.size(), 1U);
    EXPECT_TRUE(navigator.depots[0].Showcase);
    EXPECT_EQ(navigator.depots[0].CurrentIndex, 0);
    EXPECT_FALSE(navigator.depots[0].TrainCinematicStart);
    EXPECT_TRUE(network.sent.empty());
    Popups().CloseAll(true);
    // Calling an empty std::function throws, so the test stops here if the popup passed no return
    // action.
    ASSERT_TRUE(navigator.postDeinit);
    navigator.postDeinit();
    RunFrames(2);
    EXPECT_NE(Top<WeeklyTasksPopupBehaviour>(), nullptr) << "leaving the depot reopens the tasks";
}

} // namespace
