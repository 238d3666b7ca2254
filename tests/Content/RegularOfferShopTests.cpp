// The vehicle shop in the booted client with its real popup manager: the wagon depot's shop action
// opens it on its wagon tab, which sells the 1930 era's hopper; the locomotive tab lists the diesel
// locomotive, whose buy pays its price, sends "RegularContentOffer:Purchase" and takes it off the
// tab; an era is complete, with its recap card, only once every offer of the kind is bought.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "TestSupport/LogCapture.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/ContentShopCardUIStateManager.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonShopBuyDetail/WagonShopDetailPopups.h"

namespace Content {
namespace {

using Definitions::RegularContentOfferTypeEnum;
using Game::Presentation::UI::Popups::RegularOfferShopCardBehaviour;
using Game::Presentation::UI::Popups::RegularOfferShopPopupBehaviour;
using Game::Presentation::UI::Popups::RegularOfferShopRecapEraCardBehaviour;
using Game::Presentation::UI::Popups::ShopWagonCardBehaviour;
using Game::Presentation::UI::Popups::WagonDepotPopupBehaviour;
using Game::Presentation::UI::Popups::WagonShopBuyDetailPopupBehaviour;
using Game::Presentation::UI::Popups::WagonShopStatsDetailPopupBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

class RegularOfferShopTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 60) {
        return Testing::BootedGameTest::PlayUntil(done, maxFrames);
    }
    std::size_t Sent(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
    // Gone, or through its closing steps.
    static bool Closed(const char* id) {
        const auto* popup = PopupManager::Instance().Get(id);
        return popup == nullptr || popup->State() == PopupState::Closed;
    }
    static RegularOfferShopPopupBehaviour* Shop() {
        auto* shop = dynamic_cast<RegularOfferShopPopupBehaviour*>(PopupManager::Instance().Get("regular_offer_shop"));
        return shop != nullptr && shop->State() == PopupState::Open ? shop : nullptr;
    }
    std::string OfferOf(const Game::Presentation::UI::Popups::RegularOfferShopBaseBehaviour* card) {
        return card != nullptr && card->OfferDefinition() != nullptr ? card->OfferDefinition()->IdRaw : std::string("?");
    }
};

TEST_F(RegularOfferShopTest, TheDepotOpensTheWagonTabTheLocomotiveTabBuysTheDieselAndABoughtEraShowsItsRecap) {
    // The player bought the era's passenger train earlier.
    auto blocks = Server().InitialData().Part("1");
    for (auto& block : blocks) {
        if (block.value("Type", std::string()) == "regular_content_offer")
            block["Data"] = nlohmann::ordered_json::parse(R"({"Offers": [{"DefinitionId": "offer_pt_steam", "PurchasedCount": 1}]})");
    }
    Server().InitialData().SetPart("1", std::move(blocks));
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    Presentation().Services().AutoPopupManager->OpenWagonDepot({});
    ASSERT_TRUE(PlayUntil([] {
        const auto* depot = PopupManager::Instance().Get("wagon_depo");
        return depot != nullptr && depot->State() == PopupState::Open;
    }, 10));
    auto* depot = dynamic_cast<WagonDepotPopupBehaviour*>(PopupManager::Instance().Get("wagon_depo"));
    ASSERT_NE(depot, nullptr);
    depot->OnShopClicked(true);
    ASSERT_TRUE(PlayUntil([] { return Shop() != nullptr; }, 10)) << "the shop did not open";
    RegularOfferShopPopupBehaviour& shop = *Shop();
    EXPECT_EQ(shop.CurrentTab(), RegularContentOfferTypeEnum::wagon);
    EXPECT_EQ(shop._tabButtons.at(1)->Text->Text(), "Passanger trains");
    // The era's wagon offers in table order: the hopper, then the boxcar.
    auto wagons = shop.OfferCards();
    ASSERT_EQ(wagons.size(), 2u);
    EXPECT_EQ(OfferOf(wagons.front()), "offer_hopper");
    EXPECT_EQ(OfferOf(wagons.back()), "offer_boxcar");
    auto* wagon = dynamic_cast<ShopWagonCardBehaviour*>(wagons.front());
    ASSERT_NE(wagon, nullptr);
    EXPECT_EQ(wagon->CurrentState(), wagon->_buyWithMoneyState) << "the hopper is priced in money";
    EXPECT_FALSE(shop._ownAllWagonsInfoSceneObject->ActiveSelf());
    EXPECT_TRUE(shop.RecapCards().empty()) << "the wagon tab has no recap";

    // The locomotive tab: the diesel, then the current era's recap only once it is bought.
    shop._tabButtons.at(0)->Button->Click();
    EXPECT_EQ(shop.CurrentTab(), RegularContentOfferTypeEnum::locomotive);
    auto locomotives = shop.OfferCards();
    ASSERT_EQ(locomotives.size(), 1u);
    EXPECT_EQ(OfferOf(locomotives.front()), "offer_loco_diesel");
    EXPECT_TRUE(shop.RecapCards().empty()) << "the era's locomotive is not bought yet";
    auto* diesel = dynamic_cast<RegularOfferShopCardBehaviour*>(locomotives.front());
    ASSERT_NE(diesel, nullptr);
    EXPECT_EQ(diesel->_buyWithGemsButton->Text->Text(), "50");
    const std::int32_t gems = Presentation().Services().WarehouseModel->GetAmount(Game::Model::Identifiers::MaterialId("gem"));
    diesel->_buyWithGemsButton->Button->Click();
    EXPECT_EQ(Presentation().Services().WarehouseModel->GetAmount(Game::Model::Identifiers::MaterialId("gem")), gems - 50);
    ASSERT_TRUE(PlayUntil([this] { return Sent("RegularContentOffer:Purchase") == 1; }, 20));
    ASSERT_TRUE(PlayUntil([&shop] { return shop.OfferCards().empty(); }, 5)) << "the bought-out offer stays listed";
    // The era lists a second locomotive-kind offer (an unknown type counts as a locomotive) that
    // is not bought: the era is not complete, so no recap.
    EXPECT_TRUE(shop.RecapCards().empty());

    // The passenger-train tab: its only offer of the era, bought before this session, leaves the
    // tab with the era's completed recap.
    shop._tabButtons.at(1)->Button->Click();
    EXPECT_EQ(shop.CurrentTab(), RegularContentOfferTypeEnum::passenger_train);
    EXPECT_TRUE(shop.OfferCards().empty());
    const auto recaps = shop.RecapCards();
    ASSERT_EQ(recaps.size(), 1u);
    EXPECT_EQ(recaps.front()->View(), RegularOfferShopRecapEraCardBehaviour::RecapEraViewEnum::COMPLETED);
    EXPECT_EQ(recaps.front()->_amountLocomotivesText->Text(), "1/1");

    PopupManager::Instance().Close("regular_offer_shop");
    PopupManager::Instance().Close("wagon_depo");
    ASSERT_TRUE(PlayUntil([] { return Closed("regular_offer_shop") && Closed("wagon_depo"); }, 10));
    EXPECT_EQ(Sent("RegularContentOffer:Purchase"), 1u);
}

// What both shop cards share, over the wagon tab's card and the locomotive tab's: each shows its
// offer in one of the shared states, and its locked and sold-out plates take no taps.
TEST_F(RegularOfferShopTest, EveryShopCardShowsItsOfferInASharedStateAndItsPlatesTakeNoTaps) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    Presentation().Services().AutoPopupManager->OpenWagonDepot({});
    ASSERT_TRUE(PlayUntil([] {
        const auto* depot = PopupManager::Instance().Get("wagon_depo");
        return depot != nullptr && depot->State() == PopupState::Open;
    }, 10));
    auto* depot = dynamic_cast<WagonDepotPopupBehaviour*>(PopupManager::Instance().Get("wagon_depo"));
    ASSERT_NE(depot, nullptr);
    depot->OnShopClicked(true);
    ASSERT_TRUE(PlayUntil([] { return Shop() != nullptr; }, 10)) << "the shop did not open";
    RegularOfferShopPopupBehaviour& shop = *Shop();
    struct Member {
        const char* name;
        int tab;
        const char* offer;
        std::size_t cards;
    };
    for (const Member& member : {Member{"wagon", -1, "offer_hopper", 2}, Member{"locomotive", 0, "offer_loco_diesel", 1}}) {
        SCOPED_TRACE(member.name);
        if (member.tab >= 0) shop._tabButtons.at(static_cast<std::size_t>(member.tab))->Button->Click();
        const auto cards = shop.OfferCards();
        ASSERT_EQ(cards.size(), member.cards);
        const auto* card = cards.front();
        EXPECT_EQ(OfferOf(card), member.offer);
        const std::vector<std::string> states{card->_videoAdState,    card->_inAppPurchasesState, card->_buyWithGemsState,
                                              card->_buyWithMoneyState, card->_lockedState,         card->_soldOutState};
        EXPECT_NE(std::find(states.begin(), states.end(), card->CurrentState()), states.end()) << card->CurrentState();
        ASSERT_TRUE(card->_lockedButton && card->_soldOutButton);
        EXPECT_FALSE(card->_lockedButton->Interactable());
        EXPECT_FALSE(card->_soldOutButton->Interactable());
    }
}

// The locomotive card is found by the tutorial under its offer's names, and its look is re-applied
// at every refresh: the state manager enters the current state again, tinting the picture.
TEST_F(RegularOfferShopTest, TheLocomotiveCardCarriesItsTutorialNamesAndARefreshReappliesItsLook) {
    TestSupport::LogCapture log;
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    Presentation().Services().NewPopups->Open(
        Game::Presentation::UI::Popups::RegularOfferShopPopupParameters(RegularContentOfferTypeEnum::locomotive));
    ASSERT_TRUE(PlayUntil([] { return Shop() != nullptr; }, 10));
    const auto cards = Shop()->OfferCards();
    ASSERT_EQ(cards.size(), 1u);
    auto* diesel = dynamic_cast<RegularOfferShopCardBehaviour*>(cards.front());
    ASSERT_NE(diesel, nullptr);
    auto* tutorial = Presentation().TutorialManager();
    ASSERT_NE(tutorial, nullptr);
    auto* card = tutorial->VisualElements().Get("shop_card_offer_loco_diesel");
    ASSERT_NE(card, nullptr) << "the card is not a tutorial element under its offer's name";
    EXPECT_EQ(card->SceneObject(), diesel->SceneObject());
    auto* price = tutorial->VisualElements().Get("shop_card_buy_button_offer_loco_diesel");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->SceneObject(), diesel->_buyWithGemsButton->SceneObject());
    // The card's tutorial button is its own button: a tutorial step's tap on the card reaches it.
    EXPECT_FALSE(log.Contains("TutorialButton is missing")) << log.Failures();

    auto* states = dynamic_cast<Game::Presentation::UI::Popups::ContentShopCardUIStateManager*>(diesel->_stateManager.Get());
    ASSERT_NE(states, nullptr) << "the card carries the shop card's own state manager";
    ASSERT_EQ(diesel->CurrentState(), diesel->_videoAdState) << "the diesel's era year is reached";
    const Engine::Color shown = diesel->_locomotiveImage->Color();
    diesel->_locomotiveImage->SetColor(Engine::Color{0.0F, 0.0F, 0.0F, 1.0F});
    diesel->Refresh();
    EXPECT_EQ(diesel->_locomotiveImage->Color(), shown) << "the current state was not entered again";
    states->ChangeStateTo(diesel->_buyWithGemsState);
    EXPECT_NE(diesel->_locomotiveImage->Color(), shown) << "the locked look does not dim the picture";
    states->ChangeStateTo("NoSuchState");
    EXPECT_EQ(states->CurrentStateName(), diesel->_buyWithGemsState) << "an unknown name changed the state";
    PopupManager::Instance().CloseAll(false);
    ASSERT_TRUE(PlayUntil([] { return Closed("regular_offer_shop"); }, 10));
}

// The wagon card's tap opens the buy detail: the count starts at 1, plus raises it within what the
// depot holds and the offer allows, the card's price follows it, and the card's buy sends one
// purchase per unit and closes the popup. The stats detail shows the wagon beside its card.
TEST_F(RegularOfferShopTest, TheWagonCardOpensTheBuyDetailWhoseCountBuysThatManyAndTheStatsDetailShowsTheWagon) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    auto& popups = *Presentation().Services().NewPopups;
    popups.Open(Game::Presentation::UI::Popups::RegularOfferShopPopupParameters(RegularContentOfferTypeEnum::wagon));
    ASSERT_TRUE(PlayUntil([] { return Shop() != nullptr; }, 10));
    // The hopper's card, the first of the era's two wagon offers.
    auto cards = Shop()->OfferCards();
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_EQ(OfferOf(cards.front()), "offer_hopper");
    auto* wagon = dynamic_cast<ShopWagonCardBehaviour*>(cards.front());
    ASSERT_NE(wagon, nullptr);
    wagon->_mainButton->Click();
    const auto detail = [] {
        auto* popup = dynamic_cast<WagonShopBuyDetailPopupBehaviour*>(PopupManager::Instance().Get("wagon_shop_buy_detail"));
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    };
    ASSERT_TRUE(PlayUntil([&] { return detail() != nullptr; }, 10)) << "the buy detail did not open";
    WagonShopBuyDetailPopupBehaviour& buy = *detail();
    EXPECT_EQ(buy.Count(), 1);
    EXPECT_EQ(buy._selectedCountText->Text(), "Buy 1 wagon");
    EXPECT_EQ(buy._availableCountText->Text(), Presentation().Localization().Translate("GUI108") + ": 5");
    EXPECT_FALSE(buy._minusButton->Interactable());
    ASSERT_TRUE(buy._plusButton->Interactable());
    buy._plusButton->Button->Click();
    EXPECT_EQ(buy.Count(), 2);
    EXPECT_EQ(buy._selectedCountText->Text(), "Buy 2 wagons");
    EXPECT_TRUE(buy._minusButton->Interactable());
    auto* card = dynamic_cast<ShopWagonCardBehaviour*>(buy.Card());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->BuyCount(), 2);
    EXPECT_EQ(card->_buyWithMoneyButton->Text->Text(), "400");
    card->_buyWithMoneyButton->Button->Click();
    ASSERT_TRUE(PlayUntil([this] { return Sent("RegularContentOffer:Purchase") == 2; }, 20));
    ASSERT_TRUE(PlayUntil([] { return Closed("wagon_shop_buy_detail"); }, 10)) << "the buy detail stays open";

    popups.Open(Game::Presentation::UI::Popups::WagonShopStatsDetailPopupParameters{
        Game::Model::Identifiers::RegularContentOfferId("offer_hopper")});
    const auto stats = [] {
        auto* popup = dynamic_cast<WagonShopStatsDetailPopupBehaviour*>(PopupManager::Instance().Get("wagon_shop_stats_detail"));
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    };
    ASSERT_TRUE(PlayUntil([&] { return stats() != nullptr; }, 10));
    auto& info = *stats()->_wagonDetailInfo;
    EXPECT_EQ(info._availableText->Text(), "3") << "5 allowed, 2 bought";
    EXPECT_FALSE(info._buyButton->SceneObject()->ActiveSelf()) << "the shop view has no buy button";
    EXPECT_EQ(stats()->_countWagons->Text->Text(), "2");
    PopupManager::Instance().CloseAll(false);
    ASSERT_TRUE(PlayUntil([] { return Closed("wagon_shop_stats_detail") && Closed("regular_offer_shop"); }, 10));
}

} // namespace
} // namespace Content
