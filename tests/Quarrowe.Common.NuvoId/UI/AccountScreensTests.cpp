// The account screens built in code over a login context against the local test backend: the tab
// framework's selection and back actions, the account view's FAQ and links, and the login tabs.
#include <gtest/gtest.h>

#include "../NuvoIdTestFixture.h"
#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "Quarrowe.Common.NuvoId/UI/Login/EmailValidator.h"
#include "Quarrowe.Common.NuvoId/UI/Login/LoginTabs.h"
#include "Quarrowe.Common.NuvoId/UI/MainTabs.h"
#include "Quarrowe.Common.NuvoId/UI/NuvoIdView.h"
#include "Quarrowe.Common.NuvoId/UI/TabWidgets.h"

namespace NuvoIdTests {
namespace {

using namespace Quarrowe::Common::NuvoId::UI;

// A tab that counts its hooks.
class CountingTab : public Engine::Cloneable<CountingTab, TabViewOf<LoginContext>> {
public:
    void Init() override { ++Inits; }
    void OnShow() override { ++Shows; }
    void OnHide() override { ++Hides; }
    // Inits and Shows are counted apart because a second Init of the view on the open tab runs the
    // first hook but not the other.
    int Inits = 0;
    int Shows = 0;
    int Hides = 0;
};

// Creates a scene object with the given name, under the parent if there is one, and returns the
// new component on it. The tests use the plain pointer and do not delete it.
template <class T>
T* Make(const std::string& name, Engine::Transform* parent = nullptr) {
    Engine::SceneObject* object =
        parent ? Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent)) : Engine::SceneObject::Create(name);
    return object->AddComponent<T>();
}

// Puts the tab under the view and gives it an id and a back button of its own. The order of the
// calls matters, because a view started without an id selects the first tab in the list. Tabs are
// added before the view's Init.
template <class T>
T* AddTab(TabsView* view, const std::string& id) {
    T* tab = Make<T>(id, view->Transform());
    tab->TabId = id;
    tab->_backButton = Make<Engine::Button>(id + "-back", tab->Transform());
    view->_tabs.push_back(Engine::Ref<TabView>(tab));
    return tab;
}

// The click must be accepted, so a back button that is disabled or hidden fails here and not in a
// later comparison.
void Back(TabView* tab) { ASSERT_TRUE(tab->_backButton->Click()); }

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class AccountScreensTest : public NuvoIdTest {};

TEST_F(AccountScreensTest, SelectionShowsExactlyTheSelectedTab) {
    auto* view = Make<TabsViewOf<LoginContext>>("tabs");
    auto* first = AddTab<CountingTab>(view, "first");
    auto* second = AddTab<CountingTab>(view, "second");
    // No id is asked for, so the first tab is selected. Init also hands the context on to the
    // tabs.
    view->Init(Ctx, std::nullopt);
    EXPECT_EQ(view->CurrentTabId, "first");
    EXPECT_EQ(first->Context, Ctx);
    EXPECT_TRUE(first->SceneObject()->ActiveSelf());
    EXPECT_FALSE(second->SceneObject()->ActiveSelf());
    EXPECT_EQ(first->Shows, 1);

    // The same id again changes nothing; a new Init re-runs Init without showing again.
    view->SelectTab(std::string("first"));
    view->Init(Ctx, std::string("first"));
    EXPECT_EQ(first->Inits, 2);
    EXPECT_EQ(first->Shows, 1);

    // An unknown id clears the selection instead of keeping the old tab, so both tabs end up
    // hidden.
    view->SelectTab(std::string("missing"));
    EXPECT_FALSE(view->CurrentTab);
    EXPECT_FALSE(first->SceneObject()->ActiveSelf());
    EXPECT_FALSE(second->SceneObject()->ActiveSelf());
}

TEST_F(AccountScreensTest, EmptyTabsViewSelectsNothing) {
    auto* view = Make<TabsView>("tabs");
    // With no tabs there is no first one to fall back on, and both the tab and its id stay empty.
    view->Init(std::nullopt);
    EXPECT_FALSE(view->CurrentTab);
    EXPECT_FALSE(view->CurrentTabId.has_value());
}

TEST_F(AccountScreensTest, BackLeadsToTheTabShownJustBefore) {
    auto* view = Make<TabsViewOf<LoginContext>>("tabs");
    AddTab<CountingTab>(view, "login");
    auto* create = AddTab<CountingTab>(view, "create_nuvo_id");
    auto* confirmation = AddTab<CountingTab>(view, "confirmation");
    view->Init(Ctx, std::string("login"));
    view->SelectTab(std::string("create_nuvo_id"));
    view->SelectTab(std::string("confirmation"));
    // The path so far is login, create, confirmation, so this leads back to create. The next step
    // back leads to confirmation and not to login, because that was the tab shown just before.
    // Back remembers one step and is not a history that unwinds.
    Back(confirmation);
    EXPECT_EQ(view->CurrentTabId, "create_nuvo_id");
    Back(create);
    EXPECT_EQ(view->CurrentTabId, "confirmation");
}

TEST_F(AccountScreensTest, PagerReportsNoPageWhenNoDotIsOn) {
    auto* pager = Make<TabPager>("pager");
    // The answer is -1 both without any dots and with three dots that are off. Positions count
    // from zero, so selecting 2 turns on the third dot.
    EXPECT_EQ(pager->GetSelectIndex(), -1);
    for (int i = 0; i < 3; ++i) pager->_toggles.push_back(Make<Engine::Toggle>("dot", pager->Transform()));
    EXPECT_EQ(pager->GetSelectIndex(), -1);
    pager->Select(nullptr, 2);
    EXPECT_EQ(pager->GetSelectIndex(), 2);
}

TEST_F(AccountScreensTest, ErrorPanelShowsForAnyTextAndHidesForNone) {
    auto* view = Make<ErrorMessageView>("error");
    view->_errorMessage = Engine::SceneObject::Create("panel", Engine::Ref<Engine::Transform>(view->Transform()));
    view->_errorText = Make<Engine::TextComponent>("text", view->Transform());
    // An empty text is still an error and opens the panel with nothing in it. Hiding it takes the
    // empty optional, so callers must not use "" to clear a message.
    view->ShowError(std::string());
    EXPECT_TRUE(view->_errorMessage->ActiveSelf());
    EXPECT_EQ(view->_errorText->Text(), "");
    view->ShowError(std::nullopt);
    EXPECT_FALSE(view->_errorMessage->ActiveSelf());
}

TEST(EmailValidatorTest, AcceptsTrimmedAddressesWithATopLevelOfTwoLetters) {
    struct Case {
        const char* email;
        bool valid;
    };
    // Spaces around the address are ignored. The last part needs two letters, so ".c" fails and
    // ".co" passes, and a second "@" is refused.
    for (const Case& c : {Case{"  driver@example.com  ", true}, Case{"driver@example.c", false},
                          Case{"driver@example.co", true}, Case{"dri@ver@example.com", false}, Case{"", false}}) {
        SCOPED_TRACE(c.email);
        EXPECT_EQ(EmailValidator::IsValid(c.email), c.valid);
    }
    EXPECT_EQ(EmailValidator::Sanitize("  a@b.cd "), "a@b.cd");
    // The length is measured after trimming: " abc " has 3 characters and fails, " abcd " has 4
    // and passes. At the upper end 20 are accepted and 21 are not.
    EXPECT_FALSE(UsernameValidator::IsValid(" abc "));
    EXPECT_TRUE(UsernameValidator::IsValid(" abcd "));
    EXPECT_TRUE(UsernameValidator::IsValid(std::string(20, 'a')));
    EXPECT_FALSE(UsernameValidator::IsValid(std::string(21, 'a')));
}

TEST_F(AccountScreensTest, CodeEntryIsValidOnlyAtFullLengthAndNotThePlaceholder) {
    auto* entry = Make<InputFieldSelectionBehaviour>("code");
    entry->_inputFieldGlobal = Make<Engine::InputField>("input", entry->Transform());
    entry->_inputFieldGlobal->SetCharacterLimit(6);
    entry->Reset();
    // Reset fills the entry with one X per allowed character. That text has the full length of 6,
    // so the length check alone would accept it; the placeholder needs its own rule.
    EXPECT_EQ(entry->GetCode(), "XXXXXX");
    EXPECT_FALSE(entry->IsValid());
    entry->SetCode("12345");
    EXPECT_FALSE(entry->IsValid());
    entry->SetCode("123456");
    EXPECT_TRUE(entry->IsValid());
    // A limit of 0 means no set length, so a single character is enough.
    entry->_inputFieldGlobal->SetCharacterLimit(0);
    entry->SetCode("1");
    EXPECT_TRUE(entry->IsValid());
}

// The login flow as the account view holds it.
struct LoginScreens {
    NuvoIdView* View = nullptr;
    TabsViewOf<LoginContext>* Root = nullptr;
    LoginTabbedView* Login = nullptr;
    NuvoIdTabView* Main = nullptr;
    FaqTab* Faq = nullptr;
    LoginTab* LoginTabView = nullptr;
    CreateNuvoIdTab* Create = nullptr;
    ConfirmationTab* Confirmation = nullptr;
    LoginSuccessTab* Success = nullptr;
    CountingTab* Profile = nullptr;
    CountingTab* Newsletter = nullptr;
    ErrorMessageView* Error = nullptr;

    std::string ErrorText() const { return Error->_errorMessage->ActiveSelf() ? Error->_errorText->Text() : "<none>"; }
};

// Builds the account view by hand. The root tabs are login, main and faq, and the first two hold
// tab views of their own. The handles are wired as the view expects them, but nothing is started:
// that happens in the view's Init, so a test can still change the context or copy the view before.
LoginScreens BuildScreens() {
    LoginScreens s;
    s.View = Make<NuvoIdView>("account");
    s.Root = Make<TabsViewOf<LoginContext>>("root", s.View->Transform());
    s.View->_rootTabsView = s.Root;
    s.View->_faqButton = Make<Engine::Button>("faq-button", s.View->Transform());
    s.View->_closeButton = Make<Engine::Button>("close", s.View->Transform());

    auto* holder = AddTab<LoginHolderTab>(s.Root, "login");
    // The login steps sit on the holder tab's own scene object and not on a child, so they are
    // children of the holder and disappear with it.
    s.Login = holder->SceneObject()->AddComponent<LoginTabbedView>();
    s.View->_loginContent = s.Login;
    s.Error = Make<ErrorMessageView>("error", holder->Transform());
    s.Error->_errorMessage = Engine::SceneObject::Create("panel", Engine::Ref<Engine::Transform>(s.Error->Transform()));
    s.Error->_errorText = Make<Engine::TextComponent>("text", s.Error->Transform());
    s.Login->_errorMessageView = s.Error;

    auto* main = AddTab<MainTab>(s.Root, "main");
    s.Main = Make<NuvoIdTabView>("main-content", main->Transform());
    // The same content is reached from two sides, by the main tab and by the account view, and
    // both handles have to be set.
    main->_tabsView = s.Main;
    s.View->_mainContent = s.Main;
    // The first tab of the main content, and the one a linked session is expected to open on.
    AddTab<CountingTab>(s.Main, "rewards");
    s.Profile = AddTab<CountingTab>(s.Main, "player_profile");
    s.Newsletter = AddTab<CountingTab>(s.Main, "newsfilter_options");
    s.Faq = AddTab<FaqTab>(s.Root, "faq");
    s.Faq->_specialBackButton = Make<Engine::Button>("faq-back", s.Faq->Transform());
    s.View->_faq = s.Faq;

    // The first of the login steps, which is where an unlinked session is expected to start.
    AddTab<CountingTab>(s.Login, "benefits");
    s.LoginTabView = AddTab<LoginTab>(s.Login, "login");
    s.LoginTabView->_emailInputField = Make<Engine::InputField>("email", s.LoginTabView->Transform());
    s.LoginTabView->_continueButton = Make<Engine::Button>("continue", s.LoginTabView->Transform());
    s.LoginTabView->_createButton = Make<Engine::Button>("create", s.LoginTabView->Transform());
    s.Create = AddTab<CreateNuvoIdTab>(s.Login, "create_nuvo_id");
    s.Create->_emailInputField = Make<Engine::InputField>("email", s.Create->Transform());
    s.Create->_createButton = Make<Engine::Button>("create", s.Create->Transform());
    s.Create->_newsToggle = Make<Engine::Toggle>("news", s.Create->Transform());
    s.Confirmation = AddTab<ConfirmationTab>(s.Login, "confirmation");
    auto* entry = Make<InputFieldSelectionBehaviour>("code", s.Confirmation->Transform());
    entry->_inputFieldGlobal = Make<Engine::InputField>("input", entry->Transform());
    // Six characters, to match the six-digit codes the tests enter; a shorter code would leave the
    // entry invalid.
    entry->_inputFieldGlobal->SetCharacterLimit(6);
    s.Confirmation->_authCodeInput = entry;
    s.Confirmation->_confirmButton = Make<Engine::Button>("confirm", s.Confirmation->Transform());
    s.Confirmation->_resendButton = Make<Engine::Button>("resend", s.Confirmation->Transform());
    s.Confirmation->_resendText = Make<Engine::TextComponent>("resend-text", s.Confirmation->Transform());
    s.Confirmation->_infoText = Make<Engine::TextComponent>("info", s.Confirmation->Transform());
    s.Success = AddTab<LoginSuccessTab>(s.Login, "login_success");
    s.Success->_confirmButton = Make<Engine::Button>("done", s.Success->Transform());
    return s;
}

class LoginScreensTest : public NuvoIdTest {
protected:
    // Anything that affects the start, such as the email or an account that is already linked, has
    // to be set before this call, because Init reads the context to choose the first page.
    void Open() {
        Screens = BuildScreens();
        Screens.View->Init(Ctx, [this] { ++Closes; });
    }
    // The field must accept being activated before the text is set. The new text replaces the old
    // one.
    void Type(Engine::InputField* field, const std::string& text) {
        ASSERT_TRUE(field->ActivateInputField());
        field->SetText(text);
    }
    LoginScreens Screens;
    int Closes = 0;
};

TEST_F(LoginScreensTest, UnlinkedSessionStartsOnTheBenefitsPage) {
    Open();
    EXPECT_EQ(Screens.Root->CurrentTabId, "login");
    EXPECT_EQ(Screens.Login->CurrentTabId, "benefits");
    ASSERT_TRUE(Screens.View->_closeButton->Click());
    EXPECT_EQ(Closes, 1);
}

// A copied account view (as a popup's pooled instance is made) keeps its typed tabs views, and its
// handles lead to the copies.
TEST_F(LoginScreensTest, ACopiedViewKeepsItsTypedTabsViews) {
    // The screens are built but not opened, so the copy is made from a view that has not selected
    // a tab yet.
    Screens = BuildScreens();
    NuvoIdView* copy = Engine::Instantiate(Screens.View);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->_rootTabsView) << "the root tabs view lost its type in the copy";
    EXPECT_NE(copy->_rootTabsView.Get(), Screens.Root);
    // It is not enough that the handle leads to some tabs view. It has to be the one typed for the
    // login context, since that is the one whose Init takes the context.
    EXPECT_NE(dynamic_cast<TabsViewOf<LoginContext>*>(copy->_rootTabsView.Get()), nullptr);
    ASSERT_TRUE(copy->_loginContent && copy->_mainContent);
    EXPECT_NE(copy->_loginContent.Get(), Screens.Login);
    copy->Init(Ctx, [] {});
    EXPECT_EQ(copy->_rootTabsView->CurrentTabId, "login");
    EXPECT_EQ(Screens.Root->CurrentTabId, std::nullopt) << "a copy's start leaves the template's view untouched";
}

TEST_F(LoginScreensTest, FaqButtonHidesWhileTheFaqIsShown) {
    Open();
    ASSERT_TRUE(Screens.View->_faqButton->Click());
    EXPECT_EQ(Screens.Root->CurrentTabId, "faq");
    EXPECT_FALSE(Screens.View->_faqButton->SceneObject()->ActiveSelf());
    // The FAQ page has a separate back button besides the one that AddTab gives it. It leads to
    // the tab shown before, and the FAQ button comes back with it.
    ASSERT_TRUE(Screens.Faq->_specialBackButton->Click());
    EXPECT_EQ(Screens.Root->CurrentTabId, "login");
    EXPECT_TRUE(Screens.View->_faqButton->SceneObject()->ActiveSelf());
}

TEST_F(LoginScreensTest, StoredEmailMakesTheLoginFieldReadOnlyAndReady) {
    Open();
    Screens.Login->SelectTab(std::string("login"));
    // The context already holds the session's email, so there is nothing to type and the continue
    // button is ready at once.
    EXPECT_TRUE(Screens.LoginTabView->_emailInputField->ReadOnly());
    EXPECT_TRUE(Screens.LoginTabView->_continueButton->Interactable());
}

TEST_F(LoginScreensTest, InvalidEmailShowsTheFormatError) {
    // Without this the field would be filled from the session and read-only, and nothing could be
    // typed.
    Ctx->Email.clear();
    Open();
    Screens.Login->SelectTab(std::string("login"));
    EXPECT_FALSE(Screens.LoginTabView->_continueButton->Interactable());
    // The last part has one letter, so the format error appears and continue stays off. The
    // message is the key itself because the test translation returns it.
    Type(Screens.LoginTabView->_emailInputField.Get(), "driver@example.c");
    EXPECT_EQ(Screens.ErrorText(), "NUVI084");
    EXPECT_FALSE(Screens.LoginTabView->_continueButton->Interactable());
    Type(Screens.LoginTabView->_emailInputField.Get(), " driver@example.com ");
    EXPECT_EQ(Screens.ErrorText(), "<none>");
    EXPECT_TRUE(Screens.LoginTabView->_continueButton->Interactable());
    ASSERT_TRUE(Screens.LoginTabView->_continueButton->Click());
    // The page changes after the backend has answered over HTTP, so frames are run until then.
    Drive([&] { return Screens.Login->CurrentTabId == "confirmation"; });
    EXPECT_EQ(Screens.Login->CurrentTabId, "confirmation");
    // The address was typed with spaces around it, and the request must carry it without them.
    EXPECT_EQ(LastRestoreLogin().value("Identity", ""), "driver@example.com");
}

TEST_F(LoginScreensTest, UnknownEmailMovesToCreateWithTheMessage) {
    // An empty list means that no address is known, so the login is refused for the session's own
    // email. The player is then taken to the create page, with the address carried over and the
    // reason shown there.
    Server().Account().SetKnownEmails(std::vector<std::string>{});
    Open();
    Screens.Login->SelectTab(std::string("login"));
    ASSERT_TRUE(Screens.LoginTabView->_continueButton->Click());
    Drive([&] { return Screens.Login->CurrentTabId == "create_nuvo_id"; });
    EXPECT_EQ(Screens.Login->CurrentTabId, "create_nuvo_id");
    EXPECT_EQ(Screens.ErrorText(), "NUVI082");
    EXPECT_EQ(Screens.Create->_emailInputField->Text(), "player@example.invalid");
}

TEST_F(LoginScreensTest, RegistrationSendsTheConsentAndAsksForTheCode) {
    Open();
    Screens.Login->SelectTab(std::string("create_nuvo_id"));
    // The consent has to end up in two places when the button is clicked: in the context, and in
    // the Context part of the request.
    Screens.Create->_newsToggle->SetIsOn(true);
    ASSERT_TRUE(Screens.Create->_createButton->Click());
    Drive([&] { return Screens.Login->CurrentTabId == "confirmation"; });
    EXPECT_TRUE(Ctx->HasAllowedMarketing);
    EXPECT_TRUE(LastRestoreLogin()["Context"].value("HasAllowedMarketing", false));
    EXPECT_EQ(Screens.Confirmation->_infoText->Text(), "NUVI086|player@example.invalid");
}

TEST_F(LoginScreensTest, ResendCountsDownAndIsRefusedWhileACodeIsChecked) {
    Open();
    Screens.Login->SelectTab(std::string("confirmation"));
    const System::DateTime now = System::DateTime::UtcNow();
    // The time is passed in, so the test can move ahead without waiting.
    Screens.Confirmation->UpdateResendButton(now);
    EXPECT_FALSE(Screens.Confirmation->_resendButton->Interactable());
    // Searching backwards from position 0 can match at the start of the text and nowhere else, so
    // this checks a prefix. The rest is left open because the seconds shown depend on how long ago
    // the page was opened.
    EXPECT_EQ(Screens.Confirmation->_resendText->Text().rfind("NUVI039 (0", 0), 0U)
        << Screens.Confirmation->_resendText->Text();
    // By 61 seconds the wait is over: the button works again and the text has lost its countdown.
    Screens.Confirmation->UpdateResendButton(now + System::TimeSpan::FromSeconds(61));
    EXPECT_TRUE(Screens.Confirmation->_resendButton->Interactable());
    EXPECT_EQ(Screens.Confirmation->_resendText->Text(), "NUVI039");

    // Set by hand to act as a code check that is still under way. The button itself still accepts
    // the click, so the refusal must come from the code behind it.
    Screens.Confirmation->_sending = true;
    const std::size_t before = RestoreRequests();
    ASSERT_TRUE(Screens.Confirmation->_resendButton->Click());
    Settle();
    EXPECT_EQ(RestoreRequests(), before);
}

TEST_F(LoginScreensTest, RejectedCodeShowsTheMessageAndEnablesTheEntryAgain) {
    Server().Account().SetAuthCode("111111");
    Open();
    Screens.Login->SelectTab(std::string("confirmation"));
    // The code is wrong but has the full length, so the entry is valid and the confirm button can
    // be clicked.
    Screens.Confirmation->_authCodeInput->SetCode("222222");
    ASSERT_TRUE(Screens.Confirmation->_confirmButton->Interactable());
    ASSERT_TRUE(Screens.Confirmation->_confirmButton->Click());
    Drive([&] { return Screens.ErrorText() == "NUVI038"; });
    EXPECT_EQ(Screens.ErrorText(), "NUVI038");
    EXPECT_TRUE(Screens.Confirmation->_confirmButton->Interactable());
    // If this stayed set after a refused code, the resend button would go on ignoring clicks.
    EXPECT_FALSE(Screens.Confirmation->_sending);
}

TEST_F(LoginScreensTest, AcceptedCodeReachesSuccessThenTheMainContent) {
    Server().Account().SetAuthCode("111111");
    // Asks for a restart at the end of the login. The fixture counts it and carries on, which is
    // why the success page can still be used afterwards.
    Ctx->ForceRestart = true;
    Open();
    Screens.Login->SelectTab(std::string("confirmation"));
    Screens.Confirmation->_authCodeInput->SetCode("111111");
    ASSERT_TRUE(Screens.Confirmation->_confirmButton->Click());
    Drive([&] { return Screens.Login->CurrentTabId == "login_success"; });
    EXPECT_EQ(Screens.Login->CurrentTabId, "login_success");
    Settle();
    EXPECT_EQ(Restarts, 1);
    // The success button switches the root view, not the login steps, from login to main.
    ASSERT_TRUE(Screens.Success->_confirmButton->Click());
    EXPECT_EQ(Screens.Root->CurrentTabId, "main");
}

TEST_F(LoginScreensTest, CancelledConflictShowsThePairingError) {
    Server().SetRestoreResult("conflict");
    Open();
    Screens.Login->SelectTab(std::string("confirmation"));
    Screens.Confirmation->_authCodeInput->SetCode("123456");
    ASSERT_TRUE(Screens.Confirmation->_confirmButton->Click());
    // The confirm click leads to the host being asked, and nothing more happens until the stored
    // callback is called.
    Drive([&] { return static_cast<bool>(PendingConflict); });
    ASSERT_TRUE(PendingConflict);
    PendingConflict("cancel");
    Drive([&] { return Screens.ErrorText() != "<none>"; });
    // This message is a full sentence and not a translation key, unlike the other errors checked
    // in these tests.
    EXPECT_EQ(Screens.ErrorText(), "Something went wrong on pairing accounts. Please try again later.");
}

TEST_F(LoginScreensTest, ExpiredLinkCodeShowsTheExpiredMessage) {
    // The code in the link is the right one but is marked as expired, so the message must differ
    // from NUVI038, which a wrong code gives.
    Server().Account().SetAuthCode("111111", true);
    Open();
    Screens.View->ProcessDeeplink(LinkData(R"({"Identity":"linked@example.invalid"})"), "111111");
    // The confirmation page is shown as soon as the call returns, before the backend has answered,
    // so the error has a page to appear on.
    EXPECT_EQ(Screens.Login->CurrentTabId, "confirmation");
    Drive([&] { return Screens.ErrorText() != "<none>"; });
    EXPECT_EQ(Screens.ErrorText(), "NUVI100");
}

TEST_F(LoginScreensTest, LinkWithoutCodeOnAnUnlinkedSessionDoesNothing) {
    Open();
    // Without a code there is nothing to log in with, and the newsletter options belong to the
    // main content, so both views stay where they were.
    Screens.View->ProcessDeeplink("newsletter", "");
    EXPECT_EQ(Screens.Root->CurrentTabId, "login");
    EXPECT_EQ(Screens.Login->CurrentTabId, "benefits");
}

TEST_F(LoginScreensTest, NewsletterLinkOnALinkedSessionOpensTheOptions) {
    // The session is linked before the screens open, because the start page depends on it: main
    // with its first tab, not the login steps.
    Server().Account().SetAuthCode("1");
    ASSERT_TRUE(Run(Ctx->SendAuthCodeAsync("1")).Success);
    Open();
    EXPECT_EQ(Screens.Root->CurrentTabId, "main");
    EXPECT_EQ(Screens.Main->CurrentTabId, "rewards");
    Screens.View->ProcessDeeplink("newsletter", "");
    // The link says "newsletter" while the tab's id is "newsfilter_options", so the two names must
    // be kept in step. One show proves the tab was opened a single time.
    EXPECT_EQ(Screens.Main->CurrentTabId, "newsfilter_options");
    EXPECT_EQ(Screens.Newsletter->Shows, 1);
}

} // namespace
} // namespace NuvoIdTests
