/*
 * Plays the confirmation popup through its opening and closing frames with different strategies
 * and records which action it runs. Each popup gets a confirm and a cancel action that write to
 * one journal, so the journal shows both how often and in which order they ran. Since the
 * animations take frames, a test has to reach the open state before it presses anything and the
 * closed state before it judges the final journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/BasicConfirmationStrategy.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/CustomConfirmationStrategy.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/SpeedUpConfirmationStrategy.h"
#include "Scripts/Game/Presentation/UI/Popups/GamePopupsFixture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Quarrowe::Common::Popups::PopupState;
using Strings = std::vector<std::string>;

// The shipped confirmation, whose graph takes a frame to open and one to close.
class ConfirmationPopupTest : public GamePopupsTesting::GamePopupsTest {
protected:
    void SetUp() override {
        GamePopupsTest::SetUp();
        // The templates have to be in place before Start, which brings up the popup system.
        UseShippedTemplates();
        Start();
    }
    // The strategy decides the texts and the behaviour, while the two actions stay the same for
    // all tests. They capture the fixture, whose journal they append to.
    ConfirmationPopup* Open(std::shared_ptr<ConfirmationStrategy> strategy) {
        Popups().Open(ConfirmationPopupParameters(
            std::move(strategy), [this] { journal.push_back("confirm"); }, [this] { journal.push_back("cancel"); }));
        return Popups().Get<ConfirmationPopup>();
    }
    // Runs frames until the state is reached, 300 at most, so that a stuck animation fails instead
    // of hanging. The assertion leaves just this helper; the test itself goes on after a failure.
    // The popup must not be null.
    void RunUntil(ConfirmationPopup* popup, PopupState state) {
        for (int i = 0; i < 300 && popup->State() != state; ++i) RunFrame();
        ASSERT_EQ(popup->State(), state);
    }
    // Raises the click event directly, so a press also reaches the popup while it is closing.
    static void PressConfirm(ConfirmationPopup* popup) {
        popup->_references.ConfirmationButton->_button->OnClick().Invoke();
    }

    Strings journal;
};

TEST_F(ConfirmationPopupTest, ASecondConfirmDuringTheClosingAnimationIsIgnored) {
    ConfirmationPopup* popup = Open(std::make_shared<BasicConfirmationStrategy>("Pay 50 gems?"));
    ASSERT_NE(popup, nullptr);
    RunUntil(popup, PopupState::Open);
    // The first press runs the action and starts the closing animation. The second falls into that
    // animation, where a popup without a guard would run the action again.
    PressConfirm(popup);
    ASSERT_EQ(popup->State(), PopupState::Closing);
    PressConfirm(popup);
    RunUntil(popup, PopupState::Closed);
    EXPECT_EQ(journal, (Strings{"confirm"})) << "one payment, and no cancel";
}

TEST_F(ConfirmationPopupTest, ClosingOtherwiseThanConfirmingRunsTheCancelActionOnce) {
    ConfirmationPopup* popup = Open(std::make_shared<BasicConfirmationStrategy>("Sure?"));
    ASSERT_NE(popup, nullptr);
    RunUntil(popup, PopupState::Open);
    EXPECT_EQ(popup->_references.DescriptionText->Text(), "Sure?");
    EXPECT_EQ(popup->_references.ConfirmationButton->_text->Text(), "[GUI019]");
    // The close button and, further down, the back button both count as a refusal, and each
    // closing adds one "cancel".
    popup->CloseButtons[0]->OnClick().Invoke();
    RunUntil(popup, PopupState::Closed);
    EXPECT_EQ(journal, (Strings{"cancel"}));
    EXPECT_EQ(popup->Strategy(), nullptr) << "disposed and forgotten";

    // A second popup with a new strategy shows that the cancel action works again after the first
    // strategy was dropped.
    popup = Open(std::make_shared<BasicConfirmationStrategy>("Again?"));
    RunUntil(popup, PopupState::Open);
    Popups().HandleBackButton();
    RunUntil(popup, PopupState::Closed);
    EXPECT_EQ(journal, (Strings{"cancel", "cancel"}));
}

TEST_F(ConfirmationPopupTest, ReleasingReturnConfirmsAsTheButtonDoes) {
    ConfirmationPopup* popup = Open(std::make_shared<BasicConfirmationStrategy>("Sure?"));
    ASSERT_NE(popup, nullptr);
    RunUntil(popup, PopupState::Open);
    EXPECT_TRUE(journal.empty());
    // The release of the key is what confirms, and the popup notices it in the next frame. The
    // journal is checked again after closing, because the closing must not add a cancel to the
    // confirm.
    Engine::Input::ReleaseKey(Engine::KeyCode::Return);
    RunFrame();
    EXPECT_EQ(journal, (Strings{"confirm"}));
    RunUntil(popup, PopupState::Closed);
    EXPECT_EQ(journal, (Strings{"confirm"}));
}

TEST_F(ConfirmationPopupTest, ACustomStrategyShowsItsHeaderAndFallsBackToTheDefaultButtonLabel) {
    // The empty optional stands for a missing button label, so the default "[GUI019]" appears; the
    // second popup passes a label and shows it instead. The texts are set as soon as the popup is
    // opened, so no frames are needed.
    ConfirmationPopup* popup =
        Open(std::make_shared<CustomConfirmationStrategy>("Leave?", "Unsaved", std::optional<std::string>()));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_references.HeaderText->Text(), "Unsaved");
    EXPECT_EQ(popup->_references.ConfirmationButton->_text->Text(), "[GUI019]");
    // Closes the first popup, so that the lookup in Open finds the second.
    Popups().CloseAll(true);
    popup = Open(std::make_shared<CustomConfirmationStrategy>("Leave?", "Unsaved", std::string("Leave")));
    EXPECT_EQ(popup->_references.ConfirmationButton->_text->Text(), "Leave");
}

TEST_F(ConfirmationPopupTest, ASpeedUpWhoseTimerIsOverClosesThePopupOnItsFirstFrame) {
    const System::DateTime now(2030, 1, 1, 12, 0, 0, System::DateTimeKind::Utc);
    // The clock stands still and is set before the popup opens. The timer's end lies one second
    // before it, so the speed-up is over from the start.
    context->Services().ServerTime = [now] { return now; };
    ConfirmationPopup* popup = Open(std::make_shared<SpeedUpConfirmationStrategy>(
        "Finish now?", now - System::TimeSpan::FromSeconds(1), 1));
    ASSERT_NE(popup, nullptr);
    RunUntil(popup, PopupState::Open);
    // The popup still opens fully; the strategy notices the expired timer in the frame after that
    // and closes it by the cancel path.
    RunFrame();
    EXPECT_NE(popup->State(), PopupState::Open) << "closing from its first open frame on";
    RunUntil(popup, PopupState::Closed);
    EXPECT_EQ(journal, (Strings{"cancel"})) << "nothing was confirmed";
}

} // namespace
