/*
 * Takes the shipped server error and screen transition through opening, use and closing, frame by
 * frame. The tests open a popup through the manager, advance the frames its graph needs and then
 * read its texts and state. For the transition it is mostly the order that counts: a check is
 * polled each frame, and its result decides which of the queued actions run around the close. The
 * two popups meet when a check fails, as the transition then opens a server error whose button
 * restarts the application.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Scripts/Game/Presentation/UI/Popups/ScreenTransition/ScreenTransitionPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/ServerError/ServerErrorPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/GamePopupsFixture.h"
#include "TestSupport/LogCapture.h"

namespace {

using Game::Presentation::ScreenTransitionPopupParameters;
using Game::Presentation::ServerErrorPopupParameters;
using Game::Presentation::UI::Popups::ScreenTransitionPopup;
using Game::Presentation::UI::Popups::ServerErrorPopupBehaviour;
using Quarrowe::Common::Popups::PopupState;
using Strings = std::vector<std::string>;

// The shipped server error and screen transition, whose graphs take a frame to open and to close.
class GeneralPopupsTest : public GamePopupsTesting::GamePopupsTest {
protected:
    void SetUp() override {
        GamePopupsTest::SetUp();
        // The shipped templates have to be in place before Start.
        UseShippedTemplates();
        Start();
    }
    // Enough frames for an opening or a closing graph to finish; callers check the state right
    // after it.
    void Settle() { RunFrames(3); }
    // Open once its graph has answered; polled from the next frame on.
    ScreenTransitionPopup* OpenTransition() {
        Popups().Open(ScreenTransitionPopupParameters("Loading the map"));
        auto* popup = Popups().Get<ScreenTransitionPopup>();
        // Stops as soon as the popup is seen open, and after 10 frames at the latest. A further
        // frame would already poll it, and with no check set it would start to close before the
        // caller could add checks or actions. If it never opens it is returned as it is, so
        // callers assert on the state too.
        for (int i = 0; i < 10 && popup != nullptr && popup->State() != PopupState::Open; ++i) RunFrame();
        return popup;
    }
};

TEST_F(GeneralPopupsTest, TheServerErrorMessageCarriesTheHashInParenthesesOnlyWhenThereIsOne) {
    struct Case {
        ServerErrorPopupParameters parameters;
        std::string message;
    };
    // Three ways to the message: Info has no hash, Error with an empty hash must not leave empty
    // parentheses behind, and Error with a hash appends it.
    const std::vector<Case> cases{
        {ServerErrorPopupParameters::Info("Title", "Notice", "OK", nullptr, true), "Notice"},
        {ServerErrorPopupParameters::Error("Title", "Failed", "", "OK", nullptr, "7", true), "Failed"},
        {ServerErrorPopupParameters::Error("Title", "Failed", "abcd1234", "OK", nullptr, "7", true),
         "Failed (abcd1234)"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.message);
        Popups().Open(entry.parameters);
        auto* popup = Top<ServerErrorPopupBehaviour>();
        Settle();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_messageText->Text(), entry.message);
        EXPECT_EQ(popup->_headerText->Text(), "Title");
        EXPECT_EQ(popup->_actionButton->Text->Text(), "OK");
        // Leaves the manager without this popup, so that the next case reads its own popup from
        // the top.
        Popups().CloseAll(true);
    }
}

TEST_F(GeneralPopupsTest, BeforeLocalizationTheServerErrorShowsTheCaptionKeysAndWarnsInsteadOfFailing) {
    // Drops the localization provider, so that the popup has to cope without any loaded texts.
    Quarrowe::Common::Localization::LocalizationProvider::ResetForTests();
    context->Services().ClientVersion = [] { return std::string("3.14.0"); };
    TestSupport::LogCapture log;
    Popups().Open(ServerErrorPopupParameters::Info("Title", "Notice", "OK", nullptr, true));
    auto* popup = Top<ServerErrorPopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->State(), PopupState::Open);
    // The bare key, without brackets: the caption falls back to the key itself.
    EXPECT_EQ(popup->_playerIdLabel->Text(), "SYS035");
    EXPECT_EQ(popup->_timestampLabel->Text(), "SYS034");
    EXPECT_EQ(popup->_gameVersionLabel->Text(), "SYS037");
    EXPECT_EQ(popup->_contactSupportLabel->Text(), "SYS036");
    EXPECT_TRUE(log.Contains("No fallback localization"));
    EXPECT_EQ(popup->_gameVersionText->Text(), "3.14.0") << "no definitions: the client version alone";
    EXPECT_EQ(popup->_playerIdText->Text(), "") << "no login profile";
}

TEST_F(GeneralPopupsTest, TheServerErrorActionButtonClosesThePopupThenRunsTheAction) {
    Strings journal;
    // The action notes whether the popup is still visible at the moment it runs, so the journal
    // proves the order of closing and acting and not just that both happened.
    Popups().Open(ServerErrorPopupParameters::Info("Title", "Notice", "Restart", [&] {
        journal.push_back(Popups().IsVisible<ServerErrorPopupBehaviour>() ? "ran while open" : "ran after close");
    }, true));
    auto* popup = Top<ServerErrorPopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    Click(popup->_actionButton);
    Settle();
    EXPECT_EQ(journal, (Strings{"ran after close"}));
    EXPECT_EQ(popup->State(), PopupState::Closed);
    EXPECT_FALSE(popup->SceneObject()->ActiveSelf());

    Popups().Open(ServerErrorPopupParameters::Info("Title", "Notice", "OK", nullptr, true));
    popup = Top<ServerErrorPopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    Click(popup->_actionButton);
    Settle();
    EXPECT_EQ(popup->State(), PopupState::Closed) << "without an action the button only closes";
    // Still the single entry from before, so the first popup's action was not carried over to the
    // second one.
    EXPECT_EQ(journal.size(), 1U);
}

TEST_F(GeneralPopupsTest, AServerErrorCloseButtonClosesThePopupsAboveItAsWell) {
    Popups().Open(ServerErrorPopupParameters::Info("First", "One", "OK", nullptr, true));
    auto* first = Top<ServerErrorPopupBehaviour>();
    Settle();
    Popups().Open(ServerErrorPopupParameters::Info("Second", "Two", "OK", nullptr, true));
    auto* second = Top<ServerErrorPopupBehaviour>();
    Settle();
    ASSERT_NE(first, nullptr);
    // Two errors in a row must be two popups; with one shared instance the checks below would look
    // at the same object twice.
    ASSERT_NE(second, first);
    Settle();
    // Invokes the close button of the lower popup directly, although the second one lies above it.
    // Closing from below has to take the upper one along.
    first->CloseButtons[0]->OnClick().Invoke();
    Settle();
    EXPECT_EQ(first->State(), PopupState::Closed);
    EXPECT_EQ(second->State(), PopupState::Closed);
    EXPECT_TRUE(Popups().IsEmpty());
}

TEST_F(GeneralPopupsTest, TheAfterTransitionActionsRunOnceClosedAndNeverBeforeTheTransitionActions) {
    Strings journal;
    ScreenTransitionPopup* popup = OpenTransition();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->State(), PopupState::Open);
    EXPECT_EQ(popup->_transitionLabel->Text(), "Loading the map");
    // The action reads the popup's state while it runs, so the journal shows that the close had
    // already begun.
    popup->AddTransitionAction([&] {
        journal.push_back(popup->State() == PopupState::Closing ? "transition, closing" : "transition");
    });
    popup->AddAfterTransitionAction([&] { journal.push_back("after"); });
    RunFrame();
    EXPECT_EQ(journal, (Strings{"transition, closing", "after"}))
        << "in the first Open frame: the transition as the closing animation starts, the rest once it has closed";
    EXPECT_EQ(popup->State(), PopupState::Closed);

    // Without a closing animation the close is over before the transition actions have run: the
    // after-transition actions wait for them.
    journal.clear();
    popup = OpenTransition();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->State(), PopupState::Open);
    // Without a graph there is no closing animation, so the popup closes at once and the order of
    // the actions can no longer come from the animation's length.
    popup->PopupGraph = {};
    popup->AddTransitionAction([&] { journal.push_back("transition"); });
    popup->AddAfterTransitionAction([&] { journal.push_back("after"); });
    RunFrame();
    EXPECT_EQ(journal, (Strings{"transition", "after"})) << "both in the first Open frame, in that order";
    EXPECT_EQ(popup->State(), PopupState::Closed);
}

TEST_F(GeneralPopupsTest, TheLoadingBarShowsOnceTheCheckReportsProgressAndOnlyTheLastCheckIsPolled) {
    ScreenTransitionPopup* popup = OpenTransition();
    ASSERT_NE(popup, nullptr);
    int firstCalls = 0;
    // This check would never finish. The second WaitUntil replaces it, so it must not be called
    // even once, and it must not keep the transition open.
    popup->WaitUntil([&](std::string&, float&, bool&, std::string&) {
        ++firstCalls;
        return false;
    });
    float progress = 0.0F;
    bool done = false;
    // The check reports through its reference parameters, here the label and the progress, and
    // returns true when the wait is over.
    popup->WaitUntil([&](std::string& label, float& value, bool&, std::string&) {
        label = "Loading...";
        value = progress;
        return done;
    });
    RunFrame();
    // The label is shown from the first poll on, while the bar stays hidden as long as the
    // progress is 0.
    EXPECT_FALSE(popup->_loadingBar->ActiveSelf()) << "no progress yet";
    EXPECT_EQ(popup->_loadProgressText->Text(), "Loading...");
    progress = 0.5F;
    RunFrame();
    EXPECT_TRUE(popup->_loadingBar->ActiveSelf());
    EXPECT_GT(popup->_loadingImage->FillAmount(), 0.0F);
    EXPECT_LT(popup->_loadingImage->FillAmount(), 0.5F) << "moves towards the progress";
    // The progress is still at 0.5 here, so it is the returned true that ends the wait and not a
    // full bar.
    done = true;
    Settle();
    EXPECT_EQ(popup->State(), PopupState::Closed);
    EXPECT_EQ(firstCalls, 0);
}

TEST_F(GeneralPopupsTest, ACheckFailingAtOnceClosesTheTransitionRunsOnlyTheAfterActionAndOpensTheServerError) {
    int restarts = 0;
    context->Services().RestartApplication = [&] { ++restarts; };
    Strings journal;
    ScreenTransitionPopup* popup = OpenTransition();
    ASSERT_NE(popup, nullptr);
    // Finishing and failing are reported separately: the check returns true to end the wait and
    // sets isError to mark the end as a failure.
    popup->WaitUntil([](std::string&, float&, bool& isError, std::string& errorText) {
        isError = true;
        errorText = "Failed to load scene";
        return true;
    });
    popup->AddTransitionAction([&] { journal.push_back("transition"); });
    popup->AddAfterTransitionAction([&] { journal.push_back("after"); });
    RunFrame();
    // A failed check skips the transition action but still runs the after-transition one, so
    // whatever has to happen in either case belongs in the latter.
    EXPECT_EQ(journal, (Strings{"after"}));
    EXPECT_EQ(popup->State(), PopupState::Closed);
    auto* error = Top<ServerErrorPopupBehaviour>();
    Settle();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->_headerText->Text(), "[SYS016]");
    EXPECT_EQ(error->_messageText->Text(), "Something went wrong.") << "the check's text is not shown";
    EXPECT_EQ(error->_actionButton->Text->Text(), "Restart");
    // The restart comes from the button and not from the failure itself, so it is counted only
    // after this click.
    Click(error->_actionButton);
    Settle();
    EXPECT_EQ(restarts, 1);
}

TEST_F(GeneralPopupsTest, APopupOpenedAboveTheTransitionStaysWhenTheTransitionCloses) {
    ScreenTransitionPopup* popup = OpenTransition();
    ASSERT_NE(popup, nullptr);
    bool done = false;
    // Holds the transition open until the other popup has been opened above it.
    popup->WaitUntil([&](std::string&, float&, bool&, std::string&) { return done; });
    Popups().Open(ServerErrorPopupParameters::Info("Title", "Above", "OK", nullptr, false));
    done = true;
    Settle();
    EXPECT_EQ(popup->State(), PopupState::Closed);
    // The popup above must still be there and open, unlike those above a server error, which go
    // when its close button is clicked.
    auto* above = Top<ServerErrorPopupBehaviour>();
    Settle();
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->State(), PopupState::Open);
}

} // namespace
