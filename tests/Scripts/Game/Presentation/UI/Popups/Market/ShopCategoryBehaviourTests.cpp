/*
 * Builds a shop section by hand from rects, a timer and three card templates, then reads back what
 * the section lays out under its items parent. A test loads one market row through Start, wires
 * the section with Section, and hands Init the market that Market looks up by its reference.
 * Results are read from the section's own fields, from the commands the network records, and from
 * the timer text while Advance moves the clock. The market's window is written relative to the
 * fixture's now, so the loaded row is on sale when Init runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Scripts/Game/Model/Market/MarketModel.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/ShopCategoryBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/PriceBlockFixture.h"

namespace {

using namespace CardsTesting;
using Game::Presentation::UI::Popups::ShopCategoryBehaviour;
using Game::Presentation::UI::Popups::ShopItemBehaviour;
using Game::Presentation::UI::Popups::ShopTwoItemsParentBehaviour;
using PassPopupsTesting::Rect;
using PassPopupsTesting::Text;
using System::TimeSpan;

// market_daily (tab "gem") sells offer_daily_money (3 per market, small card) and offer_daily_coin
// (no limit, small card); offer_gems_small is a big card, offer_spring_gems a wide one in the
// event market market_spring.
class ShopCategoryBehaviourTest : public CardsTest {
protected:
    // Opens the market one hour before now and closes it five hours after, which leaves room for a
    // test to advance the clock without running out of the window. The offers text is spliced in
    // raw, so several slots must arrive already joined by commas; an empty text gives an empty
    // Offers array.
    std::string Markets(const std::string& row, const std::string& offers) {
        return R"({"Markets": [{"MarketReference": "m1", "DefinitionId": ")" + row + R"(", "AvailableFrom": ")" +
               Iso(now - TimeSpan::FromHours(1)) + R"(", "AvailableTo": ")" + Iso(now + TimeSpan::FromHours(5)) +
               R"(", "Offers": [)" + offers + "]}]}";
    }
    // Price and reward are the same for each slot, so offers differ by slot number, definition and
    // purchased count. The count is what the per-market limit is measured against: 1 bought out of
    // 3 leaves 2.
    static std::string Slot(int slot, const std::string& offer, int purchased = 0) {
        return R"({"Slot": )" + std::to_string(slot) + R"(, "PurchasedCount": )" + std::to_string(purchased) +
               R"(, "DefinitionId": ")" + offer + R"(", "Cooldown": 0, "Rewards": {"Items": [{"Id": "material",)"
               R"( "Value": "gem", "Amount": 5, "IsDoubleable": false, "Weight": 0}]}, "Price": {"Items": [)"
               R"({"Id": "material", "Value": "money", "Amount": 100, "IsDoubleable": false, "Weight": 0}]}})";
    }
    // An inactive copy of the shipped shop item card, as a section holds its item templates.
    ShopItemBehaviour* ItemTemplate(const std::string& name) {
        namespace LiveOps = Content::Templates::Popups::LiveOps;
        // Section asks for three cards and tests share the registered templates, so registration
        // is skipped when the key is already known.
        if (!Engine::Templates::Has(LiveOps::ShopItemKey)) LiveOps::RegisterCardTemplates();
        auto* card = LiveOps::Card<ShopItemBehaviour>(*Root(), LiveOps::ShopItemKey, name);
        card->SceneObject()->SetActive(false);
        return card;
    }
    // Wires each reference the section needs, much as a prefab would. Call it after Start, and
    // call Init on the result, since nothing is laid out here.
    ShopCategoryBehaviour* Section() {
        auto* section = Root()->AddComponent<ShopCategoryBehaviour>();
        section->_categoryText = Text(root->Transform(), "Title");
        // The text hangs below the timer object, so switching the timer object off hides the text
        // with it.
        auto* timer = Rect(root->Transform(), "Timer")->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        timer->Text = Text(timer->Transform(), "TimerText");
        section->_timer = timer;
        section->_itemsParent = Rect(root->Transform(), "Items");
        section->_smallShopItemTemplate = ItemTemplate("SmallTemplate");
        section->_bigShopItemTemplate = ItemTemplate("BigTemplate");
        section->_wideShopItemTemplate = ItemTemplate("WideTemplate");
        Engine::UIRect* holder = Rect(root->Transform(), "HolderTemplate");
        // The holder is a template like the cards, so it stays inactive; the copies to look at are
        // those under Items.
        holder->SceneObject()->SetActive(false);
        auto* two = holder->SceneObject()->AddComponent<ShopTwoItemsParentBehaviour>();
        two->_topItemParent = Rect(holder, "Top");
        two->_bottomItemParent = Rect(holder, "Bottom");
        section->_twoItemsParentTemplate = two;
        // Activation comes last, so whatever the components do on becoming active finds the
        // references already set.
        root->SetActive(true);
        return section;
    }
    // The lookup result is dereferenced at once, so Start must have loaded the row with reference
    // m1 before this is called.
    const Game::Model::Market::MarketData& Market() {
        return *context->Get<Game::Model::Market::MarketModel>()->GetMarketDataByReference(
            Game::Model::Identifiers::MarketReferenceId("m1"));
    }
    // Per card under the section, the offer rows it shows ("+" joins a holder's two cards).
    static Strings Strip(const ShopCategoryBehaviour* section) {
        // Children with neither component are skipped, so the size counts cards and holders, not
        // raw children. A holder counts once and must have a card in both halves, because child 0
        // of each parent is read.
        Strings strip;
        const Engine::Transform* items = section->_itemsParent.Get();
        for (int i = 0; i < items->ChildCount(); ++i) {
            const Engine::SceneObject* child = items->GetChild(i)->SceneObject();
            if (const auto* card = child->GetComponent<ShopItemBehaviour>()) {
                strip.push_back(Row(card));
            } else if (const auto* holder = child->GetComponent<ShopTwoItemsParentBehaviour>()) {
                const auto* top = holder->_topItemParent->GetChild(0)->SceneObject()->GetComponent<ShopItemBehaviour>();
                const auto* bottom = holder->_bottomItemParent->GetChild(0)->SceneObject()->GetComponent<ShopItemBehaviour>();
                strip.push_back(Row(top) + "+" + Row(bottom));
            }
        }
        return strip;
    }
    // A copy carries its template's name, as in "WideTemplate(Clone)", which tells a test which of
    // the three templates the section picked.
    static std::string Row(const ShopItemBehaviour* card) {
        return card != nullptr ? card->SceneObject()->Name() : "none";
    }
};

// The payload lists slot 2 before slot 1 on purpose, so the expected order cannot come from simply
// keeping the order of the input.
TEST_F(ShopCategoryBehaviourTest, OffersStillOnSaleComeFirstAndTwoSmallCardsShareAHolder) {
    Start({{"market", Markets("market_daily", Slot(2, "offer_daily_coin") + "," + Slot(1, "offer_daily_money", 1))}});
    ShopCategoryBehaviour* section = Section();
    section->Init(nullptr, Market(), false, true, nullptr, false);
    const Strings strip = Strip(section);
    // Two small offers give one child, the shared holder, instead of two separate cards.
    ASSERT_EQ(strip.size(), 1U);
    const auto* items = section->_itemsParent.Get();
    const auto* holder = items->GetChild(0)->SceneObject()->GetComponent<ShopTwoItemsParentBehaviour>();
    ASSERT_NE(holder, nullptr);
    const auto* top = holder->_topItemParent->GetChild(0)->SceneObject()->GetComponent<ShopItemBehaviour>();
    const auto* bottom = holder->_bottomItemParent->GetChild(0)->SceneObject()->GetComponent<ShopItemBehaviour>();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(top->_offerManager->_stateManager->CurrentStateName(), "Currency");
    // Offers[0] is slot 1 although the payload names slot 2 first, so an index into Offers is not
    // a position in the JSON. Its count is 3 - 1 = 2, while -1 stands for an offer without a
    // limit.
    EXPECT_EQ(section->GetOfferAvailabilityCount(Market().Offers[0]), 2) << "slot 1 sells 3, bought once";
    EXPECT_EQ(section->GetOfferAvailabilityCount(Market().Offers[1]), -1) << "slot 2 has no limit";
    EXPECT_EQ(section->_categoryText->Text(), "[market_daily_name]");
    EXPECT_FALSE(section->_timer->SceneObject()->ActiveSelf()) << "a gem market has no timer";

    // The limited offer (slot 1) sorts before the unlimited one: it is the holder's top card.
    top->_offerManager->_currencyBuyButton->OnClick();
    // The click identifies the card: the command it sends carries the slot it was built for. The
    // loaded slots are 1 and 2, so the text search for slot 1 cannot match another one.
    ASSERT_EQ(network.sent.size(), 1U);
    EXPECT_EQ(network.sent[0].Name, "Market:Offer:Purchase");
    EXPECT_NE(network.sent[0].Parameters.dump().find("\"Slot\":1"), std::string::npos) << network.sent[0].Parameters.dump();
}

TEST_F(ShopCategoryBehaviourTest, AnEventMarketShowsItsOwnTitleAndTheTimeLeft) {
    Start({{"market", Markets("market_spring", Slot(1, "offer_spring_gems"))}});
    ShopCategoryBehaviour* section = Section();
    section->Init(nullptr, Market(), false, true, nullptr, true);
    EXPECT_EQ(section->_categoryText->Text(), "[GUI775]");
    EXPECT_TRUE(section->_timer->SceneObject()->ActiveSelf());
    const std::string before = section->_timer->Text->Text();
    EXPECT_FALSE(before.empty());
    // Time left goes from 5:00 to 3:59 hours. The step crosses an hour as well as a minute, so the
    // text has to change even if it shows whole hours.
    Advance(TimeSpan::FromMinutes(61));
    EXPECT_NE(section->_timer->Text->Text(), before);
    EXPECT_EQ(Strip(section), (Strings{"WideTemplate(Clone)"}));
    section->Deinit();
    const std::string stopped = section->_timer->Text->Text();
    // The window still has 2:58 hours left after this step, so an unchanged text comes from Deinit
    // and not from the market running out.
    Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(section->_timer->Text->Text(), stopped) << "Deinit stops the refresh";
}

} // namespace
