// The signed-in tabs over a linked session on the local test backend: reward tiles and their
// countdowns, the newsletter switches and their profile update, the profile texts, and the
// games, FAQ and support pages.
#include <gtest/gtest.h>

#include "../NuvoIdTestFixture.h"
#include "Engine/Clipboard.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.NuvoId/UI/MainTabs.h"
#include "Quarrowe.Common.NuvoId/UI/ProfileTabs.h"
#include "Quarrowe.Common.NuvoId/UI/RewardsTab.h"

namespace NuvoIdTests {
namespace {

using namespace Quarrowe::Common::NuvoId::UI;
using Notification = Quarrowe::Common::NuvoId::Notifications::NuvoIdNotificationData;

// Creates a scene object and adds one component of the wanted type to it. With a parent the object
// hangs under that transform, without one it stands alone. The tests keep the raw pointer and
// don't delete it.
template <class T>
T* Make(const std::string& name, Engine::Transform* parent = nullptr) {
    Engine::SceneObject* object =
        parent ? Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent)) : Engine::SceneObject::Create(name);
    return object->AddComponent<T>();
}
// Takes a component where Make takes a transform, and returns the bare scene object, because the
// tests just read or switch its active flag.
Engine::SceneObject* Child(const std::string& name, Engine::Component* parent) {
    return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent->Transform()));
}

// Signs in against the local backend before the test body runs, so the tabs find a session with a
// profile.
class SignedInTest : public NuvoIdTest {
protected:
    void SetUp() override {
        NuvoIdTest::SetUp();
        // The account has to know the code before it is sent, and both use the same value, "1".
        Server().Account().SetAuthCode("1");
        // A failed sign-in ends the set-up with a fatal failure, and GoogleTest then skips the
        // test body.
        ASSERT_TRUE(Run(Ctx->SendAuthCodeAsync("1")).Success);
        ASSERT_TRUE(Facade().Login().HasNuvoId());
    }
    // Loads the general config and the hub config and returns when both are there. Tests call it
    // at the moment they want a tab to learn about the configs, which lets them look at the tab
    // before and after.
    void LoadConfigs() {
        int loaded = 0;
        Ctx->OnConfigLoaded += System::Delegate<void()>::FromCallable([&] { ++loaded; });
        Ctx->LoadConfig();
        // The loaded event alone isn't enough to go on: the wait also asks for the hub config,
        // which the rewards tab needs.
        Drive([&] { return loaded == 1 && Ctx->NuvoHubConfig.has_value(); });
        ASSERT_TRUE(Ctx->Config && Ctx->NuvoHubConfig);
    }
    // Builds a reward tile and wires its fields by hand. It doesn't call Init, so a test can
    // prepare the context first, or leave the tile to the RewardsTab that lists it.
    RewardTabBehaviour* Tile(Engine::Component* parent, RewardTabType type) {
        auto* tile = Make<RewardTabBehaviour>("tile", parent->Transform());
        tile->_rewardTabType = type;
        tile->_openCgaButton = Make<Engine::Button>("open", tile->Transform());
        tile->_allowedTextSceneObject = Child("ready", tile);
        tile->_notAllowedTextSceneObject = Child("soon", tile);
        tile->_countdownText = Make<Engine::TextComponent>("countdown", tile->Transform());
        tile->_notificationIcon = Child("badge", tile);
        tile->_buttonLinkIcon = Child("link", tile);
        tile->_animator = Make<SimpleScaleAnimator>("pulse", tile->Transform());
        return tile;
    }
};

// Follows one tile across the start of its notification. The clock is read once and passed in, so
// no real waiting takes place and the countdown text is exact.
TEST_F(SignedInTest, TileCountsDownToItsNotificationThenShowsTheBadge) {
    const System::DateTime now = System::DateTime::UtcNow();
    // The notification starts 1 h 2 min 3 s after now and lasts until three days after now, so at
    // first its window is still ahead.
    Ctx->WithNotificationsData(
        std::vector<Notification>{Notification("n1", "daily_gift", now + System::TimeSpan(0, 1, 2, 3), now + System::TimeSpan::FromDays(3))},
        nullptr);
    auto* root = Make<RewardsTab>("rewards");
    auto* tile = Tile(root, RewardTabType::DailyGift);
    tile->Init(Ctx, Quarrowe::Common::Backend::NuvoHubRewardData{std::string("daily_gift"), true, 1});
    EXPECT_TRUE(tile->CountdownShown());
    // Asked with the same now that the start was built from, the remaining time is the full
    // 1:02:03, whatever time the test itself has taken.
    EXPECT_EQ(RewardTabBehaviour::FormatCountdown(tile->GetTimeToClaim(now)), "01:02:03");
    // Hours are not wrapped into days: 2 days and 5 seconds read as 48 hours, 00 minutes and 05
    // seconds.
    EXPECT_EQ(RewardTabBehaviour::FormatCountdown(System::TimeSpan(2, 0, 0, 5)), "48:00:05");
    EXPECT_FALSE(tile->_notificationIcon->ActiveSelf());

    tile->Tick(now + System::TimeSpan(0, 1, 2, 4));
    tile->RefreshUI();
    (*Ctx->Notifications)[0].NotifyFrom = now - System::TimeSpan::FromSeconds(1);
    // The start has just been moved to one second before now, so a tick at the same now falls
    // inside the window. The countdown gives way to the badge and the ready text.
    tile->Tick(now);
    EXPECT_FALSE(tile->CountdownShown());
    EXPECT_TRUE(tile->_notificationIcon->ActiveSelf());
    EXPECT_TRUE(tile->_allowedTextSceneObject->ActiveSelf());
}

// Checks the delay between opening a tile and asking for new notifications, and that the opened
// state outlasts a second Init.
TEST_F(SignedInTest, OpeningATileHidesTheBadgeAndAsksForNotificationsAMinuteLater) {
    int refreshes = 0;
    // No notification list is given, just the refresh callback. In that state the tile shows its
    // badge as soon as it is initialised.
    Ctx->WithNotificationsData(std::nullopt, [&] { ++refreshes; });
    auto* root = Make<RewardsTab>("rewards");
    auto* tile = Tile(root, RewardTabType::WheelOfFortune);
    tile->Init(Ctx, Quarrowe::Common::Backend::NuvoHubRewardData{std::string("wheel_of_fortune"), true, 1});
    EXPECT_TRUE(tile->_notificationIcon->ActiveSelf());
    ASSERT_TRUE(tile->_openCgaButton->Click());
    EXPECT_FALSE(tile->_notificationIcon->ActiveSelf());
    // Ten frames of 5 s make 50 s, which is short of the minute. The four frames after that bring
    // the total to 70 s, and by then exactly one refresh has been asked for.
    RunFrames(10, 5.0);
    EXPECT_EQ(refreshes, 0);
    RunFrames(4, 5.0);
    EXPECT_EQ(refreshes, 1);
    // Initialised again, the opened tile keeps its badge hidden.
    tile->Init(Ctx, Quarrowe::Common::Backend::NuvoHubRewardData{std::string("wheel_of_fortune"), true, 1});
    EXPECT_FALSE(tile->_notificationIcon->ActiveSelf());
}

// The redeem tile draws attention with its pulse instead of the badge. Opening it stops the pulse
// and uses up the stored code.
TEST_F(SignedInTest, RedeemTilePulsesWhileAStoredCodeWaitsAndNeverShowsTheBadge) {
    // The code is stored before Init, so the tile is already pulsing when Init returns.
    Ctx->ForceCodeAtRedeemCodeAuthorizedUrlOpener("GIFT-1");
    auto* root = Make<RewardsTab>("rewards");
    auto* tile = Tile(root, RewardTabType::RedeemGiftCode);
    tile->Init(Ctx, Quarrowe::Common::Backend::NuvoHubRewardData{std::string("redeem_code"), true, 1});
    EXPECT_TRUE(tile->_animator->Animating());
    EXPECT_FALSE(tile->_notificationIcon->ActiveSelf());
    ASSERT_TRUE(tile->_openCgaButton->Click());
    EXPECT_FALSE(tile->_animator->Animating());
    EXPECT_FALSE(Ctx->HasStoredNewForcedRedeemCode());
}

// Covers the tab before and after the configs arrive, with a hub config that names the same reward
// twice.
TEST_F(SignedInTest, RewardsTabWaitsForTheHubConfigAndUsesTheFirstEntryOfAName) {
    // The two daily_gift entries disagree: the first forbids the reward and the second allows it.
    // The tile's final state therefore shows which one was used.
    Server().Account().SetHubConfig(
        {{"hub",
          {{{"project", "trains"},
            {"allows",
             {{{"name", "daily_gift"}, {"allow", false}, {"priority", 1}},
              {{"name", "daily_gift"}, {"allow", true}, {"priority", 2}}}}}}}});
    auto* tab = Make<RewardsTab>("rewards");
    tab->_content = Child("content", tab);
    auto* tile = Tile(tab, RewardTabType::DailyGift);
    // The tab learns of its tiles from this list. The test doesn't initialise the tile itself, so
    // what the tile shows at the end comes from the tab.
    tab->_rewardTabs.emplace_back(tile);
    tab->Inject(Ctx);
    tab->Init();
    // Init has run but there is no hub config yet, so the content stays hidden until LoadConfigs
    // brings it.
    EXPECT_FALSE(tab->_content->ActiveSelf());
    LoadConfigs();
    EXPECT_TRUE(tab->_content->ActiveSelf());
    // The first entry won, with allow false: the tile shows its "soon" text and its button can't
    // be pressed. Had the second entry been used, the button would be live.
    EXPECT_TRUE(tile->_notAllowedTextSceneObject->ActiveSelf());
    EXPECT_FALSE(tile->_openCgaButton->Interactable());
}

// Needs no session, so it is a plain TEST with fixed UTC dates. The window is closed at both ends,
// and one second past the end is already outside.
TEST(NotificationDataTest, IsShownIncludesBothEnds) {
    const System::DateTime from(2026, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
    const System::DateTime to(2026, 1, 2, 0, 0, 0, System::DateTimeKind::Utc);
    const Notification notification("id", "daily_gift", from, to);
    EXPECT_TRUE(notification.IsShown(from));
    EXPECT_TRUE(notification.IsShown(to));
    EXPECT_FALSE(notification.IsShown(to + System::TimeSpan::FromSeconds(1)));
    EXPECT_TRUE(notification.IsForName("daily_gift"));
}

// Adds a newsletter tab and a marketing config with two categories, "news" and "offers". The
// config is prepared on the backend but not loaded, so each test decides whether Show or
// LoadConfigs comes first.
class NewsletterTest : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        Server().Account().SetConfig({{"marketing",
                                       {{"categories",
                                         {{{"name", "news"}, {"loca", "NUVI200"}}, {{"name", "offers"}, {"loca", "NUVI201"}}}}}}});
        Tab = Make<NewsletterOptionsTab>("newsletter");
        Tab->_optionsParent = Engine::UIRect::Create("options", Engine::Ref<Engine::Transform>(Tab->Transform()));
        Tab->_confirmationHolder = Engine::UIRect::Create("confirm-holder", Engine::Ref<Engine::Transform>(Tab->Transform()));
        Tab->_confirmButton = Make<Engine::Button>("confirm", Tab->_confirmationHolder.Get());
        // The switch template is a prototype with its three state icons parented to it. The tab
        // builds its main switch and its category switches from this template.
        auto* prototype = Engine::SceneObject::CreatePrototype("switch");
        auto* option = prototype->AddComponent<SwitchButtonBehaviour>();
        option->_button = prototype->AddComponent<Engine::Button>();
        option->_onIcon = Engine::SceneObject::CreatePrototype("on");
        option->_onIcon->Transform()->SetParent(prototype->Transform());
        option->_offIcon = Engine::SceneObject::CreatePrototype("off");
        option->_offIcon->Transform()->SetParent(prototype->Transform());
        option->_disabledIcon = Engine::SceneObject::CreatePrototype("disabled");
        option->_disabledIcon->Transform()->SetParent(prototype->Transform());
        Tab->_optionTemplate = option;
        Tab->Inject(Ctx);
    }
    // Set in SetUp, after the sign-in and the backend config.
    NewsletterOptionsTab* Tab = nullptr;
};

// Walks through the whole newsletter flow: config arrival, main switch on, one category off,
// confirm, main switch off. IsAllowed is the user's choice and IsEnabled is whether the switch can
// be used, and the two change separately.
TEST_F(NewsletterTest, MainSwitchEnablesTheCategoriesWithoutChangingThem) {
    Tab->Show();
    // The tab is shown before there is a config, so it has no categories. LoadConfigs then fills
    // them in without a second Show.
    ASSERT_EQ(Tab->Options().size(), 0U);
    LoadConfigs();
    ASSERT_EQ(Tab->Options().size(), 2U);
    auto* main = Tab->MainOption();
    auto* news = Tab->Options()[0].Get();
    // The starting state is main switch off with the categories allowed but disabled. The disabled
    // icon is shown even though the category's own value is true.
    EXPECT_FALSE(main->IsAllowed);
    EXPECT_TRUE(news->IsAllowed);
    EXPECT_FALSE(news->IsEnabled);
    EXPECT_TRUE(news->_disabledIcon->ActiveSelf());
    EXPECT_FALSE(Tab->_confirmationHolder->SceneObject()->ActiveSelf());

    ASSERT_TRUE(main->_button->Click());
    EXPECT_TRUE(news->IsEnabled);
    EXPECT_TRUE(news->_onIcon->ActiveSelf());
    EXPECT_TRUE(Tab->_confirmationHolder->SceneObject()->ActiveSelf());
    // With the main switch on, this click reaches the category and turns its own choice off.
    ASSERT_TRUE(news->_button->Click());
    EXPECT_FALSE(news->IsAllowed);

    auto account = Quarrowe::Common::Backend::NuvoIdProfile::From(*Facade().Login().Profile());
    ASSERT_TRUE(account && account->MarketingCategories);
    EXPECT_TRUE(account->HasAllowedMarketing);
    // The profile lists just the category that was clicked. "offers" was left alone and has no
    // entry, so the size is 1 although the tab has two categories.
    ASSERT_EQ(account->MarketingCategories->size(), 1U);
    EXPECT_EQ(account->MarketingCategories->front().Name, "news");
    EXPECT_FALSE(account->MarketingCategories->front().Allowed);

    ASSERT_TRUE(Tab->_confirmButton->Click());
    // Waits for the request and also for an empty main-thread queue, since the confirm button is
    // hidden again as part of the work that follows the update.
    Drive([&] { return Server().RequestCount("update_nuvo_id") == 1 && System::MainThread::PendingCount() == 0; });
    const auto sent = Server().RequestsTo("update_nuvo_id").back().BodyJson()["NuvoIdProfile"];
    EXPECT_TRUE(sent.value("HasAllowedMarketing", false));
    EXPECT_FALSE(Tab->_confirmationHolder->SceneObject()->ActiveSelf());

    main->_button->Click();
    // Turning the main switch off disables the category but leaves its choice at false. It isn't
    // set back to the allowed state it started in.
    EXPECT_FALSE(news->IsEnabled);
    EXPECT_FALSE(news->IsAllowed);
}

// Guards against switches piling up when the tab is shown repeatedly.
TEST_F(NewsletterTest, ShowingAgainReusesThePooledSwitches) {
    LoadConfigs();
    Tab->Show();
    const std::size_t children = static_cast<std::size_t>(Tab->_optionsParent->ChildCount());
    auto* first = Tab->MainOption();
    Tab->Show();
    Tab->Show();
    EXPECT_EQ(static_cast<std::size_t>(Tab->_optionsParent->ChildCount()), children);
    // Three children are the main switch plus the two categories. Had the two extra calls to Show
    // built new switches, there would be more.
    EXPECT_EQ(children, 3U);
    bool reused = false;
    // A reused switch may come back at another position or in another role, so the search looks
    // through all the children for the same component pointer.
    for (int i = 0; i < Tab->_optionsParent->ChildCount(); ++i) {
        reused = reused || Tab->_optionsParent->GetChild(i)->GetComponent<SwitchButtonBehaviour>() == first;
    }
    EXPECT_TRUE(reused);
}

// The expected name and email are those of the backend account signed in by the fixture. The copy
// button has to put the same email on the clipboard that the tab displays.
TEST_F(SignedInTest, ProfileShowsTheAccountAndCopiesTheEmail) {
    auto* tab = Make<PlayerProfileTab>("profile");
    tab->_nameText = Make<Engine::TextComponent>("name", tab->Transform());
    tab->_nuvoIdText = Make<Engine::TextComponent>("email", tab->Transform());
    tab->_copyButton = Make<Engine::Button>("copy", tab->Transform());
    tab->_accountSettingsButton = Make<Engine::Button>("settings", tab->Transform());
    tab->Inject(Ctx);
    tab->Init();
    tab->Show();
    EXPECT_EQ(tab->_nameText->Text(), "driver");
    EXPECT_EQ(tab->_nuvoIdText->Text(), "player@example.invalid");
    ASSERT_TRUE(tab->_copyButton->Click());
    EXPECT_EQ(Engine::Clipboard::SystemCopyBuffer(), "player@example.invalid");
}

// The project code of this game is "trains", and two cards carry it. The first is hidden and the
// second stays, so hiding stops at the first match.
TEST_F(SignedInTest, GamesTabHidesOnlyTheFirstCardOfThisGame) {
    auto* tab = Make<GamesTab>("games");
    std::vector<GameCardBehaviour*> cards;
    for (const char* code : {"other", "trains", "trains"}) {
        auto* card = Make<GameCardBehaviour>(code, tab->Transform());
        card->_projectCode = code;
        card->_installButton = Make<Engine::Button>("install", card->Transform());
        tab->_gamesTabs.emplace_back(card);
        cards.push_back(card);
    }
    cards[0]->_onelink = "https://example.invalid/other";
    tab->Inject(Ctx);
    tab->Init();
    EXPECT_TRUE(cards[0]->SceneObject()->ActiveSelf());
    EXPECT_FALSE(cards[1]->SceneObject()->ActiveSelf());
    EXPECT_TRUE(cards[2]->SceneObject()->ActiveSelf());
    RunFrame();
    // Compares with the count taken before the click, so links opened earlier don't disturb the
    // check. The third card was given no link and its click opens nothing.
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    ASSERT_TRUE(cards[2]->_installButton->Click());
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), opened);
    ASSERT_TRUE(cards[0]->_installButton->Click());
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://example.invalid/other");
}

// Opening an answer changes the height of the list, and the tab recomputes its size one frame
// later, not within the click.
TEST_F(SignedInTest, ExpandedQuestionResizesTheListOnTheNextFrame) {
    auto* tab = Make<FaqTab>("faq");
    tab->_specialBackButton = Make<Engine::Button>("back", tab->Transform());
    tab->_content = Child("content", tab)->Transform();
    // The tab isn't handed the question directly. Its place under the content transform, taken
    // before Init, is what connects the two.
    auto* question = Make<FAQuestionBehaviour>("question", tab->_content.Get());
    question->_button = Make<Engine::Button>("toggle", question->Transform());
    question->_content = Child("answer", question);
    tab->Init();
    EXPECT_FALSE(question->_content->ActiveSelf());
    ASSERT_TRUE(question->_button->Click());
    EXPECT_TRUE(question->_content->ActiveSelf());
    EXPECT_EQ(tab->SizeUpdates(), 0);
    RunFrame();
    EXPECT_EQ(tab->SizeUpdates(), 1);
}

// Showing the outer tab must also refresh the page that is selected inside it.
TEST_F(SignedInTest, MainTabShowsItsInnerPageAgain) {
    auto* main = Make<MainTab>("main");
    main->TabId = "main";
    auto* inner = Make<NuvoIdTabView>("inner", main->Transform());
    main->_tabsView = inner;
    auto* profile = Make<PlayerProfileTab>("player_profile", inner->Transform());
    // The id is the same name as the MainTabId value passed to Init below, which selects this
    // page.
    profile->TabId = "player_profile";
    profile->_nameText = Make<Engine::TextComponent>("name", profile->Transform());
    profile->_copyButton = Make<Engine::Button>("copy", profile->Transform());
    profile->_accountSettingsButton = Make<Engine::Button>("settings", profile->Transform());
    inner->_tabs.emplace_back(profile);
    main->Inject(Ctx);
    main->Init(MainTabId::player_profile);
    EXPECT_EQ(profile->_nameText->Text(), "driver");
    // Overwrites the text so that the refresh can be seen. Without this the last check would pass
    // even if Show did nothing.
    profile->_nameText->SetText("stale");
    main->Show();
    EXPECT_EQ(profile->_nameText->Text(), "driver");
}

} // namespace
} // namespace NuvoIdTests
