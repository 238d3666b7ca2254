/*
 * Opens small general popups such as the update, message box, disclaimer and quit popups, works
 * their buttons and checks what they show and call. A test passes parameters to Popups().Open,
 * fetches the typed popup with Top and lets Settle run the frames its graphs need before clicking.
 * Callbacks write to `journal`, often with the popup's state at that moment, so the entries tell
 * whether an action ran before or after closing began. Quitting, restarting and the update check
 * are replaced in the context's services by lambdas that count calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Presentation/UI/Popups/ConnectionLost/ConnectionLostPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/GamePopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBox/MessageBoxPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/UnsavedChanges/UnsavedChangesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Update/UpdatePopupBehaviour.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::UpdatePopupParameters;
using Quarrowe::Common::Popups::PopupState;
using Strings = std::vector<std::string>;

// Over the shipped templates, whose graphs take a frame to open and to close.
class SmallGeneralPopupsTest : public GamePopupsTesting::GamePopupsTest {
public:
    // Public because a test body belongs to a class derived from this fixture, and C++ does not
    // let it form &SmallGeneralPopupsTest::OnDisclaimerConfirmed for a protected member.
    void OnDisclaimerConfirmed(const OnDisclaimerConfirmedEvent&) { journal.push_back("confirmed"); }

protected:
    void SetUp() override {
        GamePopupsTest::SetUp();
        UseShippedTemplates();
    }
    // Three frames, which leaves room beyond the single frame a graph takes.
    void Settle() { RunFrames(3); }

    // What the callbacks reported, in the order they ran.
    Strings journal;
};

TEST_F(SmallGeneralPopupsTest, TheUpdatePopupComesBackWhateverClosesIt) {
    Start();
    Popups().Open(UpdatePopupParameters{"[SYS031]", "[SYS007]", "[SYS001]"});
    auto* popup = Top<UpdatePopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_modularComponent->TitleText->Text(), "[SYS031]");
    EXPECT_EQ(popup->_modularComponent->Texts[0]->Text(), "[SYS007]");
    EXPECT_EQ(popup->_updateButton->Text->Text(), "[SYS001]");
    // Closes the popup without touching its button, so the reopening can't depend on the update
    // having been chosen.
    Popups().HandleBackButton();
    Settle();
    // Fetched anew, since `popup` still points to the instance that was closed.
    auto* again = Top<UpdatePopupBehaviour>();
    Settle();
    ASSERT_NE(again, nullptr) << "reopened at once";
    EXPECT_EQ(again->State(), PopupState::Open);
    // The new popup carries the same text, so the reopening reuses the parameters of the first
    // one.
    EXPECT_EQ(again->_modularComponent->Texts[0]->Text(), "[SYS007]");
}

TEST_F(SmallGeneralPopupsTest, AFailedUpdateCheckSendsThePlayerToTheStorePage) {
    Start();
    // The store address is built from this identifier, which comes back as its id at the end of
    // the test.
    Engine::Application::SetIdentifier("com.example.trains");
    int checks = 0;
    // Reports the failure at once, inside the click, so the store page is already opened when
    // Click returns and no Settle is needed.
    context->Services().CheckForAppUpdate = [&](std::function<void()> onFailed) {
        ++checks;
        onFailed();
    };
    Popups().Open(UpdatePopupParameters{"Title", "Body", "Update"});
    auto* popup = Top<UpdatePopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    popup->_updateButton->SetInteractable(false);
    Click(popup->_updateButton);
    EXPECT_EQ(checks, 0) << "a disabled button does nothing";
    popup->_updateButton->SetInteractable(true);
    Click(popup->_updateButton);
    EXPECT_EQ(checks, 1);
    const std::vector<std::string> opened = Engine::Application::OpenedUrls();
    ASSERT_FALSE(opened.empty());
    // Compares only the latest address, so any opened earlier don't matter.
    EXPECT_EQ(opened.back(), "market://details?id=com.example.trains");
}

TEST_F(SmallGeneralPopupsTest, UnsavedChangesLeavesOnlyOnConfirmAfterThePopupHasBegunToClose) {
    Start();
    UnsavedChangesPopupBehaviour* popup = nullptr;
    // This callback must not run at all. If it did, its entry in the journal would also tell
    // whether the popup was still open.
    Popups().Open(UnsavedChangesPopupParameters([&] {
        journal.push_back(popup->State() == PopupState::Open ? "left while open" : "left while closing");
    }, "[GUI144]"));
    popup = Top<UnsavedChangesPopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_modularComponent->Texts[0]->Text(), "[GUI144]");
    popup->CloseButtons[0]->OnClick().Invoke();
    EXPECT_TRUE(journal.empty()) << "the close button stays on the screen";

    // Opened a second time because the close button has used up the first popup. This one is left
    // through its confirm button.
    Popups().Open(UnsavedChangesPopupParameters([&] { journal.push_back("left"); }, "[GUI144]"));
    popup = Top<UnsavedChangesPopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    Click(popup->_modularComponent->Buttons[0]);
    Settle();
    EXPECT_EQ(journal, (Strings{"left"}));
    EXPECT_EQ(popup->State(), PopupState::Closed);
}

TEST_F(SmallGeneralPopupsTest, AMessageBoxWithOnlyItsSecondButtonClosesThenRunsThatButtonsAction) {
    Start();
    MessageBoxPopup* popup = nullptr;
    // The arguments after the body are the close callback, the first button and the second button.
    // The missing first button has to be hidden, not left empty.
    Popups().Open(MessageBoxPopupParameters(
        "[SYS016]", "Body", [&] { journal.push_back("on close"); }, std::nullopt,
        MessageBoxButton("[GUI149]", "Secondary", [&] {
            // The close has begun (its animation may still run) before the action.
            journal.push_back(popup->State() == PopupState::Open ? "action before close" : "action after close");
        })));
    popup = Top<MessageBoxPopup>();
    Settle();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_header->Text(), "[SYS016]");
    EXPECT_FALSE(popup->_button1->SceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->_button2->SceneObject()->ActiveSelf());
    EXPECT_EQ(popup->_button2->_text->Text(), "[GUI149]");
    popup->_button2->_button->OnClick().Invoke();
    Settle();
    // The single entry shows two things: the action ran once, after closing had begun, and closing
    // through a button skips the close callback.
    EXPECT_EQ(journal, (Strings{"action after close"})) << "the close callback is not run";
}

TEST_F(SmallGeneralPopupsTest, AMessageBoxCloseButtonRunsTheCloseCallbackOnceBeforeClosing) {
    Start();
    // Tries up to two close buttons, each on a popup of its own, because the first click closes
    // the popup.
    for (std::size_t which = 0; which < 2; ++which) {
        SCOPED_TRACE("close button " + std::to_string(which));
        // Starts each round empty, so the check for exactly one entry covers this round alone.
        journal.clear();
        MessageBoxPopup* popup = nullptr;
        Popups().Open(MessageBoxPopupParameters(
            "Header", "Body",
            [&] { journal.push_back(popup->State() == PopupState::Open ? "on close, open" : "on close, closed"); },
            std::nullopt, std::nullopt));
        popup = Top<MessageBoxPopup>();
        Settle();
        ASSERT_NE(popup, nullptr);
        // The number of close buttons is known only once the popup exists, so a template with just
        // one ends the loop here.
        if (which >= popup->CloseButtons.size()) break;
        popup->CloseButtons[which]->Click();
        Settle();
        // The reverse of a button's action: the close callback still finds the popup open.
        EXPECT_EQ(journal, (Strings{"on close, open"}));
        EXPECT_EQ(popup->State(), PopupState::Closed);
        EXPECT_TRUE(Popups().IsEmpty());
    }
}

TEST_F(SmallGeneralPopupsTest, TheDisclaimerClosesOnAcceptAndItsClosingAlwaysConfirmsIt) {
    Start();
    events.Register<OnDisclaimerConfirmedEvent>(
        Quarrowe::Common::MakeHandler<&SmallGeneralPopupsTest::OnDisclaimerConfirmed>(this));
    // The cast gives the null pointer a type, which picks the overload that takes an id and a
    // metadata list. No metadata goes with it.
    Popups().Open(std::string("disclaimer"), static_cast<const Quarrowe::Common::Popups::PopupMetadataList*>(nullptr));
    auto* popup = Top<DisclaimerPopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr) << "opened by id alone";
    popup->_termsOfServiceButton->OnClick().Invoke();
    EXPECT_EQ(popup->State(), PopupState::Open) << "no session: no address, nothing opens";
    popup->_acceptButton->OnClick().Invoke();
    Settle();
    EXPECT_EQ(popup->State(), PopupState::Closed) << "this platform asks nothing";
    EXPECT_EQ(journal, (Strings{"confirmed"}));

    // The second time it is opened by its parameters and closed with the close button. Another
    // confirmation has to arrive although accept was not pressed.
    Popups().Open(DisclaimerPopupParameters{});
    popup = Top<DisclaimerPopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    popup->CloseButtons[0]->OnClick().Invoke();
    Settle();
    EXPECT_EQ(journal, (Strings{"confirmed", "confirmed"}));
}

TEST_F(SmallGeneralPopupsTest, TheConnectionLostButtonRestartsOnlyWhenInteractable) {
    Start();
    int restarts = 0;
    context->Services().RestartApplication = [&] { ++restarts; };
    Popups().Open(Game::Presentation::Popups::ConnectionLostPopupParameters{});
    auto* popup = Top<ConnectionLostPopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Priority(), 300U);
    // A reference into the popup, which is read once more after the popup has closed.
    auto& button = popup->_modularComponent->Buttons[0];
    button->SetInteractable(false);
    Click(button);
    EXPECT_EQ(restarts, 0);
    button->SetInteractable(true);
    Click(button);
    EXPECT_EQ(restarts, 1);
    Popups().CloseAll(true);
    // Checked without a Settle, so the listeners have to be gone as soon as CloseAll(true)
    // returns.
    EXPECT_EQ(button->OnClickAction(), nullptr) << "its listeners are removed when it closes";
}

TEST_F(SmallGeneralPopupsTest, TheGenericInfoRunsItsActionAfterClosingOnlyWithTranslatedTexts) {
    Start();
    int runs = 0;
    // The last argument asks for translation. The texts are then taken as keys and come back in
    // brackets here, even one that is plain words, such as "Deletion failed".
    Popups().Open(GenericInfoParameters("SYS016", "Deletion failed", "GUI149", [&] { ++runs; }, true));
    auto* popup = Top<GenericInfoPopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_titleText->Text(), "[SYS016]");
    EXPECT_EQ(popup->_bodyText->Text(), "[Deletion failed]");
    Click(popup->_actionButton);
    Settle();
    EXPECT_EQ(popup->State(), PopupState::Closed);
    EXPECT_EQ(runs, 1);

    // Without translation the texts appear as given. The action is passed in all the same, so the
    // unchanged count shows that the popup ignores it.
    Popups().Open(GenericInfoParameters("Plain title", "Plain body", "GUI149", [&] { ++runs; }, false));
    popup = Top<GenericInfoPopupBehaviour>();
    Settle();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_titleText->Text(), "Plain title");
    Click(popup->_actionButton);
    Settle();
    EXPECT_EQ(runs, 1) << "untranslated: the button only closes";
}

TEST_F(SmallGeneralPopupsTest, TheMaterialFormOfTheGenericInfoOpensNothingAndWarns) {
    Start();
    // Has to exist before Open, or the warning would be written before anything captures it.
    TestSupport::LogCapture log;
    Popups().Open(GenericMaterialInfoParameters(Game::Model::Identifiers::MaterialId("coal"), "Body", true));
    EXPECT_TRUE(Popups().IsEmpty());
    // Checks only the fixed start of the message and leaves out the type name that follows.
    EXPECT_TRUE(log.Contains("No popup found for parameters of type "));
}

TEST_F(SmallGeneralPopupsTest, TheQuitButtonQuitsOnlyWhenEnabledAndTheInputPopupHandsBackTheText) {
    Start();
    int quits = 0;
    context->Services().QuitApplication = [&] { ++quits; };
    Popups().Open(Game::Presentation::Popups::QuitGamePopupParameters{});
    auto* quit = Top<QuitGamePopupBehaviour>();
    Settle();
    ASSERT_NE(quit, nullptr);
    auto& button = quit->_modularComponent->Buttons[0];
    button->SetInteractable(false);
    Click(button);
    EXPECT_EQ(quits, 0);
    button->SetInteractable(true);
    Click(button);
    EXPECT_EQ(quits, 1);
    // Clears the quit popup away, so that the input popup opens on an empty stack.
    Popups().CloseAll(true);

    // After the callback come the text the field starts with and the placeholder.
    Popups().Open(InputPopupParameters("Environment", [&](const std::string& text) { journal.push_back(text); }, "dev",
                                       "name"));
    auto* input = Top<InputPopupBehaviour>();
    Settle();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->_inputField->Text(), "dev");
    EXPECT_EQ(input->_placeholderText->Text(), "name");
    // Differs from the starting "dev", so the journal shows that confirming hands back the current
    // text of the field.
    input->_inputField->SetText("staging");
    input->_confirmButton->_button->OnClick().Invoke();
    Settle();
    EXPECT_EQ(journal, (Strings{"staging"}));
    EXPECT_EQ(input->State(), PopupState::Closed);
}

} // namespace
