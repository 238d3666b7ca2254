/*
 * Runs the account deletion questionnaire through button clicks on a scene built in code, with a
 * manual clock in place of the system time. Init chooses the start: without ValidUntil the
 * information page opens and leads through the reasons to the confirmation, with ValidUntil the
 * countdown opens. Answers come back through the shared parameters object and actions through its
 * callbacks, which the fixture logs by name in call order. Listener counts are checked as well,
 * because pages wire their buttons only while enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Quarrowe.Common.UxQuestionnaires/DeleteAccount/DeleteAccountQnBehaviour.h"
#include "QuestionnaireTestSupport.h"
#include "System/WallClock.h"

namespace {

using namespace Quarrowe::Common::UxQuestionnaires::DeleteAccount;
using System::DateTime;
using System::TimeSpan;

class DeleteAccountQnTest : public QuestionnaireTests::QuestionnaireTest {
protected:
    void SetUp() override {
        QuestionnaireTest::SetUp();
        // Installed before the pages exist, so that they start on the fixed time. The pointer is
        // kept for the test that moves time on.
        clock = System::WallClock::UseManual(now, TimeSpan::Zero);
        Engine::UIRect* qnRect = Engine::UIRect::Create("DeleteQn", root);
        qn = qnRect->SceneObject()->AddComponent<DeleteAccountQnBehaviour>();
        info = AddPage<DeleteInfoBehaviour>(qnRect, "Info");
        info->_isInitial = true;
        info->_backButton = AddButton(info->_mainHolder.Get(), "Back");
        info->_privacyPolicyLinkButton = AddButton(info->_mainHolder.Get(), "Privacy");
        info->_continueButton = AddButton(info->_mainHolder.Get(), "Continue");
        why = AddPage<WhyDeleteOptionsBehaviour>(qnRect, "Why");
        toggles = AddToggles(why->_mainHolder.Get(), why->_toggleGroupUIManager, 3);
        why->_backButton = AddButton(why->_mainHolder.Get(), "Back");
        why->_continueButton = AddButton(why->_mainHolder.Get(), "Continue");
        confirm = AddPage<DeleteConfirmationBehaviour>(qnRect, "Confirm");
        confirm->_backButton = AddButton(confirm->_mainHolder.Get(), "Back");
        confirm->_continueButton = AddButton(confirm->_mainHolder.Get(), "Continue");
        confirm->_supportLinkButton = AddButton(confirm->_mainHolder.Get(), "Support");
        countdown = AddPage<CountdownDeleteBehaviour>(qnRect, "Countdown");
        countdown->_remainingDaysText = AddText(countdown->_mainHolder.Get(), "Days");
        countdown->_keepAccountButton = AddButton(countdown->_mainHolder.Get(), "Keep");
        countdown->_restartGameButton = AddButton(countdown->_mainHolder.Get(), "Restart");

        parameters = std::make_shared<DeleteAccountQnParameters>();
        // {0} takes the day count. The singular text serves 1, the plural one the other counts
        // tested, 0 included.
        parameters->LocalizationTextDay = "{0} day";
        parameters->LocalizationTextDays = "{0} days";
        // Captures name as a bare pointer, which stays valid because the callers pass string
        // literals.
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        parameters->BackToGameCallback = record("back");
        parameters->OpenPrivacyPolicyCallback = record("privacy");
        parameters->OpenSupportCallback = record("support");
        parameters->DeleteConfirmationCallback = record("delete");
        parameters->KeepAccountCallback = record("keep");
        parameters->RestartGameCallback = record("restart");
    }
    static void Click(const Engine::Ref<Engine::Button>& button) { button.Get()->Click(); }
    std::string DaysText() const { return countdown->_remainingDaysText.Get()->Text(); }

    DateTime now{2026, 3, 10, 12, 0, 0, System::DateTimeKind::Utc};
    std::shared_ptr<System::ManualWallClock> clock;
    DeleteAccountQnBehaviour* qn = nullptr;
    DeleteInfoBehaviour* info = nullptr;
    WhyDeleteOptionsBehaviour* why = nullptr;
    DeleteConfirmationBehaviour* confirm = nullptr;
    CountdownDeleteBehaviour* countdown = nullptr;
    std::vector<Engine::Button*> toggles;
    std::shared_ptr<DeleteAccountQnParameters> parameters;
    std::vector<std::string> calls;
};

TEST_F(DeleteAccountQnTest, NewDeletionWalksInformationReasonsAndConfirmation) {
    // ValidUntil is still unset here, which sends Init to the information page.
    qn->Init(parameters);
    EXPECT_TRUE(Visible(info));
    EXPECT_FALSE(Visible(countdown));
    Click(info->_privacyPolicyLinkButton);
    Click(info->_continueButton);
    EXPECT_TRUE(Visible(why));
    EXPECT_FALSE(Visible(info));
    // A reason has to be picked first.
    EXPECT_FALSE(Shown(why->_continueButton.Get()));
    toggles[1]->Click();
    // Options are numbered from 1, so the toggle at index 1 gives 2.
    EXPECT_EQ(parameters->OutputWhyDeleteOption, 2);
    EXPECT_TRUE(Shown(why->_continueButton.Get()));
    Click(why->_continueButton);
    EXPECT_TRUE(Visible(confirm));
    // Back keeps the reason and the continue button.
    Click(confirm->_backButton);
    EXPECT_TRUE(Visible(why));
    EXPECT_EQ(parameters->OutputWhyDeleteOption, 2);
    EXPECT_TRUE(Shown(why->_continueButton.Get()));
    Click(why->_continueButton);
    Click(confirm->_supportLinkButton);
    Click(confirm->_continueButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"privacy", "support", "delete"}));
    // Buttons of hidden pages are not wired.
    Click(info->_backButton);
    EXPECT_EQ(calls.size(), 3U);
}

// Every page wires its buttons whenever its component becomes enabled and releases them whenever it
// becomes disabled, whether the page or its component is switched.
TEST_F(DeleteAccountQnTest, EveryPageWiresItsButtonsExactlyWhileEnabled) {
    qn->Init(parameters);
    struct Case {
        const char* name;
        Quarrowe::Common::UxQuestionnaires::BaseQnPartBehaviour<DeleteAccountQnParameters>* page;
        std::vector<Engine::Button*> buttons;
    };
    const std::vector<Case> cases = {
        {"info", info, {info->_backButton.Get(), info->_privacyPolicyLinkButton.Get(), info->_continueButton.Get()}},
        {"why", why, {why->_backButton.Get(), why->_continueButton.Get()}},
        {"confirm", confirm,
         {confirm->_backButton.Get(), confirm->_continueButton.Get(), confirm->_supportLinkButton.Get()}},
        {"countdown", countdown, {countdown->_keepAccountButton.Get(), countdown->_restartGameButton.Get()}},
    };
    // Counts are kept per button, not summed, so a missing listener on one cannot be hidden by a
    // double one on another.
    auto listeners = [](const Case& c) {
        std::vector<int> counts;
        for (Engine::Button* button : c.buttons) counts.push_back(button->OnClick().RuntimeListenerCount());
        return counts;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> none(c.buttons.size(), 0);
        // Exactly one matters: with two, a single click would run the handler twice.
        const std::vector<int> one(c.buttons.size(), 1);
        // The information page is already showing after Init, so for it this also checks that a
        // repeated activation adds no second listener.
        c.page->ActivateObject();
        EXPECT_EQ(listeners(c), one);
        // Switches the component while its object stays active; DeactivateObject below takes the
        // other route, with the component left enabled.
        c.page->SetEnabled(false);
        EXPECT_EQ(listeners(c), none);
        c.page->SetEnabled(true);
        EXPECT_EQ(listeners(c), one);
        c.page->DeactivateObject();
        EXPECT_EQ(listeners(c), none);
    }
}

TEST_F(DeleteAccountQnTest, InformationBackLeavesTheQuestionnaire) {
    qn->Init(parameters);
    // On this page Back ends in a callback, unlike Back on the confirmation page, which returns to
    // the reasons.
    Click(info->_backButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
}

TEST_F(DeleteAccountQnTest, PendingDeletionShowsTheCountdown) {
    // Remaining time is rounded up to whole days: 1.5 gives 2, 0.5 gives 1, and an exact 3.0 stays
    // 3. At -0.25 the deadline has passed, the count is 0 and Restart replaces Keep.
    const std::vector<std::tuple<double, std::string, bool>> cases = {
        {1.5, "2 days", true}, {0.5, "1 day", true}, {3.0, "3 days", true}, {-0.25, "0 days", false}};
    for (const auto& [days, text, keep] : cases) {
        SCOPED_TRACE(days);
        parameters->ValidUntil = now + TimeSpan::FromDays(days);
        // The same questionnaire is initialised again for each case, so text and buttons must
        // follow the new deadline.
        qn->Init(parameters);
        EXPECT_TRUE(Visible(countdown));
        EXPECT_FALSE(Visible(info));
        EXPECT_EQ(DaysText(), text);
        EXPECT_EQ(Shown(countdown->_keepAccountButton.Get()), keep);
        EXPECT_EQ(Shown(countdown->_restartGameButton.Get()), !keep);
    }
}

TEST_F(DeleteAccountQnTest, CountdownFollowsTheDeviceClock) {
    // 30 hours are 1.25 days, shown as 2.
    parameters->ValidUntil = now + TimeSpan::FromHours(30);
    qn->Init(parameters);
    RunFrame();
    EXPECT_EQ(DaysText(), "2 days");
    // 25 hours left, about 1.04 days, still round up to 2.
    clock->Advance(TimeSpan::FromHours(5));
    RunFrame();
    EXPECT_EQ(DaysText(), "2 days");
    // 23 hours are less than a day, so the text drops to the singular form.
    clock->Advance(TimeSpan::FromHours(2));
    RunFrame();
    EXPECT_EQ(DaysText(), "1 day");
    // Keep only reports the choice here. The page goes on counting, as the next frame shows.
    Click(countdown->_keepAccountButton);
    // One hour past the deadline: 23 - 24 = -1.
    clock->Advance(TimeSpan::FromHours(24));
    RunFrame();
    EXPECT_EQ(DaysText(), "0 days");
    EXPECT_TRUE(Shown(countdown->_restartGameButton.Get()));
    EXPECT_FALSE(Shown(countdown->_keepAccountButton.Get()));
    Click(countdown->_restartGameButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"keep", "restart"}));
}

} // namespace
