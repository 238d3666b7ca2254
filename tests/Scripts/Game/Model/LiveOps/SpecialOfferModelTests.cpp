/*
 * Drives the special offer model through a loaded server block, the server's trigger command and a
 * clock that the test moves by hand. LoadOffers has to come first in a test, because it fills the
 * model pointer and attaches the listeners that turn offer events into short strings in the
 * journal. The tests then compare that journal, whose order is the order of the events, with what
 * the model's lookups answer at the same moment. Windows are given in seconds from the test's
 * start, so an offer triggered after the clock has moved is still placed on the same time line.
 */
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferCommands.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "System/Exception.h"

namespace Game::Model::SpecialOffer {
namespace {

using namespace Identifiers;
using Quarrowe::Common::Backend::Json;
using System::TimeSpan;

// 101: full screen, a locomotive pack (unlimited) and a gem pack (one purchase); 102: in the shop,
// one pack of two purchases.
class SpecialOfferModelTest : public Testing::LiveOpsTest {
protected:
    // An offer whose window runs from `from` to `to` seconds after the test's start.
    std::string Offer(const std::string& id, double from, double to, const std::string& packs, int recurrence = 1) {
        // Both ends are measured from StartTime(), not from the moving now: Offer("101", 1000,
        // 2000, ...) built when 601 s have passed starts 399 s later, not 1000. The id goes in as
        // a JSON string, while packs is pasted in as a ready-made list and may hold several
        // entries joined by commas.
        return R"({"DefinitionId": ")" + id + R"(", "ExpireAt": ")" + Iso(StartTime() + TimeSpan::FromSeconds(to)) +
               R"(", "AvailableFrom": ")" + Iso(StartTime() + TimeSpan::FromSeconds(from)) + R"(", "Packs": [)" +
               packs + R"(], "Recurrence": )" + std::to_string(recurrence) + "}";
    }
    // The purchases value is the number already made, not the number left, so Pack(502, 1)
    // describes a one-purchase pack that is used up.
    static std::string Pack(int id, int purchases = 0) {
        return R"({"DefinitionId": )" + std::to_string(id) + R"(, "Purchases": )" + std::to_string(purchases) + "}";
    }
    // Takes offers joined by commas; an empty string gives an empty list. The listeners are
    // attached after the load, so the journal tells what happens from then on.
    void LoadOffers(const std::string& offers) {
        LoadWith({{"special_offer", R"({"Offers": [)" + offers + "]}"}});
        model = context->Get<SpecialOfferModel>();
        Listen<SpecialOfferEvents::SpecialOfferReceivedEvent>(
            [](const SpecialOfferEvents::SpecialOfferReceivedEvent& e) -> std::string {
                return "received " + e.OfferId.Id();
            });
        Listen<SpecialOfferEvents::SpecialOfferExpiredEvent>(
            [](const SpecialOfferEvents::SpecialOfferExpiredEvent& e) -> std::string {
                return "expired " + e.OfferId.Id();
            });
        Listen<SpecialOfferEvents::SpecialOfferExpireSoonEvent>(
            [](const SpecialOfferEvents::SpecialOfferExpireSoonEvent&) -> std::string { return "expire soon"; });
        Listen<SpecialOfferEvents::OnSpecialOfferPurchased>(
            [](const SpecialOfferEvents::OnSpecialOfferPurchased& e) -> std::string {
                return "purchased " + e.OfferId.Id() + " " + std::to_string(e.PackId.Id());
            });
    }
    // Delivers one offer the way the server does during play, wrapped under the key SpecialOffer.
    void Trigger(const std::string& offer) {
        ServerCommand("SpecialOffer:Trigger", Json::parse(R"({"SpecialOffer": )" + offer + "}"));
    }
    // Keeps order and duplicates, so a comparison also shows where a second entry of the same
    // offer stands.
    static std::vector<std::string> Ids(const std::vector<SpecialOfferData>& offers) {
        std::vector<std::string> ids;
        for (const SpecialOfferData& offer : offers) ids.push_back(offer.DefinitionId().Id());
        return ids;
    }

    SpecialOfferModel* model = nullptr;
};

// Both windows opened 60 s before the start, so the offers are valid at once. 101 and 102 then
// separate the full-screen list from the shop list.
TEST_F(SpecialOfferModelTest, AnOfferLiveAtLoadIsQuietWhileTheSameOfferTriggeredDuringPlayIsAnnounced) {
    LoadOffers(Offer("101", -60, 3600, Pack(501) + "," + Pack(502)) + "," + Offer("102", -60, 3600, Pack(503)));

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Ids(model->GetValidFullScreenSpecialOffers()), std::vector<std::string>{"101"});
    EXPECT_EQ(Ids(model->GetValidFullScreenSpecialOffersWithLocomotive()), std::vector<std::string>{"101"});
    EXPECT_EQ(Ids(model->GetValidShopSpecialOffers()), std::vector<std::string>{"102"});
    EXPECT_TRUE(model->OfferContainsLocomotive(SpecialOfferId("101")));
    EXPECT_FALSE(model->OfferContainsLocomotive(SpecialOfferId("102")));
    // An id that matches no offer answers false instead of failing.
    EXPECT_FALSE(model->OfferContainsLocomotive(SpecialOfferId("999")));

    // Recurrence 2 is what tells this entry from the loaded one, which has the default of 1.
    Trigger(Offer("101", -60, 7200, Pack(501), 2));
    EXPECT_EQ(journal, std::vector<std::string>{"received 101"});
    EXPECT_EQ(model->SpecialOffers().size(), 3u) << "a second entry of the same offer";
    EXPECT_EQ(model->GetOffer(SpecialOfferId("101"))->Recurrence(), 1) << "lookups answer with the first";

    std::vector<SpecialOfferData> available;
    model->GetAvailableSpecialOffers(available, now);
    // The list follows storage order, with the triggered entry at the end, and does not merge the
    // two entries of 101.
    EXPECT_EQ(Ids(available), (std::vector<std::string>{"101", "102", "101"}));
    std::vector<SpecialOfferData> all;
    // The predicate picks the entries to copy: of the three stored, one has recurrence 2.
    model->GetSpecialOffers(all, [](const SpecialOfferData& offer) { return offer.Recurrence() == 2; });
    EXPECT_EQ(all.size(), 1u);
}

// An offer with a future start waits in a separate pending list, and the announcement removes it
// from there.
TEST_F(SpecialOfferModelTest, AnOfferThatStartsLaterIsAnnouncedOneSecondAfterItsStart) {
    LoadOffers("");
    Trigger(Offer("102", 600, 7200, Pack(503)));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(model->OffersToTriggerLater().size(), 1u);

    // At exactly 600 s the start is reached but nothing is announced yet; the event comes at 601
    // s.
    Advance(TimeSpan::FromSeconds(600));
    EXPECT_TRUE(journal.empty());
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(journal, std::vector<std::string>{"received 102"});
    EXPECT_TRUE(model->OffersToTriggerLater().empty());

    // Nothing left to buy: not pending at all.
    journal.clear();
    // Pack 502 allows one purchase and one is already made, so the future start at 1000 s does not
    // put the offer on the pending list.
    Trigger(Offer("101", 1000, 2000, Pack(502, 1)));
    EXPECT_TRUE(model->OffersToTriggerLater().empty());
    // A pending offer whose window has closed by its start is dropped, not re-armed on every tick.
    Trigger(Offer("101", 700, 650, Pack(501)));
    // The clock stands at 601 s, so both the start at 700 s and the earlier end at 650 s still lie
    // ahead, and the offer does become pending.
    EXPECT_EQ(model->OffersToTriggerLater().size(), 1u);
    // This moves the clock to 701 s, one second past the start, when the pending entry is handled.
    // The journal then holds the expiry but no "received 101".
    Advance(TimeSpan::FromSeconds(100));
    EXPECT_TRUE(model->OffersToTriggerLater().empty());
    EXPECT_EQ(journal, std::vector<std::string>{"expired 101"});
}

// 101 and 103 end together at 7 h and 102 at 9 h, which shows both a shared expiry and a later one
// that needs a new scheduling.
TEST_F(SpecialOfferModelTest, ExpiriesComeFromOneCallbackAndTheExpireSoonMomentIsArmedOnlyByARescheduling) {
    LoadOffers(Offer("101", -60, 7 * 3600, Pack(501)) + "," + Offer("102", -60, 9 * 3600, Pack(503)) + "," +
               Offer("103", -60, 7 * 3600, Pack(502)));

    // At 1 h the first two offers have 6 h left, and a single event stands for both.
    Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(journal, std::vector<std::string>{"expire soon"});
    // 102 has its own 6 h left at this point, 3 h into the test, yet no second event follows here
    // or at 6 h.
    Advance(TimeSpan::FromHours(2));
    Advance(TimeSpan::FromHours(3));
    EXPECT_EQ(journal.size(), 1u) << "the second expire-soon moment is not armed";
    // The clock is at 6 h. Four hours earlier 102 had 7 h left, which is not soon; now it has 3 h
    // left, which is.
    EXPECT_FALSE(model->GetOffer(SpecialOfferId("102"))->IsExpiringSoon(now - TimeSpan::FromHours(4)));
    EXPECT_TRUE(model->GetOffer(SpecialOfferId("102"))->IsExpiringSoon(now));

    // At 7 h both offers expire in the same step and are reported in their stored order.
    Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(journal, (std::vector<std::string>{"expire soon", "expired 101", "expired 103"}));
    EXPECT_TRUE(model->GetOffer(SpecialOfferId("101"))->IsExpiringSoon(now)) << "also once expired";
    EXPECT_TRUE(model->GetOffer(SpecialOfferId("101"))->IsAvailable(now)) << "both ends count";
    // The end itself still belongs to the window, so availability stops one second after it.
    EXPECT_FALSE(model->GetOffer(SpecialOfferId("101"))->IsAvailable(now + TimeSpan::FromSeconds(1)));
    Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(journal.back(), "expired 102");
    EXPECT_EQ(model->SpecialOffers().size(), 3u) << "offers are never removed";
}

// Follows pack 503 of offer 102 through its two purchases, then tries purchases whose offer and
// pack do not match.
TEST_F(SpecialOfferModelTest, PurchasesCountOnTheFirstOfferUntilThePackSellsOut) {
    LoadOffers(Offer("101", -60, 3600, Pack(501) + "," + Pack(502)) + "," + Offer("102", -60, 3600, Pack(503)));

    const SpecialOfferPackData* unlimited = model->TryGetSpecialOfferPack(SpecialOfferPackId(501));
    ASSERT_NE(unlimited, nullptr);
    // -1 means no purchase limit, so code that tests for a remaining count must not treat it like
    // 0.
    EXPECT_EQ(unlimited->AvailablePurchasesCount(), -1);
    // The reference contains both the offer id and the pack id, here 101 and 501.
    EXPECT_EQ(unlimited->PaymentReferenceId().ToString(), "v1|offer_special|101|501|1");
    EXPECT_EQ(unlimited->VisualDefinition()->SpriteId, "sprite_gold");
    EXPECT_EQ(model->TryGetSpecialOfferByPackId(SpecialOfferPackId(503))->DefinitionId(), SpecialOfferId("102"));
    EXPECT_EQ(model->TryGetSpecialOfferByPackId(SpecialOfferPackId(999)), nullptr);

    model->PurchaseSpecialOffer(SpecialOfferId("102"), SpecialOfferPackId(503), now);
    EXPECT_TRUE(model->IsSpecialOfferPurchased(SpecialOfferId("102"), SpecialOfferPackId(503)));
    // One of two purchases is used: the pack already counts as purchased, but the offer stays in
    // the shop.
    EXPECT_EQ(model->GetValidShopSpecialOffers().size(), 1u);
    model->PurchaseSpecialOffer(SpecialOfferId("102"), SpecialOfferPackId(503), now);
    // The second purchase brings the count to 0. That takes the offer out of the shop list, while
    // GetOffer still finds it.
    EXPECT_EQ(model->TryGetSpecialOfferPack(SpecialOfferPackId(503))->AvailablePurchasesCount(), 0);
    EXPECT_TRUE(model->GetValidShopSpecialOffers().empty()) << "sold out";
    EXPECT_NE(model->GetOffer(SpecialOfferId("102")), nullptr);

    // Offer 101 holds packs 501 and 502 but not 503. The event is raised all the same, yet no
    // purchase is counted, as the check on IsSpecialOfferPurchased below shows.
    model->PurchaseSpecialOffer(SpecialOfferId("101"), SpecialOfferPackId(503), now);
    model->PurchaseSpecialOffer(SpecialOfferId("999"), SpecialOfferPackId(503), now);
    EXPECT_EQ(journal, (std::vector<std::string>{"purchased 102 503", "purchased 102 503", "purchased 101 503"}))
        << "a pack of another offer still raises the event; an unknown offer nothing";
    EXPECT_FALSE(model->IsSpecialOfferPurchased(SpecialOfferId("101"), SpecialOfferPackId(503)));

    context->CommandProcessor().Process(SpecialOfferPresentCommandInput{101});
    // Presenting an offer is reported to the backend with the numeric id, and it does not ask for
    // immediate sending.
    EXPECT_EQ(network.Lines(), std::vector<std::string>{R"(SpecialOffer:Present {"SpecialOfferDefinitionId":101})"});
    EXPECT_FALSE(network.sent[0].SendImmediately);
}

// Reads the definition rows directly; the empty load is there to get a context that holds them.
TEST_F(SpecialOfferModelTest, TheRowsTellPlacementPacksAndVehicleRewards) {
    LoadOffers("");
    auto& definitions = context->RequireDefinitions();
    struct Case {
        const char* Id;
        bool FullScreen;
        bool InStore;
        std::size_t Packs;
    };
    // 103 has neither placement nor any packs in the table, although a server block can still list
    // packs for it, as the expiry test does.
    for (const Case& c : {Case{"101", true, false, 2}, Case{"102", false, true, 1}, Case{"103", false, false, 0}}) {
        SCOPED_TRACE(c.Id);
        const auto row = definitions.Get<::Definitions::SpecialOfferDefinition>(c.Id);
        EXPECT_EQ(row->IsFullScreen(), c.FullScreen);
        EXPECT_EQ(row->IsInStore(), c.InStore);
        EXPECT_EQ(row->Packs().size(), c.Packs);
    }
    using Extension = ::Definitions::SpecialOfferPackDefinitionExtension;
    // Pack 501 carries a locomotive, so the locomotive lookup has a value and the passenger train
    // lookup is empty rather than an error.
    const auto locomotive = definitions.Get<::Definitions::SpecialOfferPackDefinition>(501);
    EXPECT_EQ(Extension::GetLocomotiveId(*locomotive), std::optional<LocomotiveId>(LocomotiveId("loco_event_1")));
    EXPECT_EQ(Extension::GetPassengerTrainId(*locomotive), std::nullopt);
    EXPECT_EQ(Extension::GetLocomotiveStatCategory(*locomotive), 2);
    EXPECT_EQ(Extension::GetMaterialRewards(*locomotive).size(), 1u);
    const auto money = definitions.Get<::Definitions::SpecialOfferPackDefinition>(503);
    // The exception is caught by hand because its text is checked as well as its type. ADD_FAILURE
    // covers the case where the call returns normally.
    try {
        Extension::GetLocomotiveStatCategory(*money);
        ADD_FAILURE() << "no vehicle in the pack";
    } catch (const System::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Method should be called only on locomotive offers offers");
    }
}

} // namespace
} // namespace Game::Model::SpecialOffer
