/*
 * Checks the queue that runs presentation actions one at a time, on a one-second beat and only
 * while the station is showing with no popup open. Tests add bound methods of a journal object,
 * move the simulated clock with AdvanceTo, and compare the journal with the expected names and
 * seconds. The queue lives between the fixture's set-up and tear-down because it works with the
 * fake services they provide.
 */
#include "Scripts/Game/Presentation/Managers/ActionQueue.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PresentationStandIns.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace PresentationStandIns;
using Game::Presentation::Managers::ActionQueue;
using Game::Presentation::Managers::ScreenEnum;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Named actions that journal the simulated time they ran at; Open also opens a popup.
struct Actions {
    // The entries hold a name and a whole second, such as "first 1", so one comparison covers
    // order and time.
    std::vector<std::string> journal;
    Quarrowe::Common::Popups::RecordingPopupManager* popups = nullptr;
    void First() { journal.push_back("first " + Now()); }
    void Second() { journal.push_back("second " + Now()); }
    void Open() {
        journal.push_back("open " + Now());
        // The popup stays open until the test closes it, and it is what blocks the queue.
        popups->Open(Game::Presentation::Popups::PerformanceWarningPopupParameters{});
    }
    void Throw() {
        journal.push_back("throw " + Now());
        throw std::runtime_error("the action failed");
    }
    // Truncates to whole seconds. The added 0.01 makes up for rounding in the summed frame times:
    // 0.995 would become 0 but 1.005 gives 1.
    static std::string Now() { return std::to_string(static_cast<int>(Engine::Time::RealtimeSinceStartup() + 0.01)); }
};

class ActionQueueTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        actions.popups = &popups;
        queue = std::make_unique<ActionQueue>(s);
        queue->Init();
    }
    void TearDown() override {
        // The queue goes first, while the services it was built on still exist.
        queue->Dispose();
        queue.reset();
        PresentationTest::TearDown();
    }
    template <auto M>
    ActionQueue::Action Bound() {
        // Two calls with the same method bind the same target, so they count as the same action.
        // The duplicate test relies on that.
        return ActionQueue::Action::Bind<M>(&actions);
    }

    Actions actions;
    std::unique_ptr<ActionQueue> queue;
};

TEST_F(ActionQueueTest, TheSameActionQueuedTwiceRunsOnce) {
    EXPECT_NE(queue->Add(Bound<&Actions::First>()), nullptr);
    EXPECT_EQ(queue->Add(Bound<&Actions::First>()), nullptr);
    EXPECT_EQ(queue->Count(), 1u);
    AdvanceTo(5.0);
    EXPECT_THAT(actions.journal, ElementsAre("first 1"));
}

TEST_F(ActionQueueTest, ActionsRunOnePerTickInArrivalOrderAndAPopupHoldsTheNextBack) {
    queue->Add(Bound<&Actions::Open>());
    queue->Add(Bound<&Actions::Second>());
    // The first action ran at 1 and its popup blocks the beats at 2, 3 and 4. It is closed at 4,
    // so the second action runs at 5.
    AdvanceTo(4.0);
    EXPECT_THAT(actions.journal, ElementsAre("open 1"));
    popups.CloseAll();
    AdvanceTo(5.0);
    EXPECT_THAT(actions.journal, ElementsAre("open 1", "second 5"));
}

TEST_F(ActionQueueTest, AnActionWaitsOffTheStationAndRunsWithinASecondOfTheReturn) {
    screens.active = ScreenEnum::Map;
    queue->Add(Bound<&Actions::First>());
    AdvanceTo(3.5);
    EXPECT_THAT(actions.journal, IsEmpty());
    // No active screen holds the queue back just as the map does: the beat at 4 passes without a
    // run.
    screens.active.reset();
    AdvanceTo(4.5);
    EXPECT_THAT(actions.journal, IsEmpty());
    // The station returns at 4.5 and the next beat is at 5, so the wait is half a second.
    screens.active = ScreenEnum::Station;
    AdvanceTo(5.0);
    EXPECT_THAT(actions.journal, ElementsAre("first 5"));
}

TEST_F(ActionQueueTest, AnActionThatThrowsIsLoggedOnceAndDropped) {
    TestSupport::LogCapture log;
    queue->Add(Bound<&Actions::Throw>());
    queue->Add(Bound<&Actions::Second>());
    AdvanceTo(4.0);
    // The failed action is not tried again, and the next one runs on the following beat.
    EXPECT_THAT(actions.journal, ElementsAre("throw 1", "second 2"));
    const auto errors = log.Conditions(Engine::LogType::Exception);
    // Both log types are added together, so the test accepts either but insists on a single entry.
    ASSERT_EQ(errors.size() + log.Conditions(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("ActionQueue"));
    EXPECT_TRUE(log.Contains("the action failed"));
    EXPECT_EQ(queue->Count(), 0u);
}

TEST_F(ActionQueueTest, DisposingTheHandleBeforeTheRunRemovesTheActionAndAfterwardsDoesNothing) {
    auto first = queue->Add(Bound<&Actions::First>());
    first->Dispose();
    EXPECT_EQ(queue->Count(), 0u);
    auto second = queue->Add(Bound<&Actions::Second>());
    AdvanceTo(1.0);
    EXPECT_THAT(actions.journal, ElementsAre("second 1"));
    // The same action queued again after its run is not the one the old handle names.
    queue->Add(Bound<&Actions::Second>());
    second->Dispose();
    EXPECT_EQ(queue->Count(), 1u);
    queue->Clear();
    EXPECT_EQ(queue->Count(), 0u);
}

} // namespace
