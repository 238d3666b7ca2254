// The market in the booted client with its real popup manager, against the test backend whose
// player owns the daily gem market: the HUD's market button opens it on the special-offer tab
// with the default tabs; the gems routing moves the open market to its gem tab, which shows the
// daily market's two small offers stacked in one holder; buying the one priced in money pays it
// and sends "Market:Offer:Purchase" with the market's reference and the offer's slot; another tab
// shows no market of the gem category.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/MarketPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"

namespace Content {
namespace {

using Game::Model::Identifiers::MarketCategoryId;
using Game::Presentation::UI::Popups::MarketPopupBehaviour;
using Game::Presentation::UI::Popups::ShopCategoryBehaviour;
using Game::Presentation::UI::Popups::ShopItemBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

constexpr const char* DailyMarket = "market_ref_daily";

class MarketPopupTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // The player's markets: the daily gem market with an offer of 3 gems for 100 money (3 left)
    // and one of 50 money for a gem (no limit).
    void Boot() {
        const nlohmann::ordered_json markets = nlohmann::ordered_json::parse(std::string(R"({"Markets": [{
            "MarketReference": ")") + DailyMarket + R"(", "DefinitionId": "market_daily",
            "AvailableFrom": "2026-01-01T00:00:00Z", "AvailableTo": "2030-01-01T00:00:00Z",
            "Offers": [
              {"Slot": 1, "PurchasedCount": 0, "DefinitionId": "offer_daily_money", "Cooldown": 0,
               "Rewards": {"Items": [{"Id": "material", "Value": "gem", "Amount": 3, "IsDoubleable": false, "Weight": 0}]},
               "Price": {"Items": [{"Id": "material", "Value": "money", "Amount": 100, "IsDoubleable": false, "Weight": 0}]}},
              {"Slot": 2, "PurchasedCount": 0, "DefinitionId": "offer_daily_coin", "Cooldown": 0,
               "Rewards": {"Items": [{"Id": "material", "Value": "money", "Amount": 50, "IsDoubleable": false, "Weight": 0}]},
               "Price": {"Items": [{"Id": "material", "Value": "gem", "Amount": 1, "IsDoubleable": false, "Weight": 0}]}}]}]})");
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) == "market") block["Data"] = markets;
        }
        Server().InitialData().SetPart("1", std::move(blocks));
        BootToGame();
        if (HasFatalFailure()) return;
        RunFrames(3);
        WaitForHud();
    }
    // Frames of a second of game time (none while a collection is out) until done() holds.
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 60) {
        return Testing::BootedGameTest::PlayUntil(done, maxFrames);
    }
    std::vector<nlohmann::ordered_json> Sent(const std::string& command) {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) found.push_back(sent);
            }
        }
        return found;
    }
    static MarketPopupBehaviour* Market() {
        auto* market = dynamic_cast<MarketPopupBehaviour*>(PopupManager::Instance().Get("market"));
        return market != nullptr && market->State() == PopupState::Open ? market : nullptr;
    }
    std::int32_t Amount(const std::string& material) {
        const auto* warehouse = Presentation().Services().WarehouseModel;
        return warehouse != nullptr ? warehouse->GetAmount(Game::Model::Identifiers::MaterialId(material)) : -1;
    }
};

TEST_F(MarketPopupTest, TheHudButtonOpensTheMarketWhoseGemTabSellsTheDailyOffersAndSendsThePurchase) {
    Boot();
    if (HasFatalFailure()) return;
    auto* button = Find<Game::Presentation::UI::HUD::HUDMarketButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->_button.Get(), nullptr);
    button->_button->SetInteractable(true);
    button->_button->Button->Click();
    ASSERT_TRUE(PlayUntil([] { return Market() != nullptr; }, 10)) << "the market did not open";
    MarketPopupBehaviour& market = *Market();
    // The HUD's opener: the special-offer tab over the default tabs, event and vip left out.
    EXPECT_EQ(market.SelectedCategory(), MarketCategoryId("special_offer"));
    EXPECT_EQ(market.TabIds(), (std::vector<MarketCategoryId>{MarketCategoryId("gem"), MarketCategoryId("currency"),
                                                            MarketCategoryId("special_offer")}));
    ASSERT_NE(market.Tab(MarketCategoryId("gem")), nullptr);
    EXPECT_EQ(market.Tab(MarketCategoryId("gem"))->Text->Text(),
              Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), "market_category_gem"));
    for (const auto& section : market.Sections()) {
        EXPECT_EQ(dynamic_cast<const ShopCategoryBehaviour*>(section.Get()), nullptr) << "no market on the special-offer tab";
    }
    EXPECT_FALSE(market.IsAnimationPlaying());

    // The gems routing finds the market open and moves it to its gem tab.
    Presentation().Services().AutoPopupManager->OpenMarketPopupCategoryGems();
    EXPECT_EQ(market.SelectedCategory(), MarketCategoryId("gem"));
    EXPECT_FALSE(market.IsSeparatedMarket());
    EXPECT_TRUE(market.Tab(MarketCategoryId("gem"))->IsSelected());
    ASSERT_EQ(market.Sections().size(), 1u);
    auto* section = dynamic_cast<ShopCategoryBehaviour*>(market.Sections().front().Get());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->_categoryText->Text(),
              Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), "market_daily_name"));
    EXPECT_FALSE(section->_timer->SceneObject()->ActiveSelf()) << "a market of a gem row shows no timer";
    // Two small offers share one holder.
    const auto holders = section->SceneObject()->GetComponentsInChildren<Game::Presentation::UI::Popups::ShopTwoItemsParentBehaviour>(false);
    EXPECT_EQ(holders.size(), 1u);
    const auto cards = section->SceneObject()->GetComponentsInChildren<ShopItemBehaviour>(false);
    ASSERT_EQ(cards.size(), 2u);

    // Buying the offer priced in money: paid at once and sent with the market and the slot.
    ShopItemBehaviour* moneyCard = nullptr;
    for (auto* card : cards) {
        auto* prices = card->_offerManager.Get();
        if (prices != nullptr && prices->Type() == Game::Presentation::UI::Cards::ButtonsOfferManager::OfferType::Currency)
            moneyCard = card;
    }
    ASSERT_NE(moneyCard, nullptr) << "no card shows a money price";
    const std::int32_t money = Amount("money");
    const std::int32_t gems = Amount("gem");
    moneyCard->_offerManager->_currencyBuyButton->Button->Click();
    EXPECT_EQ(Amount("money"), money - 100);
    EXPECT_GE(Amount("gem"), gems + 3);
    ASSERT_TRUE(PlayUntil([this] { return !Sent("Market:Offer:Purchase").empty(); }, 20));
    const auto purchases = Sent("Market:Offer:Purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_NE(purchases.front().dump().find(DailyMarket), std::string::npos) << purchases.front().dump();

    // A tab without a market of its category shows an empty strip.
    market.ChangeCategory(MarketCategoryId("currency"));
    EXPECT_TRUE(market.Sections().empty());
    PopupManager::Instance().Close("market");
    // Through its closing steps, which hand the HUD and the screens back.
    ASSERT_TRUE(PlayUntil([] {
        const auto* popup = PopupManager::Instance().Get("market");
        return popup == nullptr || popup->State() == PopupState::Closed;
    }, 10));
}

} // namespace
} // namespace Content
