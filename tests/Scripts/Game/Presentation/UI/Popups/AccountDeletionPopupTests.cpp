// The account deletion popup over the popup framework and a facade logged in against the local
// test backend: the questionnaire's parameters, and the delete and keep requests with their restart
// or error.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Resources.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.UxQuestionnaires/DeleteAccount/DeleteAccountQnBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"
#include "Scripts/Game/Presentation/UI/Popups/AccountDeletion/AccountDeletionPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestoreRowTemplate.h"
#include "Engine/UI/TextComponent.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::AccountDeletionPopupParameters;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::UxQuestionnaires::DeleteAccount::DeleteAccountQnBehaviour;

// The brackets show that a text went through translation: key "SYS026" comes out as "[SYS026]",
// while an untranslated one would appear bare.
class KeyLocalization final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

// Each test starts with a logged-in facade and a fresh popup manager. The popup's outside effects
// are seen in three places: the restarts counter, the commands the test server received, and the
// popup on top of the stack.
class AccountDeletionPopupTest : public BackendTests::BackendTest {
protected:
    // Used both for the settings and for the template names; the two have to agree for the manager
    // to find the templates.
    static constexpr const char* Folder = "AccountDeletionPopupTests/Popups";

    void SetUp() override {
        BackendTest::SetUp();
        // Discovery comes before login. A failed assertion here leaves SetUp and skips the test
        // body, but TearDown still runs, with context and pool still null.
        ASSERT_TRUE(Discover());
        ASSERT_TRUE(LoginByDevice().Success);
        PopupManager::ResetInstance();
        context = std::make_shared<Game::Presentation::PresentationContext>();
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::InjectContext(context.get());
        context->SetLocalization(std::make_shared<KeyLocalization>());
        auto& services = context->Services();
        services.EventAggregator = &events;
        services.Scheduler = &scheduler;
        // The same singleton the tests query, so a popup that the code under test opens through
        // the services turns up in Peek.
        services.NewPopups = &PopupManager::Instance();
        services.Backend = &Facade();
        // Counts requests instead of restarting anything, so a test can tell no restart, one
        // restart and a repeated one apart.
        services.RestartApplication = [this] { ++restarts; };
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        settings = Engine::Resources::Create<Quarrowe::Common::Popups::PopupsSettings>("AccountDeletionPopupTests/Settings");
        settings->PopupsFolder = Folder;
        settings->StackCapacity = 10;
        // The template wires by hand the fields the popup relies on: the black background, the
        // questionnaire component and the policy key.
        Engine::Resources::RegisterTemplate(std::string(Folder) + "/account_deletion", [](Engine::SceneObject& root) {
            root.SetName("account_deletion");
            auto* popup = root.AddComponent<AccountDeletionPopupBehaviour>();
            popup->_blackBackground = PopupTemplates::Child(root, "Black");
            popup->_questionnaire = PopupTemplates::Child(root, "Questionnaire")->AddComponent<DeleteAccountQnBehaviour>();
            popup->_privacyPolicyUrlKey = "privacy";
        });
        // Needed for the failure path, where the error message is shown in a generic info popup
        // whose two texts the test reads.
        Engine::Resources::RegisterTemplate(std::string(Folder) + "/generic_info", [](Engine::SceneObject& root) {
            root.SetName("generic_info");
            auto* popup = root.AddComponent<GenericInfoPopupBehaviour>();
            popup->_titleText = PopupTemplates::Child(root, "Title")->AddComponent<Engine::TextComponent>();
            popup->_bodyText = PopupTemplates::Child(root, "Body")->AddComponent<Engine::TextComponent>();
        });
        // Injects the game's own module list, so the popup classes are found through the same
        // registration the game uses.
        PopupManager::Instance().Inject(&events, pool.get(), Game::Presentation::UI::Popup::GamePopupModules());
        auto* parent = Engine::SceneObject::Create("PopupsParent");
        // Held inactive until SetSettings has run, so the parent does not start without its
        // settings.
        parent->SetActive(false);
        parent->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
            Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(settings));
        parent->SetActive(true);
    }
    // The manager goes before the pool, because it was given the pool as a raw pointer.
    void TearDown() override {
        PopupManager::ResetInstance();
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::ReleaseContext(context.get());
        pool.reset();
        BackendTest::TearDown();
    }

    // The first parameter stays null, the case in which the black background is expected. Two
    // frames pass before the stack is read, and the result is null if the top popup is of another
    // class.
    AccountDeletionPopupBehaviour* Open(std::optional<System::DateTime> validUntil) {
        PopupManager::Instance().Open(AccountDeletionPopupParameters{nullptr, validUntil});
        RunFrames(2);
        return dynamic_cast<AccountDeletionPopupBehaviour*>(PopupManager::Instance().Peek());
    }
    // Returns a reference to the questionnaire's own parameters, so a value a test writes there is
    // what the popup reads when a callback runs. Don't keep it beyond the popup's life.
    static Quarrowe::Common::UxQuestionnaires::DeleteAccount::DeleteAccountQnParameters& Questionnaire(
        AccountDeletionPopupBehaviour& popup) {
        return *popup._questionnaire->Parameters();
    }
    // Runs frames until the condition holds (the request's answer has come): the fixture's wait,
    // which counts no frame against the answer, so a loaded machine only takes longer.
    template <class Condition>
    void RunUntil(Condition condition) {
        // The condition is evaluated again after the wait, so it should only read state and not
        // change it.
        Drive(condition);
        EXPECT_TRUE(condition()) << "no answer";
    }

    Quarrowe::Common::EventAggregator events;
    Quarrowe::Common::UpdateScheduler::Scheduler scheduler;
    std::shared_ptr<Game::Presentation::PresentationContext> context;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    Quarrowe::Common::Popups::PopupsSettings* settings = nullptr;
    int restarts = 0;
};

// A missing date reaches the questionnaire as DateTime::MinValue, its mark for no pending
// deletion. Going back to the game closes the popup without a restart.
TEST_F(AccountDeletionPopupTest, ANewDeletionStartsWithoutADateAndCoversAnUnloadedGame) {
    auto* popup = Open(std::nullopt);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Priority(), 300u);
    EXPECT_TRUE(popup->_blackBackground->ActiveSelf()) << "no player data behind the popup";
    const auto& parameters = Questionnaire(*popup);
    EXPECT_EQ(parameters.ValidUntil, System::DateTime::MinValue);
    EXPECT_EQ(parameters.LocalizationTextDay, "[SYS026]");
    EXPECT_EQ(parameters.LocalizationTextDays, "[SYS027]");
    EXPECT_EQ(parameters.OutputWhyDeleteOption, 0);

    parameters.BackToGameCallback();
    RunFrames(2);
    EXPECT_EQ(PopupManager::Instance().Peek(), nullptr);
    EXPECT_EQ(restarts, 0);
}

TEST_F(AccountDeletionPopupTest, APendingDeletionCarriesItsDateAndTheRestartButtonRestarts) {
    const System::DateTime due(2027, 1, 20, 8, 0, 0, System::DateTimeKind::Utc);
    auto* popup = Open(due);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Questionnaire(*popup).ValidUntil, due);
    // The restart is expected within the call itself, with no frame run and no answer awaited.
    Questionnaire(*popup).RestartGameCallback();
    EXPECT_EQ(restarts, 1);
}

TEST_F(AccountDeletionPopupTest, AConfirmedDeletionSendsItsReasonClosesAndRestartsOnceAccepted) {
    auto* popup = Open(std::nullopt);
    ASSERT_NE(popup, nullptr);
    auto& parameters = Questionnaire(*popup);
    // Stands in for the player's choice and has to be set before the confirmation, which reads it:
    // 3 here arrives as Reason 3 in the command.
    parameters.OutputWhyDeleteOption = 3;
    parameters.DeleteConfirmationCallback();
    RunFrames(2);
    EXPECT_EQ(PopupManager::Instance().Peek(), nullptr) << "closed at once";
    // The popup is already gone by now, so the restart has to come from the request's answer and
    // must not depend on the popup being open.
    RunUntil([this] { return restarts > 0; });
    const auto received = Server().Commands().Received("command_processing");
    // Asserted rather than expected, because the lines below index the first entry.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["Command"], "Game:DeleteAccount");
    EXPECT_EQ(received[0]["Parameters"]["Reason"], 3);
    EXPECT_EQ(restarts, 1);
}

TEST_F(AccountDeletionPopupTest, ARefusedKeepShowsTheBackendsMessageAndDoesNotRestart) {
    // Set before the callback, so that the keep request is the one to meet error 77.
    Server().SetFault("command_processing", TestBackend::Fault::Error(77, "Too late"), 1);
    auto* popup = Open(System::DateTime(2027, 1, 20, 8, 0, 0, System::DateTimeKind::Utc));
    ASSERT_NE(popup, nullptr);
    Questionnaire(*popup).KeepAccountCallback();
    // Any popup on top satisfies this wait; the cast that follows is what proves it is the info
    // popup.
    RunUntil([] { return PopupManager::Instance().Peek() != nullptr; });
    auto* info = dynamic_cast<GenericInfoPopupBehaviour*>(PopupManager::Instance().Peek());
    ASSERT_NE(info, nullptr) << "the error is shown";
    EXPECT_EQ(info->_titleText->Text(), "[SYS016]");
    // The backend's text is itself passed through Translate as a key, hence "[Too late]" and not
    // "Too late".
    EXPECT_EQ(info->_bodyText->Text(), "[Too late]") << "the backend's message, translated";
    EXPECT_EQ(restarts, 0);
}

} // namespace
