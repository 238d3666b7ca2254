// The HUD's account button in the booted client, against the test backend's account notifications:
// its states by account and daily gift, its countdown, the gift tooltip it offers once, the
// closing rules of that tooltip, and where its tap leads.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Input/Input.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Quarrowe.Common.Popups/PopupEvents.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/NuvoIdPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/GameTooltips.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDNuvoIdButton.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Services/RequestNuvoIdNotificationsUpdate.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace Content {
namespace {

using Game::Presentation::UI::HUD::HUDNuvoIdButton;
using Game::Presentation::UI::HUD::NuvoIdHUDChangedToTimer;
using Game::Presentation::SharedWidgets::NuvoIdTooltipBehaviour;
using Game::Services::GameNotificationEvents;

// Drives one HUD button through the backend it listens to. AnswerGift sets what the backend will
// say, requests it and waits for the update event; the tests then read the button's state. The two
// counters are fed by event handlers, so a test can tell that an answer arrived without guessing a
// number of frames.
class HudNuvoIdButtonTest : public Testing::BootedGameTest {
protected:
    void Boot() {
        BootToGame();
        // A fatal assertion inside a helper only returns from that helper, so a failed boot has to
        // be noticed here. The button then stays null, which is what the first assertion of each
        // test catches.
        if (HasFatalFailure()) return;
        Presentation().EventAggregator()->Register<GameNotificationEvents::OnGameNotificationsUpdated>(
            Quarrowe::Common::EventHandler<GameNotificationEvents::OnGameNotificationsUpdated>::FromCallable(
                [this](const GameNotificationEvents::OnGameNotificationsUpdated&) { ++updates; }));
        Presentation().EventAggregator()->Register<NuvoIdHUDChangedToTimer>(
            Quarrowe::Common::EventHandler<NuvoIdHUDChangedToTimer>::FromCallable(
                [this](const NuvoIdHUDChangedToTimer&) { ++timers; }));
        button = Find<HUDNuvoIdButton>();
        // The button may still be inactive at this point, as the wait below for ActiveSelf shows,
        // so the second search takes inactive objects too.
        if (button == nullptr) button = Engine::Object::FindObjectOfType<HUDNuvoIdButton>(true);
        if (button == nullptr) return;
        // The button asks for the notifications as it starts (it has a state from then on) and
        // shows once they are in: that answer is in before a test asks again, so each later answer
        // is the test's own.
        ASSERT_TRUE(DriveUntil([&] {
            // Frames of zero seconds let the answer come in without using up game time.
            RunFrame(0.0);
            return !button->CurrentState().empty() && button->SceneObject()->ActiveSelf();
        }));
        for (int second = 0; second < 3; ++second) RunFrame(1.0);
        // Zeroed only after the three settling seconds, so events caused by booting are dropped
        // and a test can demand an exact count, such as one change to the timer.
        updates = 0;
        timers = 0;
    }
    System::DateTime Now() { return Presentation().Services().ServerNow(); }
    // Converts to UTC before formatting, so a gift window means the same instant on both sides
    // whatever kind of time the caller passes.
    static std::string Stamp(const System::DateTime& time) {
        return time.ToUniversalTime().ToString(Quarrowe::Common::Backend::BackendFacade::BackendDateFormat);
    }
    // The backend answers with one daily gift between the two times; the button's update waits for
    // that answer.
    void AnswerGift(const System::DateTime& from, const System::DateTime& to) {
        Server().GameServices().SetNotifications(
            {{{"Id", "gift"}, {"Name", "daily_gift"}, {"NotifyFrom", Stamp(from)}, {"NotifyTo", Stamp(to)}}});
        // Read before the command goes out, so an answer that arrives during the call still counts
        // as newer. Comparing with this value rather than a fixed number lets one test ask several
        // times.
        const int before = updates;
        Presentation().ProcessCommand(Game::Services::RequestNuvoIdNotificationsUpdateInput{true});
        ASSERT_TRUE(DriveUntil([&] {
            RunFrame(0.0);
            return updates > before;
        }));
    }
    // Feeds a profile with a linked account straight into the login, with no login screen or
    // request. It asks for no notifications itself; a test that needs the button to react follows
    // it with AnswerGift.
    void LinkAccount() {
        Quarrowe::Common::Backend::Profile profile;
        profile.PlayerId = "player-7";
        profile.NuvoIdProfile = Quarrowe::Common::Backend::Json{{"Username", "Conductor"}};
        Presentation().Services().Backend->Login().UpdateProfileData(
            Quarrowe::Common::Backend::UpdateProfileData{std::string("token-7"), profile});
    }
    bool WarningShown() const { return button->_warningNotification->SceneObject()->ActiveSelf(); }
    // Rounds to the nearest whole second before formatting: 89.6 seconds left gives the text for
    // 90, 89.4 the text for 89.
    std::string Countdown(double seconds) const {
        return Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(std::nearbyint(seconds)));
    }

    // Found by Boot and not owned here; null means the boot failed or the scene has no such
    // button.
    HUDNuvoIdButton* button = nullptr;
    int updates = 0;
    int timers = 0;
};

TEST_F(HudNuvoIdButtonTest, WithoutAnAccountTheButtonShowsOnceTheNotificationsCameAndOpensTheAccountPopup) {
    Boot();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->SceneObject()->Scene(), Engine::SceneManager::GetSceneByName("UIScene"));
    ASSERT_TRUE(DriveUntil([&] {
        RunFrame(0.0);
        return button->SceneObject()->ActiveSelf();
    })) << "shown once the service has data";
    // A lower bound only: the button asks as it starts, and the test does not depend on how often
    // the client asks besides that.
    EXPECT_GE(Server().RequestCount("notifications"), 1U);
    EXPECT_EQ(button->CurrentState(), "NuvoId");
    EXPECT_EQ(button->_stateManager->CurrentStateName(), "NuvoId");
    EXPECT_TRUE(WarningShown());

    popups->CloseAll();
    // The blocked tap comes first and the allowed one second. Finding exactly one popup afterwards
    // also shows that the blocked tap was not kept and replayed.
    button->_button->SetInteractable(false);
    button->_button->Button->Click();
    EXPECT_TRUE(popups->OpenedWith<Game::Presentation::Popups::NuvoIdPopupParameters>().empty());
    button->_button->SetInteractable(true);
    button->_button->Button->Click();
    EXPECT_EQ(popups->OpenedWith<Game::Presentation::Popups::NuvoIdPopupParameters>().size(), 1U);
    EXPECT_FALSE(WarningShown()) << "the tap hides the warning dot";
    // A gift answered to a player without an account changes nothing.
    AnswerGift(Now().AddSeconds(-60), Now().AddSeconds(3600));
    // The window began a minute ago and is still open, the same one that gives "DailyReward" in
    // the next test, so the missing account alone keeps the state.
    EXPECT_EQ(button->CurrentState(), "NuvoId");
}

TEST_F(HudNuvoIdButtonTest, WithAnAccountTheButtonCountsDownToTheNextGiftAndOffersADueGiftOnceInItsTooltip) {
    Boot();
    ASSERT_NE(button, nullptr);
    LinkAccount();
    popups->CloseAll();

    // The next gift in a minute and a half: the countdown, and the event the tooltip closes on.
    const System::DateTime next = System::DateTime(Now().Ticks() - Now().Ticks() % System::TimeSpan::TicksPerSecond,
                                                   System::DateTimeKind::Utc)
                                      .AddSeconds(90);
    // The time was cut to a whole second because it travels as text and is compared for equality
    // below. With the clock at 12:00:07.4 it becomes 12:00:07 plus 90, that is 12:01:37.
    AnswerGift(next, next.AddSeconds(3600));
    EXPECT_TRUE(button->SceneObject()->ActiveSelf());
    EXPECT_EQ(button->CurrentState(), "Timer");
    EXPECT_EQ(button->_stateManager->CurrentStateName(), "Timer");
    EXPECT_EQ(button->NextDailyGiftTime(), next);
    // Exactly one, since Boot cleared the counter: the event marks the change into the countdown,
    // not each tick of it.
    EXPECT_EQ(timers, 1);
    EXPECT_FALSE(WarningShown());
    // The clock may move while the countdown is drawn, so it is read on both sides of the update.
    // If 88.6 seconds are left before and 88.4 after, the texts for 89 and 88 are both right.
    const double before = (next - Now()).TotalSeconds();
    button->UpdateCountdown();
    const double after = (next - Now()).TotalSeconds();
    const std::string shown = button->_timer->Text->Text();
    EXPECT_TRUE(shown == Countdown(before) || shown == Countdown(after)) << shown;
    RunFrames(5, 1.0);
    EXPECT_NE(button->_timer->Text->Text(), shown) << "the countdown moves every second";

    // Due now: the gift, scaled to the era, is offered two seconds later.
    AnswerGift(Now().AddSeconds(-60), Now().AddSeconds(3600));
    EXPECT_EQ(button->CurrentState(), "DailyReward");
    const auto* warehouse = Presentation().Services().WarehouseModel;
    ASSERT_NE(warehouse, nullptr);
    // The expected amount comes from the same scaling the game uses, so the test holds whatever
    // factor the era applies to the base of 20.
    const Game::Model::ValueObjects::Item expected = warehouse->ScaleItem(
        Game::Model::ValueObjects::Item{Game::Model::Identifiers::MaterialId("train_fuel"), 20}, false);
    EXPECT_EQ(button->Gift().Value, "train_fuel");
    EXPECT_EQ(button->Gift().Amount, expected.Amount);
    // AnswerGift ran only zero-second frames, so none of the delay has passed in them yet. The
    // three one-second frames below go beyond it.
    EXPECT_EQ(Find<NuvoIdTooltipBehaviour>(), nullptr) << "not before two seconds";
    RunFrames(3, 1.0);
    auto* tooltip = Find<NuvoIdTooltipBehaviour>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->IsVisible());
    EXPECT_TRUE(button->TooltipAlreadyShown());
    // The first check ties the text to its translation key, the second pins the words the key
    // yields. Without the second, a key that resolves to the wrong text would pass.
    EXPECT_EQ(tooltip->_text->Text(), Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), "GUI695"));
    EXPECT_EQ(tooltip->_text->Text(), "Your daily gift is waiting");
    EXPECT_EQ(tooltip->_imageTextComponent->Text->Text(), std::to_string(expected.Amount));

    // A tap elsewhere leaves it open; its own button closes it; a later due gift offers nothing.
    Engine::Input::ReleaseMouseButton(0);
    RunFrames(2, 0.1);
    EXPECT_TRUE(tooltip->IsVisible());
    tooltip->_button->Click();
    RunFrames(2, 0.1);
    // The same pointer is read after the close here and again at the end, so the test relies on
    // closing to hide the tooltip and not to destroy it.
    EXPECT_FALSE(tooltip->IsVisible());
    EXPECT_FALSE(tooltip->IsSubscribed());
    AnswerGift(Now().AddSeconds(-30), Now().AddSeconds(3600));
    // Again longer than the two-second delay, so a second offer would have had time to appear.
    RunFrames(3, 1.0);
    EXPECT_FALSE(tooltip->IsVisible()) << "once per button lifetime";
}

// The account tooltip closes on any popup opening and on the button turning into its countdown,
// and ends both subscriptions when it closes.
TEST_F(HudNuvoIdButtonTest, TheAccountTooltipClosesOnAPopupOpeningAndOnTheCountdown) {
    Boot();
    ASSERT_NE(button, nullptr);
    auto* manager = Presentation().Services().TooltipManager;
    ASSERT_NE(manager, nullptr);
    auto* target = button->_button->MainRT();
    // Opens the tooltip by hand, so no account or gift is needed. A lambda that returns a value
    // cannot hold a fatal assertion; a failed cast therefore comes back as null and the loop below
    // asserts on it.
    const auto show = [&] {
        auto* tooltip = dynamic_cast<NuvoIdTooltipBehaviour*>(manager->ShowTooltip(
            typeid(NuvoIdTooltipBehaviour), target, Game::Presentation::Managers::TooltipTypeId::TypeId01,
            Game::Presentation::Managers::TooltipLocation::Left));
        if (tooltip != nullptr) tooltip->Init(&Presentation(), "Main", "5", "icon_train_fuel");
        RunFrames(2, 0.1);
        return tooltip;
    };
    struct Case {
        const char* name;
        std::function<void()> closer;
    };
    // Both closers only trigger the event: no popup is really opened and the button does not
    // change state, so nothing else can explain the close.
    const Case cases[] = {
        {"a popup opening",
         [&] { Presentation().EventAggregator()->Trigger(Quarrowe::Common::Popups::PopupEvents::OnPopupOpening{"news", 1}); }},
        {"the countdown", [&] { Presentation().EventAggregator()->Trigger(NuvoIdHUDChangedToTimer{}); }},
    };
    // Each turn opens the tooltip anew, so the second case also shows that it can subscribe again
    // after having ended its subscriptions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NuvoIdTooltipBehaviour* tooltip = show();
        ASSERT_NE(tooltip, nullptr);
        // Must hold before the closer runs, or being invisible afterwards would prove nothing.
        ASSERT_TRUE(tooltip->IsVisible());
        EXPECT_EQ(tooltip->_imageTextComponent->Text->Text(), "5");
        c.closer();
        RunFrames(2, 0.1);
        EXPECT_FALSE(tooltip->IsVisible());
        EXPECT_FALSE(tooltip->IsSubscribed());
    }
}

TEST_F(HudNuvoIdButtonTest, WithAnAccountATapLeavesForTheDailyGiftPageWithoutARestartOnReturn) {
    Boot();
    ASSERT_NE(button, nullptr);
    LinkAccount();
    int ignored = 0;
    using Ignore = Game::Presentation::Managers::AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLostEvent;
    Presentation().EventAggregator()->Register<Ignore>(
        Quarrowe::Common::EventHandler<Ignore>::FromCallable([&](const Ignore&) { ++ignored; }));
    popups->CloseAll();
    button->_button->Button->Click();
    // Checked with no frame in between: the event has to go out within the tap itself, before the
    // player leaves the game.
    EXPECT_EQ(ignored, 1);
    EXPECT_TRUE(popups->OpenedWith<Game::Presentation::Popups::NuvoIdPopupParameters>().empty());
    // The backend is asked for the account's page of the daily gift.
    ASSERT_TRUE(DriveUntil([&] {
        RunFrame(0.0);
        return !Server().RequestsTo("web_authorized_url").empty();
    }));
    // The wait above ended only when a request was there, so back() has an element to return; it
    // is the latest one.
    const std::string body = Server().RequestsTo("web_authorized_url").back().Body;
    EXPECT_NE(body.find("daily_gift"), std::string::npos) << body;
    EXPECT_NE(body.find("game_shop_target"), std::string::npos) << body;
}

} // namespace
} // namespace Content
