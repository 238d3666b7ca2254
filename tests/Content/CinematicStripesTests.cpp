// The letterbox stripes of the booted client's UI scene: a cinematic shows them over the screens
// and asks the HUD to clear, its end hides them and gives the HUD back; unbalanced events change
// nothing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/IHudSubState.h"
#include "Scripts/Game/Presentation/UI/Common/CinematicsStripesBehaviour.h"

namespace Content {
namespace {

using Game::Presentation::CinematicsStripesBehaviour;
using Game::Presentation::HUDState;
using Game::Presentation::Managers::CinematicEvents;

// Boots the whole client for each test, sends show and hide events over its event bus, and reads
// the result from the stripes' own state and the alpha of their canvas group. One test puts a
// recorder in the HUD's place to see the exact requests; the other leaves the client's own wiring
// as it is.
class CinematicStripesTest : public Testing::BootedGameTest {
protected:
    // Uses both lookups directly, so call it only once the booted UI scene holds the stripes.
    float StripesAlpha() {
        auto* stripes = Find<CinematicsStripesBehaviour>();
        return stripes->SceneObject()->GetComponent<Engine::CanvasGroup>()->Alpha();
    }
};

// What the stripes ask of the HUD, in order.
struct RecordingHud final : Game::Presentation::IHudSubState {
    std::vector<std::string> calls;
    // A cleared HUD is logged as "Set None", the text the test compares with.
    void SetHUDSubState(HUDState state) override { calls.push_back("Set " + System::Enum::ToString(state)); }
    void ResetHUDSubState() override { calls.push_back("Reset"); }
};

TEST_F(CinematicStripesTest, ACinematicShowsTheStripesOnceClearsTheHudAndItsEndGivesItBack) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    WaitForHud();
    ASSERT_FALSE(HasFatalFailure());
    auto* stripes = Find<CinematicsStripesBehaviour>();
    ASSERT_NE(stripes, nullptr) << "the UI scene places the stripes";
    auto hud = std::make_shared<RecordingHud>();
    stripes->SetHud(hud);
    EXPECT_FALSE(stripes->IsStripesShown());
    EXPECT_EQ(StripesAlpha(), 0.0F);
    auto* bus = Presentation().EventAggregator();

    // The stray hide comes before any show, and the show is doubled: of these three events only
    // the first show may reach the HUD.
    bus->Trigger(CinematicEvents::CinematicHide(false));
    bus->Trigger(CinematicEvents::CinematicShow(false));
    bus->Trigger(CinematicEvents::CinematicShow(false));
    RunFrame(0.1);
    EXPECT_TRUE(stripes->IsStripesShown());
    EXPECT_EQ(StripesAlpha(), 1.0F);

    bus->Trigger(CinematicEvents::CinematicHide(false));
    RunFrame(0.1);
    EXPECT_FALSE(stripes->IsStripesShown());
    EXPECT_EQ(StripesAlpha(), 0.0F);
    // Comparing the whole list also proves the order and that nothing was asked twice.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"Set None", "Reset"}))
        << "a hide without a show and a second show change nothing";

    // With true the stripes still appear, but the recorder stays at its two earlier calls.
    bus->Trigger(CinematicEvents::CinematicShow(true));
    RunFrame(0.1);
    EXPECT_EQ(StripesAlpha(), 1.0F);
    EXPECT_EQ(hud->calls.size(), 2U) << "a test environment's cinematic leaves the HUD alone";
}

TEST_F(CinematicStripesTest, WithoutAHudOfItsOwnTheStripesGoThroughTheClientsHudManager) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    WaitForHud();
    ASSERT_FALSE(HasFatalFailure());
    auto* bus = Presentation().EventAggregator();
    // No recorder is set here, so the test can only check that nothing throws and that the alpha
    // follows.
    EXPECT_NO_THROW(bus->Trigger(CinematicEvents::CinematicShow(false)));
    RunFrame(0.1);
    EXPECT_EQ(StripesAlpha(), 1.0F);
    EXPECT_NO_THROW(bus->Trigger(CinematicEvents::CinematicHide(false)));
    RunFrame(0.1);
    EXPECT_EQ(StripesAlpha(), 0.0F);
}

} // namespace
} // namespace Content
