// The account screens of the shipped "nuvo_id" popup in the booted client, against the test
// backend: a session without an account starts on the benefits page; the flow reaches the e-mail
// page with the session's address, which the account service does not know at first: the
// creation page shows its message and refuses a malformed address; once known, the address
// reaches the code page. The signed-in pages switch between each other. The FAQ hides
// its own button while it is shown and its back button returns to the page before.
#include <string>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Application.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextComponent.h"
#include "Platform/FakeConsentSdk.h"
#include "Quarrowe.Common.NuvoId/UI/Login/LoginTabs.h"
#include "Quarrowe.Common.NuvoId/UI/MainTabs.h"
#include "Quarrowe.Common.NuvoId/UI/NuvoIdView.h"
#include "Quarrowe.Common.NuvoId/UI/RewardsTab.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/Game/Presentation/Popups/NuvoIdPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/NuvoId/NuvoIdPopupBehaviour.h"

namespace Content {
namespace {

namespace NU = Quarrowe::Common::NuvoId::UI;
using Game::Presentation::UI::Popups::NuvoIdPopupBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

class AccountScreensTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    NU::NuvoIdView* OpenAccount() {
        int closes = 0;
        Presentation().Services().NewPopups->Open(Game::Presentation::Popups::NuvoIdPopupParameters([closes]() mutable { ++closes; }));
        const auto open = [] {
            auto* popup = PopupManager::Instance().Get("nuvo_id");
            return popup != nullptr && popup->State() == PopupState::Open;
        };
        if (!DriveUntil(open)) return nullptr;
        auto* popup = dynamic_cast<NuvoIdPopupBehaviour*>(PopupManager::Instance().Get("nuvo_id"));
        return popup != nullptr ? popup->_nuvoIdView.Get() : nullptr;
    }
    template <class T>
    static T* TabOf(NU::TabsView& view, const std::string& id) {
        for (const auto& tab : view._tabs) {
            if (tab && tab->TabId == id) return dynamic_cast<T*>(tab.Get());
        }
        return nullptr;
    }
    // The login flow's error panel, "<none>" while it is hidden.
    static std::string Error(NU::LoginTabbedView& login) {
        const auto& view = *login._errorMessageView;
        return view._errorMessage->ActiveSelf() ? view._errorText->Text() : std::string("<none>");
    }
    static void Type(Engine::InputField& field, const std::string& text) {
        ASSERT_TRUE(field.ActivateInputField());
        field.SetText(text);
    }
};

TEST_F(AccountScreensTest, TheLoginFlowRunsToTheCodePageTheFaqComesAndGoesAndTheSignedInPagesLeadToEachOther) {
    Server().Account().SetKnownEmails(std::vector<std::string>{"driver@example.com"});
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    NU::NuvoIdView* view = OpenAccount();
    ASSERT_NE(view, nullptr) << "the account popup did not open with its view";
    ASSERT_TRUE(view->_rootTabsView && view->_loginContent && view->_mainContent && view->_faq);
    NU::TabsView& root = *view->_rootTabsView;
    NU::LoginTabbedView& login = *view->_loginContent;
    EXPECT_EQ(root.CurrentTabId, "login");
    EXPECT_EQ(login.CurrentTabId, "benefits");
    EXPECT_TRUE(login.SceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(view->_mainContent->SceneObject()->ActiveInHierarchy());

    // The FAQ over the login flow, and back.
    ASSERT_TRUE(view->_faqButton->Click());
    EXPECT_EQ(root.CurrentTabId, "faq");
    EXPECT_FALSE(view->_faqButton->SceneObject()->ActiveSelf()) << "the FAQ button shows over the FAQ";
    ASSERT_TRUE(view->_faq->_specialBackButton->Click());
    EXPECT_EQ(root.CurrentTabId, "login");
    EXPECT_TRUE(view->_faqButton->SceneObject()->ActiveSelf());

    auto* benefits = TabOf<NU::BenefitsTab>(login, "benefits");
    ASSERT_NE(benefits, nullptr);
    ASSERT_TRUE(benefits->_continueButton->Click());
    ASSERT_EQ(login.CurrentTabId, "login_or_create");
    ASSERT_TRUE(TabOf<NU::LoginOrCreateTab>(login, "login_or_create")->_loginButton->Click());
    ASSERT_EQ(login.CurrentTabId, "login");
    auto* email = TabOf<NU::LoginTab>(login, "login");
    ASSERT_NE(email, nullptr);

    // The session's e-mail stands in the field, which takes no typing, and the page is ready.
    const std::string stored = email->Context->Email;
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(email->_emailInputField->Text(), stored);
    EXPECT_TRUE(email->_emailInputField->ReadOnly());
    EXPECT_TRUE(email->_continueButton->Interactable());

    // An address the service does not know: the creation page, keeping it, with its message.
    ASSERT_TRUE(email->_continueButton->Click());
    ASSERT_TRUE(DriveUntil([&] { return login.CurrentTabId == std::optional<std::string>("create_nuvo_id"); }));
    EXPECT_EQ(Error(login), Presentation().Localization().Translate("NUVI082"));
    auto* create = TabOf<NU::CreateNuvoIdTab>(login, "create_nuvo_id");
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->_emailInputField->Text(), stored);
    Type(*create->_emailInputField, "driver@example");
    EXPECT_EQ(Error(login), Presentation().Localization().Translate("NUVI084"));
    EXPECT_FALSE(create->_createButton->Interactable());

    // Once the service knows it: the code page, which asks for the code mailed to it.
    Server().Account().SetKnownEmails(std::vector<std::string>{stored});
    login.SelectTab(std::string("login"));
    ASSERT_TRUE(email->_continueButton->Click());
    ASSERT_TRUE(DriveUntil([&] { return login.CurrentTabId == std::optional<std::string>("confirmation"); }));
    auto* code = TabOf<NU::ConfirmationTab>(login, "confirmation");
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->SceneObject()->ActiveInHierarchy());
    EXPECT_EQ(code->_authCodeInput->_inputFieldGlobal->CharacterLimit(), 6);

    // The signed-in pages: rewards first, a tile per hub reward; the switches along the top and on
    // the profile lead between them, and a page's back button to the one before.
    root.SelectTab(std::string("main"));
    NU::TabsView& main = *view->_mainContent;
    EXPECT_EQ(main.CurrentTabId, "rewards");
    auto* rewards = TabOf<NU::RewardsTab>(main, "rewards");
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->_rewardTabs.size(), 5u);
    const auto press = [](Engine::SceneObject& parent, const std::string& name) {
        Engine::SceneObject* button = parent.Transform()->Find(name) != nullptr ? parent.Transform()->Find(name)->SceneObject() : nullptr;
        return button != nullptr && button->GetComponent<Engine::Button>()->Click();
    };
    ASSERT_TRUE(press(*main.SceneObject()->Transform()->Parent()->SceneObject(), "ProfileButton"));
    ASSERT_EQ(main.CurrentTabId, "player_profile");
    ASSERT_TRUE(press(*main.CurrentTab->SceneObject(), "NewsletterButton"));
    ASSERT_EQ(main.CurrentTabId, "newsfilter_options");
    ASSERT_TRUE(main.CurrentTab->_backButton->Click());
    EXPECT_EQ(main.CurrentTabId, "player_profile");

    ASSERT_TRUE(view->_closeButton->Click());
    ASSERT_TRUE(DriveUntil([] {
        const auto* popup = PopupManager::Instance().Get("nuvo_id");
        return popup == nullptr || popup->State() == PopupState::Closed;
    })) << "the close button did not close the account popup";
}

// The FAQ page's legal links: the terms and the privacy page in the player's language; where consent
// is managed the privacy link shows the consent platform's detailed layer instead, whose answer
// becomes the consents the application holds.
TEST_F(AccountScreensTest, TheFaqsLinksOpenTheTermsAndThePrivacyPageOrTheConsentLayerWhereConsentIsManaged) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    NU::NuvoIdView* view = OpenAccount();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->_faqButton->Click());
    RunFrames(2);
    Engine::SceneObject& faq = *view->_faq->SceneObject();
    const auto link = [&faq](const char* name) {
        Engine::Transform* found = faq.Transform()->Find(name);
        return found != nullptr ? found->SceneObject()->GetComponent<Engine::Button>() : nullptr;
    };
    Engine::Button* terms = link("TermsLink");
    Engine::Button* privacy = link("PrivacyLink");
    ASSERT_TRUE(terms != nullptr && privacy != nullptr) << "the shipped FAQ page has both links";
    const std::string base = Server().BaseUrl();
    const std::size_t before = Engine::Application::OpenedUrls().size();
    ASSERT_TRUE(terms->Click());
    ASSERT_TRUE(privacy->Click());
    const auto opened = Engine::Application::OpenedUrls();
    ASSERT_EQ(opened.size(), before + 2);
    EXPECT_EQ(opened[before], base + "/localized_eula/en");
    EXPECT_EQ(opened[before + 1], base + "/localized_privacy/en");

    auto consent = std::make_shared<Platform::FakeConsentSdk>();
    const auto previous = Platform::ConsentSdk::Install(consent);
    Application()->AppConfig().SetRequireConsent(true);
    ASSERT_TRUE(privacy->Click());
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), before + 2) << "no page opens under consent management";
    ASSERT_FALSE(consent->Calls().empty());
    EXPECT_EQ(consent->Calls().back(), "ShowSecondLayer");
    consent->Dismiss({{Platform::ConsentServiceConsent{}, Platform::ConsentServiceConsent{}}});
    EXPECT_EQ(Application()->AppConfig().Consents().size(), 2u);
    Application()->AppConfig().SetRequireConsent(false);
    Platform::ConsentSdk::Install(previous);
}

} // namespace
} // namespace Content
