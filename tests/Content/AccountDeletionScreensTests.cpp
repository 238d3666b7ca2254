// The account deletion popup's shipped questionnaire in the booted client: a new deletion walks
// from the information page through the reasons (continue shows only once one is picked) to the
// confirmation, and back again keeping the reason; a pending deletion opens on its countdown with
// the keep button and the remaining days.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.UxQuestionnaires/DeleteAccount/DeleteAccountQnBehaviour.h"
#include "Scripts/Game/Presentation/Popups/AccountDeletionPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/AccountDeletion/AccountDeletionPopupBehaviour.h"
#include "System/DateTime.h"

namespace Content {
namespace {

namespace DA = Quarrowe::Common::UxQuestionnaires::DeleteAccount;
using Game::Presentation::UI::Popups::AccountDeletionPopupBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

// Drives the real popup by clicking its buttons and reads the result from the questionnaire's
// parts. Open returns the questionnaire, Page finds one of its pages by type, and Shown tells
// which pages are visible.
class AccountDeletionScreensTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // An empty time asks for a new deletion, a set one stands for a deletion already pending.
    // Returns null when the popup does not reach the Open state or is not of the expected type, so
    // callers assert on the result before using it.
    DA::DeleteAccountQnBehaviour* Open(std::optional<System::DateTime> deletionTime) {
        Presentation().Services().NewPopups->Open(
            Game::Presentation::AccountDeletionPopupParameters{Application(), deletionTime});
        // Polled while frames run; the popup may not exist yet on the early polls, hence the null
        // check before its state is read.
        const auto open = [] {
            auto* popup = PopupManager::Instance().Get("account_deletion");
            return popup != nullptr && popup->State() == PopupState::Open;
        };
        if (!DriveUntil(open)) return nullptr;
        auto* popup = dynamic_cast<AccountDeletionPopupBehaviour*>(PopupManager::Instance().Get("account_deletion"));
        return popup != nullptr ? dynamic_cast<DA::DeleteAccountQnBehaviour*>(popup->_questionnaire.Get()) : nullptr;
    }
    template <class T>
    static T* Page(DA::DeleteAccountQnBehaviour& questionnaire) {
        // The first part of the wanted type wins, whether it is visible or not, so a page can be
        // fetched before the flow reaches it.
        for (const auto& part : questionnaire.QuestionnaireParts()) {
            if (auto* page = dynamic_cast<T*>(part.Get())) return page;
        }
        return nullptr;
    }
    // The ids of the pages shown.
    static std::string Shown(DA::DeleteAccountQnBehaviour& questionnaire) {
        // Ids are joined with commas, so comparing with a single id also proves that no second
        // page is visible: two at once would read "a,b" and fail.
        std::string shown;
        for (const auto& part : questionnaire.QuestionnaireParts()) {
            if (part && part->_mainHolder->SceneObject()->ActiveSelf()) shown += (shown.empty() ? "" : ",") + part->Id();
        }
        return shown;
    }
    void Close() {
        PopupManager::Instance().CloseAll(true);
        RunFrames(2);
    }
};

TEST_F(AccountDeletionScreensTest, ANewDeletionWalksThroughTheReasonsToTheConfirmationAndBack) {
    BootToGame();
    // A fatal assertion inside BootToGame only leaves that function, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    RunFrames(3);
    DA::DeleteAccountQnBehaviour* questionnaire = Open(std::nullopt);
    ASSERT_NE(questionnaire, nullptr);
    // Counts hidden pages too: the parts are all present from the start, and moving through the
    // flow only changes which one is active.
    ASSERT_EQ(questionnaire->QuestionnaireParts().size(), 4u);
    EXPECT_EQ(Shown(*questionnaire), "delete-info-holder");

    ASSERT_TRUE(Page<DA::DeleteInfoBehaviour>(*questionnaire)->_continueButton->Click());
    EXPECT_EQ(Shown(*questionnaire), "why-delete-options-holder");
    auto* why = Page<DA::WhyDeleteOptionsBehaviour>(*questionnaire);
    EXPECT_FALSE(why->_continueButton->SceneObject()->ActiveSelf()) << "continue before a reason is picked";
    // Guards the index 2 used on the next line.
    ASSERT_GE(why->_toggleGroupUIManager._toggleButtons.size(), 3u);
    ASSERT_TRUE(why->_toggleGroupUIManager._toggleButtons[2]->SceneObject()->GetComponent<Engine::Button>()->Click());
    // The third button, index 2, yields option 3: the stored value counts from one, not from zero.
    EXPECT_EQ(questionnaire->Parameters()->OutputWhyDeleteOption, 3);
    ASSERT_TRUE(why->_continueButton->SceneObject()->ActiveSelf());
    ASSERT_TRUE(why->_continueButton->Click());
    EXPECT_EQ(Shown(*questionnaire), "delete-confirmation-holder");
    ASSERT_TRUE(Page<DA::DeleteConfirmationBehaviour>(*questionnaire)->_backButton->Click());
    EXPECT_EQ(Shown(*questionnaire), "why-delete-options-holder");
    // The pointer was taken on the way forward, so this checks that the same page object still
    // offers continue after the return, without a new pick.
    EXPECT_TRUE(why->_continueButton->SceneObject()->ActiveSelf()) << "the reason was forgotten";
    EXPECT_EQ(questionnaire->Parameters()->OutputWhyDeleteOption, 3);
    Close();
}

TEST_F(AccountDeletionScreensTest, APendingDeletionOpensOnItsCountdownWithTheKeepButton) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    // A day and a half to go: two days are shown.
    DA::DeleteAccountQnBehaviour* questionnaire =
        Open(System::DateTime::UtcNow() + System::TimeSpan::FromHours(36.0));
    ASSERT_NE(questionnaire, nullptr);
    EXPECT_EQ(Shown(*questionnaire), "countdown-delete-holder");
    auto* countdown = Page<DA::CountdownDeleteBehaviour>(*questionnaire);
    EXPECT_TRUE(countdown->_keepAccountButton->SceneObject()->ActiveSelf());
    // Restart must stay hidden while the keep button is offered.
    EXPECT_FALSE(countdown->_restartGameButton->SceneObject()->ActiveSelf());
    // 36 hours is 1.5 days, which cutting to whole days would show as 1; the expected 2 counts the
    // started day in full. The time spent opening the popup does no harm, since anything above 24
    // and up to 48 hours rounds up to 2. The expected text comes from the same translation table,
    // so the test does not depend on its wording.
    EXPECT_EQ(countdown->_remainingDaysText->Text(),
              System::String::Format(Presentation().Localization().Translate("SYS027"), 2));
    Close();
}

} // namespace
} // namespace Content
