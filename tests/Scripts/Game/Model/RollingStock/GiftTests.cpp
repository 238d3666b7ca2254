// The gift list: cross-promotion gifts leave it for the warehouse at load and on the backend's
// "Gift:Create", ordinary gifts are announced and claimed, and a claim of a gift not held is
// logged and ignored.
#include <gtest/gtest.h>

#include "Scripts/Game/Model/Gifts/GiftCommands.h"
#include "Scripts/Game/Model/RollingStock/SecondHalfFixture.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using namespace Gifts;
using Json = Quarrowe::Common::Backend::Json;

// Gifts reach the model through a loaded block, a backend command or a direct call, and leave it
// through a claim or a removal. The tests follow them by what stays in the list, what the stock
// receives and which references are announced. Change events are recorded as they happen, but the
// cross-promotion event needs DispatchAsync before it can be seen.
class GiftTest : public SecondHalfTest {
protected:
    void LoadGifts(const Json& gifts) {
        // Recording starts before the load because loading itself announces ordinary gifts. The
        // other way round, those first events would be missed.
        Record<GiftsEvents::GiftChangedEvent>("changed");
        Record<CV2CrossPromoReceivedEvent>("crosspromo");
        LoadAll({{"gifts", Json{{"Gifts", gifts}}.dump()}});
    }
    GiftsModel& Model() { return *context->Get<GiftsModel>(); }
    void DispatchAsync() { context->EventAggregator()->DispatchAsyncEvents(); }

    static Json Item(const char* material, int amount) {
        return {{"Id", 1}, {"Value", material}, {"Amount", amount}, {"IsDoubleable", false}, {"Weight", 0}};
    }
    // Builds a gift in the backend's form. The message key is made from the reference, so gift_new
    // gets gift_message_gift_new and a mix-up between gifts would show.
    static Json Gift(const char* reference, Json items, int version = 1) {
        return {{"Reference", reference},
                {"Version", version},
                {"LocaKey", std::string("gift_message_") + reference},
                {"Rewards", {{"Items", std::move(items)}}},
                {"CreatedAt", "2026-03-09T08:00:00Z"}};
    }
    // Five gems go with the decoration to show that all items of such a gift are paid out, not
    // just the decoration.
    static Json CrossPromotion(const char* reference) {
        return Gift(reference, Json::array({Item("cv2_crosspromo_decoration", 1), Item("gem", 5)}));
    }
    // Gives the references in the order of the events and keeps repeats: a gift that is added and
    // later removed appears twice.
    std::vector<std::string> ChangedReferences() const {
        std::vector<std::string> references;
        for (const auto& evt : Recorded<GiftsEvents::GiftChangedEvent>())
            references.push_back(evt.GiftReferenceId.Id());
        return references;
    }
};

TEST_F(GiftTest, CrossPromotionGiftsLeaveTheListAtLoad) {
    // The cross-promotion gift stands first in the list, so the first gift is gift_1 only if the
    // other has really been taken out.
    LoadGifts(Json::array({CrossPromotion("gift_promo"), Gift("gift_1", Json::array({Item("money", 100)}))}));
    ASSERT_TRUE(Model().GetFirstGiftData().has_value());
    EXPECT_EQ(Model().GetFirstGiftData()->Reference.Id(), "gift_1");
    EXPECT_FALSE(Model().GetGiftData(GiftReferenceId("gift_promo")).has_value());
    EXPECT_EQ(Model().Data().Gifts.size(), 1u);
    EXPECT_EQ(Economy().Amount("cv2_crosspromo_decoration"), 1);
    EXPECT_EQ(Economy().Amount("gem"), 5) << "every material item of the gift";
    EXPECT_EQ(Economy().Amount("money"), 0) << "the ordinary gift waits for its claim";
    // The cross-promotion gift never counts as a change of the list, so gift_1 alone is announced.
    EXPECT_EQ(ChangedReferences(), (std::vector<std::string>{"gift_1"}));
    EXPECT_TRUE(Recorded<CV2CrossPromoReceivedEvent>().empty()) << "raised on the next dispatch";
    DispatchAsync();
    EXPECT_EQ(Recorded<CV2CrossPromoReceivedEvent>().size(), 1u);
}

TEST_F(GiftTest, TheListIsReadAndChangedByReference) {
    LoadGifts(Json::array());
    EXPECT_FALSE(Model().GetFirstGiftData().has_value());
    EXPECT_FALSE(Model().GetGiftData(GiftReferenceId("gift_1")).has_value());

    GiftData gift;
    gift.Reference = GiftReferenceId("gift_1");
    gift.LocaKey = "gift_message";
    Model().AddGift(gift);
    // Only the reference is given here, which is enough for a gift to be stored and found.
    Model().AddGift(GiftData{.Reference = GiftReferenceId("gift_2")});
    ASSERT_TRUE(Model().GetGiftData(GiftReferenceId("gift_2")).has_value());
    EXPECT_EQ(Model().GetFirstGiftData()->LocaKey, "gift_message");

    // Removing an unknown reference changes nothing and stays silent: the event list checked at
    // the end has no gift_9.
    Model().RemoveGift(GiftReferenceId("gift_9"));
    EXPECT_EQ(Model().Data().Gifts.size(), 2u) << "no gift has that reference";
    Model().RemoveGift(GiftReferenceId("gift_1"));
    EXPECT_EQ(Model().GetFirstGiftData()->Reference.Id(), "gift_2");
    // Two additions and one removal. The event carries just the reference, so a listener has to
    // ask the model whether the gift is still there.
    EXPECT_EQ(ChangedReferences(), (std::vector<std::string>{"gift_1", "gift_2", "gift_1"}));
}

TEST_F(GiftTest, AClaimAppliesTheRewardsAndIsSentWithTheVersion) {
    // Version 7 differs from the helper's default of 1, so the sent claim shows that the version
    // was really passed on.
    LoadGifts(Json::array({Gift("gift_1", Json::array({Item("money", 100), Item("gem", 3)}), 7)}));
    context->CommandProcessor().Process(GiftClaimInput{GiftReferenceId("gift_1"), 7});
    EXPECT_EQ(Economy().Amount("money"), 100);
    EXPECT_EQ(Economy().Amount("gem"), 3);
    EXPECT_FALSE(Model().GetFirstGiftData().has_value());
    // The first event comes from the load and the second from the claim taking the gift out of the
    // list.
    EXPECT_EQ(ChangedReferences(), (std::vector<std::string>{"gift_1", "gift_1"}));
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].Name, "Gift:Claim");
    EXPECT_EQ(network.sent[0].Parameters.dump(), R"({"Reference":"gift_1","Version":7})");
}

TEST_F(GiftTest, AClaimOfAGiftNotHeldIsLoggedAndIgnored) {
    LoadGifts(Json::array({Gift("gift_1", Json::array({Item("money", 100)}))}));
    // Cleared so that the count at the end covers the claims alone.
    network.sent.clear();
    // Claimed already, or never held.
    for (int round = 0; round < 2; ++round) {
        context->CommandProcessor().Process(GiftClaimInput{GiftReferenceId("gift_1"), 1});
    }
    context->CommandProcessor().Process(GiftClaimInput{GiftReferenceId("gift_404"), 1});
    EXPECT_TRUE(log.Contains("Gift to claim not found: gift_1"));
    EXPECT_TRUE(log.Contains("Gift to claim not found: gift_404"));
    EXPECT_EQ(Economy().Amount("money"), 100) << "the reward is applied once";
    // Three claims were processed, but just the first found a gift, so one command goes out.
    ASSERT_EQ(network.sent.size(), 1u) << "a claim of nothing is not sent";
}

TEST_F(GiftTest, TheBackendCreatesGiftsAndRoutesCrossPromotion) {
    LoadGifts(Json::array());
    ServerCommand("Gift:Create", "g-1", {{"Gift", Gift("gift_new", Json::array({Item("money", 40)}), 2)}});
    const std::optional<GiftData> gift = Model().GetGiftData(GiftReferenceId("gift_new"));
    ASSERT_TRUE(gift.has_value());
    EXPECT_EQ(gift->Version, 2);
    EXPECT_EQ(gift->LocaKey, "gift_message_gift_new");
    EXPECT_EQ(gift->CreatedAt, System::DateTime(2026, 3, 9, 8, 0, 0, System::DateTimeKind::Utc));
    // An ordinary gift pays nothing on arrival. Its 40 money waits for the claim.
    EXPECT_EQ(Economy().Amount("money"), 0);

    // A gift created while the game runs takes the same way as one found at load: its items go
    // straight to the stock and it never enters the list.
    ServerCommand("Gift:Create", "g-2", {{"Gift", CrossPromotion("gift_promo")}});
    EXPECT_FALSE(Model().GetGiftData(GiftReferenceId("gift_promo")).has_value());
    EXPECT_EQ(Economy().Amount("cv2_crosspromo_decoration"), 1);
    EXPECT_EQ(Economy().Amount("gem"), 5);
    // The list of changes still ends with gift_new, because the cross-promotion gift was not added
    // to the gift list.
    EXPECT_EQ(ChangedReferences(), (std::vector<std::string>{"gift_new"}));
    DispatchAsync();
    EXPECT_EQ(Recorded<CV2CrossPromoReceivedEvent>().size(), 1u);

    // A gift without rewards is kept and claimed for nothing.
    ServerCommand("Gift:Create", "g-3",
                  {{"Gift",
                    {{"Reference", "gift_empty"},
                     {"Version", 1},
                     {"LocaKey", "k"},
                     {"Rewards", {{"Items", nullptr}}},
                     {"CreatedAt", "2026-03-09T08:00:00Z"}}}});
    // Items is null in that block, not an empty array. It must be read as no rewards, since a
    // failed read would lose the gift.
    ASSERT_TRUE(Model().GetGiftData(GiftReferenceId("gift_empty")).has_value());
    context->CommandProcessor().Process(GiftClaimInput{GiftReferenceId("gift_empty"), 1});
    EXPECT_FALSE(Model().GetGiftData(GiftReferenceId("gift_empty")).has_value());
}

} // namespace
} // namespace Game::Model::Testing
