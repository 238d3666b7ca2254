// The era goal toast of the HUD in the booted client: a goal whose next level is reached on the
// station screen is announced for 5 seconds, goals reached together one after the other; its
// button, reached by a finger at its centre, leads to the headquarters on the goal's tab; it shows
// only on the station screen, while the HUD is not hidden at once and while the achievements are
// switched on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/EraGoal/EraGoalEvents.h"
#include "Scripts/Game/Model/EraGoal/EraGoalModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Managers/IHudSubState.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AchievementNotificationBehaviour.h"

namespace Content {
namespace {

using Game::Model::EraGoal::EraGoalEvents;
using Game::Model::Identifiers::EraGoalId;
using Game::Presentation::Managers::ScreenEnum;
using Game::Presentation::UI::SharedComponents::AchievementNotificationBehaviour;

// The tests drive a single booted client: Boot returns the toast that the HUD placed, Progress and
// Seconds move the goals and the clock, and Shown reads what is announced. Boot can return null,
// so each test asserts the pointer before it dereferences it.
class AchievementToastTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // goal_city: level 1 at 10, 2 at 50, 3 at 100; goal_yard: its single level at 3.
    AchievementNotificationBehaviour* Boot() {
        // The block must be set before the boot, which reads it. Both goals start at 0, below
        // their first levels, so nothing is reached until a test calls Progress.
        SetBlock("era_goal", R"({"EraGoals": [{"DefinitionId": "goal_city", "Progress": 0},
                                               {"DefinitionId": "goal_yard", "Progress": 0}]})");
        BootToGame();
        // A fatal assertion in a helper returns only from that helper, so failure is checked here
        // after each step; null then stops the calling test at its own assertion.
        if (HasFatalFailure()) return nullptr;
        WaitForHud();
        if (HasFatalFailure()) return nullptr;
        return Find<AchievementNotificationBehaviour>();
    }
    // The backend's measure of a goal, as its progress command reports it.
    void Progress(const std::string& goal, int progress) {
        // Goes straight to the model without running a frame. The tests read the toast right after
        // this call, so they rely on the update reaching it synchronously.
        Presentation().Services().GameModel->Require<Game::Model::EraGoal::EraGoalModel>().UpdateProgress(
            EraGoalId(goal), progress, Presentation().ServerTime());
    }
    void Seconds(double seconds) {
        // Four frames of 0.25 make a second, and the cast drops a remainder: 1.5 gives 6 frames,
        // 5.5 gives 22, while 0.3 would give 1 frame, a quarter second.
        for (int i = 0; i < static_cast<int>(seconds * 4); ++i) RunFrame(0.25);
    }
    static std::string Shown(const AchievementNotificationBehaviour& toast) {
        const auto* goal = toast.SelectedEraGoal();
        // Both conditions are needed for an id. An empty result means either no selected goal or
        // an inactive holder, so a test that must tell them apart checks SelectedEraGoal and the
        // holder itself.
        return goal != nullptr && toast._mainHolder->SceneObject()->ActiveSelf() ? goal->IdRaw : "";
    }
    std::optional<ScreenEnum> Screen() { return Presentation().Screens()->ActiveScreen(); }
};

TEST_F(AchievementToastTest, GoalsReachedTogetherAreAnnouncedOneAfterTheOtherFiveSecondsEach) {
    AchievementNotificationBehaviour* toast = Boot();
    ASSERT_NE(toast, nullptr) << "the HUD places no era goal toast";
    ASSERT_EQ(Screen(), ScreenEnum::Station);
    EXPECT_FALSE(toast->_mainHolder->SceneObject()->ActiveSelf()) << "hidden until a goal is reached";

    Progress("goal_city", 5);
    EXPECT_EQ(Shown(*toast), "") << "below its next level a goal is not announced";

    // The order decides the roles: the city goal reaches 10 first and takes the toast, and the
    // yard goal reaches 3 while it is occupied and has to wait.
    Progress("goal_city", 10);
    Progress("goal_yard", 3);
    EXPECT_EQ(Shown(*toast), "goal_city");
    EXPECT_EQ(toast->_achievementName->Text(), Presentation().Localization().Translate("goal_city_name"));
    EXPECT_TRUE(toast->_claimButton->Interactable());
    EXPECT_EQ(toast->QueuedEraGoals(), (std::deque<EraGoalId>{EraGoalId("goal_yard")}));

    // A further update of the shown goal refreshes it and gives it 5 seconds again; the queued goal
    // does not enter the queue twice.
    Seconds(3.0);
    // 12 lies between the levels at 10 and 50, so no further level is reached, yet this update
    // restarts the time 3 seconds into the announcement.
    Progress("goal_city", 12);
    Progress("goal_yard", 4);
    EXPECT_EQ(toast->QueuedEraGoals().size(), 1U);
    // This ends 7 seconds after the first announcement but 4 after the update: without the restart
    // the city goal would have left at 5.
    Seconds(4.0);
    EXPECT_EQ(Shown(*toast), "goal_city") << "the shown goal's 5 seconds start again at its update";
    Seconds(1.5);
    EXPECT_EQ(Shown(*toast), "goal_yard");
    EXPECT_EQ(toast->_achievementName->Text(), Presentation().Localization().Translate("goal_yard_name"));
    Seconds(5.5);
    EXPECT_EQ(Shown(*toast), "");
    EXPECT_EQ(toast->SelectedEraGoal(), nullptr);
    EXPECT_FALSE(toast->_mainHolder->SceneObject()->ActiveSelf());
    EXPECT_FALSE(toast->_claimButton->Interactable());
}

TEST_F(AchievementToastTest, AGoalReachedAwayFromTheStationIsNotAnnouncedOnReturn) {
    AchievementNotificationBehaviour* toast = Boot();
    ASSERT_NE(toast, nullptr);
    Presentation().ScreenNavigator()->NavigateToHQ(Game::Presentation::Popups::HeadquartersState::DEFAULT);
    ASSERT_TRUE(PlayUntil([this] { return Screen() == ScreenEnum::HQ; }, 200, 0.05));
    EXPECT_EQ(toast->_achievementNotificationPanel->VisibilityStates().at(AchievementNotificationBehaviour::ScreenChangeKey),
              false);
    EXPECT_FALSE(toast->_achievementNotificationPanel->SceneObject()->ActiveSelf());

    // Reached on the headquarters screen, the goal is dropped rather than queued, which is why the
    // return finds nothing to announce.
    Progress("goal_city", 10);
    EXPECT_TRUE(toast->QueuedEraGoals().empty());
    Presentation().ScreenNavigator()->NavigateToStation({});
    ASSERT_TRUE(PlayUntil([this] { return Screen() == ScreenEnum::Station; }, 200, 0.05));
    EXPECT_TRUE(toast->_achievementNotificationPanel->SceneObject()->ActiveSelf());
    Seconds(1.0);
    EXPECT_EQ(Shown(*toast), "");
}

TEST_F(AchievementToastTest, ItsButtonLeadsToTheHeadquartersOnTheGoalsTabAndMovesOn) {
    AchievementNotificationBehaviour* toast = Boot();
    ASSERT_NE(toast, nullptr);
    Progress("goal_yard", 3);
    ASSERT_EQ(Shown(*toast), "goal_yard");

    // A finger at the button's centre reaches it through the toast's picture, texts and bar.
    RunFrame(0.25);
    Engine::Vector2 at;
    EXPECT_EQ(Engine::TouchPlayer::ReachFault(*toast->_claimButton->SceneObject(), at), "");
    Engine::PointerEventData tap;
    // The click is executed on the button's object and not at a screen point, so only the reach
    // check above ties it to a finger.
    EXPECT_EQ(Engine::ExecutePointerClick(*toast->_claimButton->SceneObject(), tap), 1);
    EXPECT_EQ(Shown(*toast), "") << "the toast moves on, and nothing is queued";
    using Game::Presentation::UI::Popups::HeadquartersPopupBehaviour;
    // The popup is absent at first and opens over several frames; the screen and the popup's
    // parameters are read only once it is open, when the pointers below can be used.
    ASSERT_TRUE(PlayUntil(
        [] {
            auto* popup = Quarrowe::Common::Popups::PopupManager::Instance().Get<HeadquartersPopupBehaviour>();
            return popup != nullptr && popup->State() == Quarrowe::Common::Popups::PopupState::Open;
        },
        200, 0.05));
    EXPECT_EQ(Screen(), ScreenEnum::HQ);
    EXPECT_EQ(Quarrowe::Common::Popups::PopupManager::Instance().Get<HeadquartersPopupBehaviour>()->ParametersOrNull()->HeadquartersState,
              Game::Presentation::Popups::HeadquartersState::ACHIEVEMNTS_HOMEBASE);
}

TEST_F(AchievementToastTest, ThePanelShowsOnlyWhileTheHudIsNotHiddenAtOnceAndAchievementsAreOn) {
    AchievementNotificationBehaviour* toast = Boot();
    ASSERT_NE(toast, nullptr);
    auto& bus = *Presentation().EventAggregator();
    using Game::Presentation::HUDState;
    struct Case {
        const char* name;
        HUDState hud;
        bool achievementsEnabled;
        bool shown;
    };
    // All cases run on one booted client, so state carries over from one to the next. Each case
    // therefore sends both inputs, and the last one proves that a hidden panel comes back when
    // neither input hides it.
    for (const Case& c : {Case{"hud hidden at once", HUDState::HideEverythingImmediately, true, false},
                          Case{"achievements off", HUDState::Profile, false, false},
                          Case{"both hide", HUDState::HideEverythingImmediately, false, false},
                          Case{"hud shown and achievements on", HUDState::Profile, true, true}}) {
        SCOPED_TRACE(c.name);
        bus.Trigger(Game::Presentation::HUDStateChanged{"", c.hud});
        bus.Trigger(EraGoalEvents::EraGoalSetAchievementsEnabledEvent{c.achievementsEnabled});
        EXPECT_EQ(toast->_achievementNotificationPanel->SceneObject()->ActiveSelf(), c.shown);
    }
}

} // namespace
} // namespace Content
