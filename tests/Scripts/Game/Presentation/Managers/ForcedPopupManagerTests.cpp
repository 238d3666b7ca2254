#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PresentationStandIns.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/PopupBehaviours.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"

namespace {

using namespace PresentationStandIns;
using namespace Game::Presentation::Popups;
using CV2Application::AppStateManagerEvents;
using Game::Model::SpecialOffer::SpecialOfferData;
using Game::Presentation::Managers::ForcedPopupManager;
using Game::Presentation::Managers::ScreenEnum;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares a recorded time in seconds with a tolerance of 0.05, so At(10.0) accepts 10.04 but
// rejects 10.125. A check that ran one scheduler second early or late therefore fails.
MATCHER_P(At, seconds, "") { return std::abs(arg - seconds) < 0.05; }

// Deriving from GiftPopupBehaviour lets this serve two ends: a popup that blocks the queue, and an
// open gift popup that the gift check must notice.
class GiftPopup final : public GiftPopupBehaviour {
public:
    std::string PopupId() const override { return "gift"; }
};

// Gives each test a fresh manager, because the manager remembers queued actions and recorded
// offers between calls.
class ForcedPopupManagerTest : public PresentationTest {
protected:
    // The base set-up has to come first, since the manager is built on what it prepares. PostInit
    // is a separate step after construction, and a test that creates its own manager has to call
    // it too.
    void SetUp() override {
        PresentationTest::SetUp();
        manager = std::make_unique<ForcedPopupManager>(s);
        manager->PostInit();
    }
    void TearDown() override {
        manager->Dispose();
        manager.reset();
        PresentationTest::TearDown();
    }
    std::size_t ScheduledEntries() const { return static_cast<std::size_t>(scheduler.Count()); }
    // The default recurrence of 1 matches the recurrence under which the offer table marks an
    // offer as seen; with another value the seen mark would be for a different round.
    void Offer(std::string id, bool isPopup, bool forceAtStart, bool fullScreen, int priority, int recurrence = 1) {
        offers.Add(std::move(id), isPopup, forceAtStart, fullScreen, priority, recurrence);
    }

    std::unique_ptr<ForcedPopupManager> manager;
};

TEST_F(ForcedPopupManagerTest, AfterTheGameStartsTheThreeChecksRunOneSecondApartFromTenSeconds) {
    bus.Trigger(std::make_shared<AppStateManagerEvents::GameStartedEvent>());
    EXPECT_EQ(manager->QueuedCount(), 3u);
    // Stops just short of the first due time, so a check that ran early would already show in the
    // list.
    AdvanceTo(9.875);
    EXPECT_THAT(gifts.asked, IsEmpty());
    AdvanceTo(13.5);
    EXPECT_THAT(gifts.asked, ElementsAre(At(10.0)));
    EXPECT_THAT(offers.asked, ElementsAre(At(11.0)));
    EXPECT_THAT(clientStorage.warningDayAsked, ElementsAre(At(12.0)));
    // Nothing to show: no popup, and the entry is gone after the call at 13 s found the queue empty.
    EXPECT_TRUE(popups.Requests().empty());
    EXPECT_EQ(ScheduledEntries(), 0u);
}

// The checks fall due at 10, 11 and 12 s but are held back by the open popup. Once it closes after
// 30.125 s, the next whole seconds 31, 32 and 33 take one check each; the overdue ones do not all
// run at once.
TEST_F(ForcedPopupManagerTest, QueuedChecksWaitWhileAPopupIsOpenThenFollowOnePerSecond) {
    bus.Trigger(std::make_shared<AppStateManagerEvents::GameStartedEvent>());
    auto blocking = std::make_shared<GiftPopup>();
    popups.Show(blocking);
    AdvanceTo(30.125);
    EXPECT_THAT(gifts.asked, IsEmpty());
    popups.Close(blocking.get());
    AdvanceTo(33.5);
    EXPECT_THAT(gifts.asked, ElementsAre(At(31.0)));
    EXPECT_THAT(offers.asked, ElementsAre(At(32.0)));
    EXPECT_THAT(clientStorage.warningDayAsked, ElementsAre(At(33.0)));
}

// The start checks occupy 10, 11 and 12 s, so the offer received at 5 s gets the next slot at 13
// s. The offers are asked twice: by the start check at 11 s and by the arrival at 13 s.
TEST_F(ForcedPopupManagerTest, AnOfferArrivingWhileTheStartChecksWaitQueuesBehindThemWithoutItsOwnDelay) {
    bus.Trigger(std::make_shared<AppStateManagerEvents::GameStartedEvent>());
    AdvanceTo(5.0);
    bus.Trigger(Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferReceivedEvent{Ids::SpecialOfferId("o")});
    AdvanceTo(14.5);
    EXPECT_THAT(offers.asked, ElementsAre(At(11.0), At(13.0)));
}

TEST_F(ForcedPopupManagerTest, AGiftChangeOnAnEmptyQueueOpensTheGiftAfterOneSecond) {
    gifts.first = Game::Model::Gifts::GiftData{.Reference = Ids::GiftReferenceId("gift_1"), .LocaKey = "GIFT_KEY"};
    bus.Trigger(Game::Model::Gifts::GiftsEvents::GiftChangedEvent{Ids::GiftReferenceId("gift_1")});
    AdvanceTo(1.5);
    const auto opened = popups.OpenedWith<GiftPopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Message, "<GIFT_KEY>");
    EXPECT_EQ(opened[0].GiftReferenceId.Id(), "gift_1");
}

// Each of the three calls meets one obstacle: no gift, then a gift popup already open, then the
// wrong screen. Show does not count as a request, so the request list stays empty unless the
// manager itself opened something.
TEST_F(ForcedPopupManagerTest, TheGiftCheckOpensNothingWithoutAGiftWithAGiftPopupOpenOrOffTheStation) {
    manager->CheckGifts();
    gifts.first = Game::Model::Gifts::GiftData{.Reference = Ids::GiftReferenceId("gift_1"), .LocaKey = "GIFT_KEY"};
    popups.Show(std::make_shared<GiftPopup>());
    manager->CheckGifts();
    popups.CloseAll();
    screens.active = ScreenEnum::Map;
    manager->CheckGifts();
    EXPECT_TRUE(popups.Requests().empty());
}

// On arrival an offer passes if it is a popup offer, seen or not. At game start it passes if it is
// forced at start, or if it is an unseen popup offer. Among those that pass, full-screen ones
// compete by priority; with windowed ones alone, the market opens.
TEST_F(ForcedPopupManagerTest, TheOfferCheckPicksTheFullScreenOfferFirstThenTheMarketAndRecordsEveryOfferThatPasses) {
    struct OfferRow {
        std::string Id;
        bool IsPopup, ForceAtStart, FullScreen;
        int Priority;
        bool Seen = false;
    };
    struct Case {
        const char* Name;
        std::vector<OfferRow> Offers;
        bool AtGameStart;
        // "special_offers <id>", "market" or "" for nothing.
        std::string Opened;
        // Ids in the order the offers were listed, not in the order of preference: the windowed
        // "w" comes before the chosen "f".
        std::vector<std::string> Recorded;
    };
    const std::vector<Case> cases = {
        {"two full-screen offers of equal priority: the first",
         {{"a", true, false, true, 5}, {"b", true, false, true, 5}},
         false,
         "special_offers a",
         {"a", "b"}},
        {"a higher priority wins",
         {{"a", true, false, true, 1}, {"b", true, false, true, 3}},
         false,
         "special_offers b",
         {"a", "b"}},
        {"full screen beats a windowed offer of higher priority",
         {{"w", true, false, false, 9}, {"f", true, false, true, 1}},
         false,
         "special_offers f",
         {"w", "f"}},
        {"only windowed offers: the market",
         {{"w1", true, false, false, 1}, {"w2", true, false, false, 2}},
         false,
         "market",
         {"w1", "w2"}},
        {"neither popup nor forced: skipped", {{"x", false, false, true, 1}}, false, "", {}},
        {"at start a seen popup offer is skipped", {{"s", true, false, true, 1, true}}, true, "", {}},
        {"at start a seen offer forced at session start is shown",
         {{"s", true, true, true, 1, true}},
         true,
         "special_offers s",
         {"s"}},
        {"at start an unseen popup offer is shown", {{"u", true, false, true, 1}}, true, "special_offers u", {"u"}},
        {"forced at start but no popup: shown at start",
         {{"f", false, true, true, 1}},
         true,
         "special_offers f",
         {"f"}},
        {"forced at start but no popup: never on arrival", {{"f", false, true, true, 1}}, false, "", {}},
        {"a seen offer still shows on arrival", {{"s", true, false, true, 1, true}}, false, "special_offers s", {"s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ForcedPopupManager fresh(s);
        offers.available.clear();
        clientStorage.seenOffers.clear();
        popups.ClearRequests();
        for (const OfferRow& row : c.Offers) {
            Offer(row.Id, row.IsPopup, row.ForceAtStart, row.FullScreen, row.Priority);
            if (row.Seen) clientStorage.SetSpecialOfferSeen(Ids::SpecialOfferId(row.Id), 1);
        }
        fresh.PostInit();
        fresh.CheckSpecialOffers(c.AtGameStart);
        std::string opened;
        if (const auto full = popups.OpenedWith<SpecialOffersPopupParameters>(); !full.empty()) {
            opened = "special_offers " + full[0].OfferToForce.Id();
        } else if (const auto market = popups.OpenedWith<MarketPopupParameters>(); !market.empty()) {
            opened = "market";
            EXPECT_EQ(market[0].MarketCategoryId.Id(), "special_offer");
            EXPECT_EQ(market[0].ActiveCategoryItems, shopCategories.GetDefaultCategories());
        }
        EXPECT_EQ(opened, c.Opened);
        // The chain above stops at the first kind of popup it finds, so this count is what catches
        // a second one opened alongside it.
        EXPECT_EQ(popups.Requests().size(), c.Opened.empty() ? 0u : 1u);
        std::vector<std::string> recorded;
        for (const auto& id : fresh.OpenedSpecialOfferIds()) recorded.push_back(id.Id());
        EXPECT_EQ(recorded, c.Recorded);
        fresh.Dispose();
    }
}

// The first call opens "a" and records both offers. Had it recorded just the one it opened, the
// second call would open "b".
TEST_F(ForcedPopupManagerTest, ARecordedOfferIsNotPickedUpAgain) {
    Offer("a", true, false, true, 5);
    Offer("b", true, false, true, 5);
    manager->CheckSpecialOffers(false);
    manager->CheckSpecialOffers(false);
    EXPECT_EQ(popups.Requests().size(), 1u);
}

TEST_F(ForcedPopupManagerTest, ALowMemoryDeviceIsWarnedOncePerServerDay) {
    flags.lowMemory = true;
    manager->ShowShitDeviceWarning();
    manager->ShowShitDeviceWarning();
    EXPECT_EQ(popups.OpenedWith<PerformanceWarningPopupParameters>().size(), 1u);
    EXPECT_EQ(clientStorage.warningDay, now.Date());
    // The warning is keyed to the server date, not to elapsed hours, so these 13 hours have to
    // cross midnight for the second warning to appear.
    now = now.AddHours(13);
    manager->ShowShitDeviceWarning();
    EXPECT_EQ(popups.OpenedWith<PerformanceWarningPopupParameters>().size(), 2u);

    flags.lowMemory = false;
    now = now.AddDays(1);
    manager->ShowShitDeviceWarning();
    EXPECT_EQ(popups.OpenedWith<PerformanceWarningPopupParameters>().size(), 2u);
}

TEST_F(ForcedPopupManagerTest, NothingMayOpenOffTheIdleStation) {
    // Shows that nothing blocks at the start; otherwise the refusals below could come from some
    // other condition. Each case likewise has to return to this state after its Reset.
    EXPECT_TRUE(manager->ForcedPopupCanOpen());
    struct Case {
        const char* Name;
        std::function<void()> Set;
        std::function<void()> Reset;
    };
    auto blocking = std::make_shared<GiftPopup>();
    const std::vector<Case> cases = {
        {"cinematic", [&] { bus.Trigger(Game::Presentation::UI::Common::CinematicEvents::CinematicShow{}); },
         [&] { bus.Trigger(Game::Presentation::UI::Common::CinematicEvents::CinematicHide{}); }},
        {"map", [&] { screens.active = ScreenEnum::Map; }, [&] { screens.active = ScreenEnum::Station; }},
        {"no screen", [&] { screens.active.reset(); }, [&] { screens.active = ScreenEnum::Station; }},
        {"popup", [&] { popups.Show(blocking); }, [&] { popups.CloseAll(); }},
        {"tutorial talking", [&] { flags.talking = true; }, [&] { flags.talking = false; }},
        {"camera fly", [&] { flags.cameraFly = true; }, [&] { flags.cameraFly = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Set();
        EXPECT_FALSE(manager->ForcedPopupCanOpen());
        c.Reset();
        EXPECT_TRUE(manager->ForcedPopupCanOpen());
    }
}

TEST_F(ForcedPopupManagerTest, ADisposedManagerLeavesNoScheduledEntryAndHearsNoMoreEvents) {
    bus.Trigger(std::make_shared<AppStateManagerEvents::GameStartedEvent>());
    manager->Dispose();
    EXPECT_EQ(ScheduledEntries(), 0u);
    bus.Trigger(Game::Model::Gifts::GiftsEvents::GiftChangedEvent{Ids::GiftReferenceId("gift_1")});
    // Goes past 10 s, when the first start check would have run, and past the one-second delay of
    // a gift change.
    AdvanceTo(12.0);
    EXPECT_THAT(gifts.asked, IsEmpty());
    EXPECT_EQ(manager->QueuedCount(), 0u);
}

// An action given from outside waits for its own delay on an empty queue: not yet run at 0.875 s,
// run once at 1.0 s.
TEST_F(ForcedPopupManagerTest, TheRateBoxRequestIsQueuedAsAnyOtherAction) {
    int opened = 0;
    manager->AddForcedPopup([&] { ++opened; }, System::TimeSpan::FromSeconds(1.0));
    AdvanceTo(0.875);
    EXPECT_EQ(opened, 0);
    AdvanceTo(1.0);
    EXPECT_EQ(opened, 1);
}

} // namespace
