/*
 * Checks that the navigator opens the locomotive detail popup for the depot and holds the leave
 * action until the station is next visited. The fixture puts its own presentation context and a
 * recording popup manager in place, so each request can be read back instead of shown.
 */
#include <gtest/gtest.h>

#include <any>

#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Presentation/Managers/StandInManagers.h"
#include "Scripts/Game/Presentation/UI/Popups/GamePopupsFixture.h"

namespace {

using Game::Presentation::Popups::LocomotiveDetailPopupParameters;

class ScreenNavigatorStandInTest : public GamePopupsTesting::GamePopupsTest {
protected:
    void SetUp() override {
        GamePopupsTest::SetUp();
        // Managers share one injected context, so the earlier one is kept and put back in
        // TearDown; otherwise later code would reach a context that died with this fixture.
        previous = Game::Presentation::Managers::ManagerBase<>::Context();
        Game::Presentation::Managers::ManagerBase<>::Inject(context.get());
        context->Services().NewPopups = &popups;
    }
    void TearDown() override {
        Game::Presentation::Managers::ManagerBase<>::Inject(previous);
        GamePopupsTest::TearDown();
    }
    Game::Presentation::PresentationContext* previous = nullptr;
    Quarrowe::Common::Popups::RecordingPopupManager popups;
    Game::Presentation::Managers::ScreenNavigatorManager navigator;
};

TEST_F(ScreenNavigatorStandInTest, TheDepotOpensTheDetailPopupAndTheStationRunsTheLeaveActionOnce) {
    LocomotiveDetailPopupParameters parameters;
    parameters.CurrentIndex = 1;
    parameters.List.resize(2);
    int finished = 0;
    int left = 0;
    navigator.NavigateToDepot(parameters, [&left] { ++left; }, [&finished] { ++finished; }, false);
    ASSERT_EQ(popups.Requests().size(), 1U);
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // parameter type fails the assert below.
    const auto* opened = std::any_cast<LocomotiveDetailPopupParameters>(&popups.Requests().front().Parameters);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->CurrentIndex, 1);
    EXPECT_EQ(opened->List.size(), 2U);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(left, 0) << "the depot is left only on the way back";

    int back = 0;
    navigator.NavigateToStation([&back] { ++back; });
    // A second trip without a callback must not run the leave action again, so left stays at 1.
    navigator.NavigateToStation(nullptr);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(back, 1);
}

} // namespace
