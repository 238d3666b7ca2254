/*
 * Drives the restore popup and its confirmation through the popup manager, from the two candidates
 * it is opened with to the decision that comes out. The fixture wires a presentation context, a
 * pool and two templates built in code; one helper opens the popup, another clicks through a row,
 * the action button and the confirmation. The decision then goes to the caller's callback, or,
 * when none was given, to the test backend, which ends in a stored token and a counted restart.
 * Popups open and close over frames, so the tests advance frames before they look at the manager
 * again.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Preferences.h"
#include "Engine/Resources.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestore/PlayerRestorePopup.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestoreRowTemplate.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::Popups::CV3RestoreGameData;
using Game::Presentation::Popups::PlayerRestorePopupParameters;
using Game::Presentation::Popups::RestorePlayer;
using Quarrowe::Common::Popups::PopupState;
using Strings = std::vector<std::string>;

// The two headers as a string table would have them; every other key as "[key]".
class HeaderLocalization final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    // The placeholder and the highlight tags are returned as they are: filling in the time and
    // turning highlight into bold is the popup's work, and the header test checks both.
    std::string Translate(std::string_view key) const override {
        if (key == "SYS040") return "This device, <highlight>{0}</highlight> ago";
        if (key == "SYS041") return "Your account, <highlight>{0}</highlight> ago";
        return "[" + std::string(key) + "]";
    }
};

using PopupTemplates::Child;
using PopupTemplates::Row;

// The context's services reach back into this object: events and scheduler by address, now and
// restarts through lambdas that capture this. The context therefore has to be detached in
// TearDown, before these members are destroyed.
class PlayerRestorePopupTest : public BackendTests::BackendTest {
protected:
    static constexpr const char* Folder = "PlayerRestorePopupTests/Popups";

    void SetUp() override {
        BackendTest::SetUp();
        // The manager is a singleton that outlives a single test, so it is reset first to keep
        // popups and wiring of an earlier test out of this one.
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        context = std::make_shared<Game::Presentation::PresentationContext>();
        // Popups get the raw pointer while the behaviours get the shared one, so the fixture's own
        // context member has to stay set until TearDown has released both.
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::InjectContext(context.get());
        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Inject(context);
        context->SetLocalization(std::make_shared<HeaderLocalization>());
        auto& services = context->Services();
        services.EventAggregator = &events;
        services.Scheduler = &scheduler;
        // Reads now at each call. As now is fixed, the age in a header is exactly the playedAgo
        // that was given to Player.
        services.ServerTime = [this] { return now; };
        services.NewPopups = &Quarrowe::Common::Popups::PopupManager::Instance();
        services.RestartApplication = [this] { ++restarts; };
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        settings = Engine::Resources::Create<Quarrowe::Common::Popups::PopupsSettings>("PlayerRestorePopupTests/Settings");
        settings->PopupsFolder = Folder;
        settings->StackCapacity = 10;
        // Both templates are registered under the folder that PopupsFolder names above; the two
        // have to stay in step.
        PopupTemplates::RegisterPlayerRestoreTemplate(Folder);
        Engine::Resources::RegisterTemplate(std::string(Folder) + "/restore_confirmation", [](Engine::SceneObject& root) {
            root.SetName("restore_confirmation");
            auto* popup = root.AddComponent<RestoreConfirmationPopup>();
            // The confirmation binds the same kind of row as the restore popup, so its id, action
            // and overlays can be checked through the same fields.
            popup->_player = Row(root, "Chosen");
            popup->_confirmButton = Child(root, "Confirm")->AddComponent<Engine::Button>();
        });
        Quarrowe::Common::Popups::PopupManager::Instance().Inject(&events, pool.get(),
                                                                  Game::Presentation::UI::Popup::GamePopupModules());
        auto* parent = Engine::SceneObject::Create("PopupsParent");
        // The object stays inactive until SetSettings has run, so the component is first active
        // with its settings in place.
        parent->SetActive(false);
        parent->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
            Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(settings));
        parent->SetActive(true);
    }
    // The order matters: the manager goes first, because it was given a raw pointer to the pool,
    // then the context is detached from popups and behaviours, and only then is the pool freed.
    void TearDown() override {
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::ReleaseContext(context.get());
        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Inject(nullptr);
        pool.reset();
        BackendTest::TearDown();
    }

    // Builds one candidate. Gems, era and logo are the same for both, so tests tell the rows apart
    // by id, company name, e-mail, token and age. An empty e-mail leaves Profile.Email unset
    // instead of storing an empty string.
    RestorePlayer Player(const std::string& id, const std::string& email, const std::string& token,
                         System::TimeSpan playedAgo) const {
        RestorePlayer player;
        player.RememberMeToken = token;
        Quarrowe::Common::Backend::Profile profile;
        profile.PlayerId = id;
        if (!email.empty()) profile.Email = email;
        player.Profile = profile;
        CV3RestoreGameData game;
        game.Gems = 12500;
        game.EraYear = "1930";
        // Six different parts, so that a BackgroundColorId of 6 in the header test proves that the
        // last part ends up there.
        game.Logo = "1;2;3;4;5;6";
        game.Name = "Rail " + id;
        game.LastLogin = now - playedAgo;
        player.GameData = game;
        return player;
    }
    // Opens the popup with a device player last seen 26 hours ago and an account player last seen
    // 3 minutes ago. By default only the account has an e-mail, which is the case where the player
    // may choose. The result is null when the top popup is of another type after two frames, so
    // callers assert on it first.
    PlayerRestorePopup* Open(bool withCallback, const std::string& currentEmail = "",
                             const std::string& restoredEmail = "owner@example.invalid") {
        std::function<void(const std::string&)> callback;
        // Without the flag the std::function stays empty, and that is what sends the decision to
        // the backend.
        if (withCallback) callback = [this](const std::string& decision) { decisions.push_back(decision); };
        Quarrowe::Common::Popups::PopupManager::Instance().Open(PlayerRestorePopupParameters(
            Player("device-player", currentEmail, "remember-me-token-1", System::TimeSpan::FromHours(26)),
            Player("account-player", restoredEmail, "token-of-the-account", System::TimeSpan::FromMinutes(3)),
            callback));
        RunFrames(2);
        return dynamic_cast<PlayerRestorePopup*>(Quarrowe::Common::Popups::PopupManager::Instance().Peek());
    }
    // Looks at the top popup only, so it is null as long as the restore popup itself is on top.
    static RestoreConfirmationPopup* Confirmation() {
        return dynamic_cast<RestoreConfirmationPopup*>(Quarrowe::Common::Popups::PopupManager::Instance().Peek());
    }
    // The assertion in here leaves only this helper and not the calling test, as a fatal gtest
    // failure returns from the current function. Confirming starts work that takes frames, so the
    // caller still has to advance them before checking the outcome.
    void ChooseAndConfirm(PlayerRestorePopup& popup, PlayerRestoreDataBehaviour& row) {
        row._selectButton->Click();
        popup._actionButton->Button->Click();
        RunFrames(2);
        ASSERT_NE(Confirmation(), nullptr);
        Confirmation()->_confirmButton->Click();
    }

    System::DateTime now = System::DateTime(2026, 3, 10, 10, 0, 0, System::DateTimeKind::Utc);
    Quarrowe::Common::EventAggregator events;
    Quarrowe::Common::UpdateScheduler::Scheduler scheduler;
    std::shared_ptr<Game::Presentation::PresentationContext> context;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    Quarrowe::Common::Popups::PopupsSettings* settings = nullptr;
    // Collects the callback's answers over all popups opened in one test, so a decision reported
    // twice would show up as an extra entry.
    Strings decisions;
    int restarts = 0;
};

// The age is shown in two units: 26 hours become 1d 2h, and 3 minutes become 3m 0s with the zero
// kept. The 12500 gems are grouped with a space.
TEST_F(PlayerRestorePopupTest, EachRowShowsItsCandidateAndHowLongAgoItWasPlayed) {
    auto* popup = Open(true);
    ASSERT_NE(popup, nullptr);
    auto& current = *popup->CurrentPlayer;
    EXPECT_EQ(current._headerText->Text(), "This device, <b>1d 2h</b> ago");
    EXPECT_EQ(popup->RestoredPlayer->_headerText->Text(), "Your account, <b>3m 0s</b> ago");
    EXPECT_EQ(current._pid->Text(), "device-player");
    EXPECT_EQ(current._gems->Text(), "12 500");
    EXPECT_EQ(current._companyName->Text(), "Rail device-player");
    ASSERT_TRUE(current._companyLogoImage->CustomLogo().has_value());
    EXPECT_EQ(current._companyLogoImage->CustomLogo()->BackgroundColorId, 6);
    EXPECT_EQ(popup->RestoredPlayer->_email->Text->Text(), "owner@example.invalid");
    EXPECT_FALSE(popup->_actionButton->Interactable()) << "nothing chosen yet";
}

// The row of the device's player stands for "replace", the account's row for "restore". The chosen
// row's data and action have to arrive in the confirmation.
TEST_F(PlayerRestorePopupTest, ChoosingTheCurrentRowOpensTheConfirmationWithItsDataAndReplace) {
    auto* popup = Open(true);
    ASSERT_NE(popup, nullptr);
    popup->CurrentPlayer->_selectButton->Click();
    EXPECT_EQ(popup->SelectedAction(), "replace");
    EXPECT_TRUE(popup->CurrentPlayer->_selectionHolder->SceneObject()->ActiveSelf());
    // One click changes both rows: the chosen one shows its selection, and the other is covered by
    // its discard overlay.
    EXPECT_TRUE(popup->RestoredPlayer->_discardOverlayHolder->SceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->_actionButton->Interactable());
    popup->_actionButton->Button->Click();
    RunFrames(2);
    auto* confirmation = Confirmation();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->_player->Action, "replace");
    EXPECT_EQ(confirmation->_player->_pid->Text(), "device-player");
    // In the confirmation the row is for display only: it is already marked as selected and can't
    // be clicked again.
    EXPECT_FALSE(confirmation->_player->_selectButton->SceneObject()->ActiveSelf());
    EXPECT_TRUE(confirmation->_player->_selectionHolder->SceneObject()->ActiveSelf());
    EXPECT_FALSE(confirmation->_player->_discardOverlayHolder->SceneObject()->ActiveSelf());
}

TEST_F(PlayerRestorePopupTest, TheCallbackGetsTheDecisionOnceOrCancelWhenClosedWithoutOne) {
    auto* popup = Open(true);
    ASSERT_NE(popup, nullptr);
    ChooseAndConfirm(*popup, *popup->RestoredPlayer);
    // Confirming closes two popups, the confirmation and the restore popup beneath it; the frames
    // let both go before the manager is checked for being empty.
    RunFrames(2);
    EXPECT_EQ(decisions, (Strings{"restore"}));
    EXPECT_TRUE(Quarrowe::Common::Popups::PopupManager::Instance().IsEmpty());

    popup = Open(true);
    ASSERT_NE(popup, nullptr);
    // No row was chosen here, yet the callback still gets an answer. The list then also shows that
    // the first popup's "restore" was not reported a second time.
    popup->CloseButtons[0]->Click();
    RunFrames(2);
    EXPECT_EQ(decisions, (Strings{"restore", "cancel"}));
    EXPECT_EQ(restarts, 0) << "the account library decides what follows";
}

// Both candidates have an e-mail here, which makes them two accounts, and neither row can be
// selected.
TEST_F(PlayerRestorePopupTest, WithTwoAccountsThePlayerCannotChooseAndClosingCancels) {
    auto* popup = Open(true, "device@example.invalid", "owner@example.invalid");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->CurrentPlayer->_selectButton->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->RestoredPlayer->_selectionHolder->SceneObject()->ActiveSelf());
    popup->_actionButton->Button->Click();
    EXPECT_EQ(popup->State(), PopupState::Open) << "no decision, no confirmation";
    // No frames are run after this call, so "cancel" has to be reported within the call itself.
    Quarrowe::Common::Popups::PopupManager::Instance().CloseAll(true);
    EXPECT_EQ(decisions, (Strings{"cancel"}));
}

TEST_F(PlayerRestorePopupTest, ADecisionWithoutACallbackGoesToTheBackendStoresTheTokenAndRestarts) {
    ASSERT_TRUE(Discover());
    ASSERT_TRUE(LoginByDevice().Success);
    // The popup sends the decision itself when it has no callback, so the backend has to be in the
    // services before the confirmation is clicked.
    context->Services().Backend = &Facade();
    // An answer without a token: the chosen player's own token is kept.
    Server().SetHandler("restore_decision_url", [this](const TestBackend::RecordedRequest&) {
        return TestBackend::Reply::Of(Server().Envelope(Quarrowe::Common::Backend::Json::object()));
    });
    auto* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    ChooseAndConfirm(*popup, *popup->RestoredPlayer);
    // The restart marks the end of the chain; the stored token and the request are checked only
    // once it has happened.
    Drive([this] { return restarts > 0; });
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Engine::Preferences::GetString("RememberMeToken"), "token-of-the-account");
    const auto requests = Server().RequestsTo("restore_decision_url");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].BodyJson()["Action"], "restore");
    EXPECT_EQ(requests[0].BodyJson()["RestoredRememberMeToken"], "token-of-the-account");
    EXPECT_TRUE(Quarrowe::Common::Popups::PopupManager::Instance().IsEmpty());
}

// Chooses the device's row, so the refused decision is "replace". The failure must reach the error
// handler once and must not restart the application.
TEST_F(PlayerRestorePopupTest, AFailedDecisionGoesThroughTheErrorChainAndThePopupStays) {
    ASSERT_TRUE(Discover());
    ASSERT_TRUE(LoginByDevice().Success);
    context->Services().Backend = &Facade();
    Server().SetHandler("restore_decision_url", [this](const TestBackend::RecordedRequest&) {
        return TestBackend::Reply::Of(Server().ErrorEnvelope(400, "Restore refused"));
    });
    auto* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    ChooseAndConfirm(*popup, *popup->CurrentPlayer);
    Drive([this] { return !Handler->Handled.empty(); });
    ASSERT_EQ(Handler->Handled.size(), 1U);
    EXPECT_FALSE(Handler->Handled[0].Success);
    EXPECT_EQ(restarts, 0);
    // Had the popup started to close, these frames would let it finish, so finding it on top
    // afterwards means that it really stayed and that the confirmation is gone.
    RunFrames(2);
    EXPECT_NE(dynamic_cast<PlayerRestorePopup*>(Quarrowe::Common::Popups::PopupManager::Instance().Peek()), nullptr);
}

} // namespace
