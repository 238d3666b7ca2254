/*
 * Opens the pass offer popups over a loaded player state in which pack 312 is the single pack on
 * offer, then drives them through button clicks, store state changes and model events. The fixture
 * replaces the product lookup with one that records each product it hands out, so the length of
 * that record shows which packs a popup bound to a button. Clicks and prices are read back from
 * the fake product and the popup's widgets, while refusals show up in the recorded texts. Closing
 * is checked by running frames and asking for the top popup again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Presentation/UI/Popups/ShippedLiveOpsPopups.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Game/Model/EraPass/EraPassModel.h"
#include "Scripts/Game/Model/EventPass/EventPassModel.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassOfferPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/EventPassOfferPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/PassPopupsFixture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using namespace PassPopupsTesting;
using CV2Application::Services::PurchaseState;
using Game::Model::Identifiers::EventPassId;
using Game::Model::Identifiers::PaymentReferenceId;

// A store product whose state the test sets; counts its purchases.
class FakeProduct final : public CV2Application::Services::IProductReference {
public:
    explicit FakeProduct(PaymentReferenceId reference) : id(std::move(reference)) {}
    const PaymentReferenceId& ReferenceId() const noexcept override { return id; }
    PurchaseState GetPurchaseState() const override { return state; }
    // The tests compare the buy button's label with exactly this text, so the two must change
    // together.
    std::string GetPriceText() const override { return "4.99 EUR"; }
    System::Decimal GetPrice() const override { return System::Decimal::FromScaled(499, 2); }
    System::Event<PurchaseState>& StateChangedEvent() override { return changed; }
    // Counts and nothing more: the state stays as it was, so a test that wants Processing after a
    // purchase calls Change itself.
    void Buy() override { ++bought; }
    // The state is stored before the event fires, so a handler that asks GetPurchaseState sees the
    // new value. The event also fires when the value is unchanged, which lets a test force a
    // refresh.
    void Change(PurchaseState value) {
        state = value;
        changed.Invoke(value);
    }
    PaymentReferenceId id;
    PurchaseState state = PurchaseState::Available;
    System::Event<PurchaseState> changed;
    int bought = 0;
};

// Pack 312 (the premium row of pass_spring_2 with its booster) is the only pass pack on offer:
// 311 and 313 are not.
class PassOfferPopupsTest : public GamePopupsTesting::LiveOpsPopupsTest {
protected:
    void SetUp() override {
        LiveOpsPopupsTest::SetUp();
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            // Each request makes a new product, even for a reference asked for before, so products
            // counts requests. The shared pointer kept there lets a test inspect a product after
            // its popup has closed.
            services.GetProductReference = [this](const PaymentReferenceId& reference) {
                products.push_back(std::make_shared<FakeProduct>(reference));
                return products.back();
            };
        };
        GamePopupsTesting::UseShippedLiveOpsPopups(Folder);
    }

    // The packs text is spliced between the brackets of a JSON array, so it must be a list of
    // valid JSON elements or nothing.
    void LoadOffers(const std::string& packs) {
        // The offer opened a day before the fixture's clock and ends a day after it, so it is
        // running for the whole test.
        const std::string offer = R"({"DefinitionId": "101", "ExpireAt": ")" + Iso(now + System::TimeSpan::FromDays(1)) +
                                  R"(", "AvailableFrom": ")" + Iso(now - System::TimeSpan::FromDays(1)) +
                                  R"(", "Packs": [)" + packs + R"(], "Recurrence": 1})";
        // The premium row starts unpurchased, which leaves the first test a purchase to make.
        const std::string pass = R"({"DefinitionId": "pass_spring_2", "Progress": 0, "Rows": [{"DefinitionId": "spring2_free", "Purchased": true}, {"DefinitionId": "spring2_premium", "Purchased": false}]})";
        // The state is loaded before the popups start, so they find the offers and the pass in
        // place.
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"special_offer", R"({"Offers": [)" + offer + "]}"},
                  {"event_pass", R"({"EventPasses": [)" + pass + "]}"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"}});
        StartPopups();
    }
    // TPopup has to be named by the caller, while TParameters follows from the argument. Two
    // frames run before the top popup is read, and the result is null when that popup is not a
    // TPopup.
    template <class TPopup, class TParameters>
    TPopup* Open(TParameters parameters) {
        Popups().Open(std::move(parameters));
        RunFrames(2);
        return Top<TPopup>();
    }

    std::vector<std::shared_ptr<FakeProduct>> products;
};

TEST_F(PassOfferPopupsTest, OnlyAPackOnOfferGetsABuyButtonAndAPurchaseClosesTheOffer) {
    LoadOffers(R"({"DefinitionId": 312, "Purchases": 0})");
    int callbacks = 0;
    auto* popup = Open<EventPassOfferPopupBehaviour>(
        EventPassOfferPopupParameters{EventPassId("pass_spring_2"), [&callbacks] { ++callbacks; }, true});
    ASSERT_NE(popup, nullptr);
    // An ASSERT, since the lines below index products[0].
    ASSERT_EQ(products.size(), 1U) << "pack 311 is not on offer";
    EXPECT_EQ(popup->_superPremiumBuyButton->Text->Text(), "4.99 EUR");
    EXPECT_TRUE(popup->_superPremiumBuyButton->Interactable());
    EXPECT_EQ(popup->_superPremiumBonus->Text->Text(), "0") << "the pack holds no event coins";
    // Two buttons are clicked but one purchase is counted: the premium button has no product
    // behind it.
    popup->_premiumBuyButton->OnClick();
    popup->_superPremiumBuyButton->OnClick();
    EXPECT_EQ(products[0]->bought, 1);

    products[0]->Change(PurchaseState::Processing);
    EXPECT_EQ(popup->_superPremiumBuyButton->Text->Text(), "[GUI541]...");
    // The click while Processing must not buy again. Of the three clicks so far, just one has
    // produced a text.
    popup->_superPremiumBuyButton->OnClick();
    EXPECT_EQ(products[0]->bought, 1);
    EXPECT_EQ(texts.shown, (Strings{"[GUI494] 2"}));

    // Any premium row bought closes the offer and tells its opener.
    context->Get<Game::Model::EventPass::EventPassModel>()->UnlockPremiumPass(
        EventPassId("pass_spring_2"), Game::Model::Identifiers::EventPassRowId("spring2_premium"));
    // Gives the closing popup time to leave before the top is read.
    RunFrames(30);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Top<EventPassOfferPopupBehaviour>(), nullptr);
    EXPECT_EQ(products[0]->changed.Count(), 0U) << "the strategy stopped listening";
}

TEST_F(PassOfferPopupsTest, APlayerWhoHasNotJoinedCannotBuyEvenWhenTheStoreStateChanges) {
    LoadOffers(R"({"DefinitionId": 312, "Purchases": 0})");
    auto* popup = Open<EventPassOfferPopupBehaviour>(
        EventPassOfferPopupParameters{EventPassId("pass_spring_2"), nullptr, false});
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_superPremiumBuyButton->Interactable());
    // Sends Available although the state already is Available, so the handler runs again. The
    // refresh must not enable the button for a player who has not joined.
    products[0]->Change(PurchaseState::Available);
    EXPECT_FALSE(popup->_superPremiumBuyButton->Interactable());
    // OnClick is called directly, so it runs although the button is not interactable. The handler
    // itself has to refuse: it shows the text and buys nothing.
    popup->_superPremiumBuyButton->OnClick();
    EXPECT_EQ(products[0]->bought, 0);
    EXPECT_EQ(texts.shown, (Strings{"[GUI494] 2"}));
}

TEST_F(PassOfferPopupsTest, TheUpgradeOfferWithoutItsPackShowsNoBonusAndWaitsForItsOwnPass) {
    LoadOffers(R"({"DefinitionId": 312, "Purchases": 0})");
    auto* popup = Open<EventPassSuperPremiumPassOfferPopupBehaviour>(
        EventPassSuperPremiumPassOfferPopupParameters{EventPassId("pass_spring_2"), nullptr, true});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(products.empty()) << "pack 313 is not on offer";
    EXPECT_EQ(popup->_superPremiumBonus->Text->Text(), "+0");
    popup->_buyButton->OnClick();
    EXPECT_TRUE(texts.shown.empty()) << "an unbound button does nothing";

    // Clearing the action must be accepted as well; no check follows, so this passes by returning
    // normally.
    popup->_buyButton->SetOnClickAction(nullptr);
    // The event carries another pass's id, and the wait is as long as the one that closes the
    // popup below, so a popup that ignored the id would be gone by the check.
    presentation->Services().EventAggregator->Trigger(
        Game::Model::EventPass::EventPassEvents::EventPassUpgradeBoughtEvent{EventPassId("pass_spring")});
    RunFrames(30);
    EXPECT_EQ(Top<EventPassSuperPremiumPassOfferPopupBehaviour>(), popup) << "another pass's booster";
    presentation->Services().EventAggregator->Trigger(
        Game::Model::EventPass::EventPassEvents::EventPassUpgradeBoughtEvent{EventPassId("pass_spring_2")});
    RunFrames(30);
    EXPECT_EQ(Top<EventPassSuperPremiumPassOfferPopupBehaviour>(), nullptr);
}

TEST_F(PassOfferPopupsTest, TheEraPassOfferWithoutItsPackIsInertAndClosesOnThePurchase) {
    LoadOffers(R"({"DefinitionId": 312, "Purchases": 0})");
    auto* popup = Open<EraPassOfferPopupBehaviour>(EraPassOfferPopupParameters{Game::Model::Identifiers::EraPassId("pass_1930")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "Inactive");
    EXPECT_TRUE(products.empty()) << "pack 401 is not on offer";
    // With no product bound, the click has nothing to buy and must simply return.
    popup->_buyButton->OnClick();
    // The model's event closes the offer here; no store product takes part.
    presentation->Services().EventAggregator->Trigger(
        Game::Model::EraPass::EraPassEvents::EraPassBoughtEvent{Game::Model::Identifiers::EraPassId("pass_1930")});
    RunFrames(30);
    EXPECT_EQ(Top<EraPassOfferPopupBehaviour>(), nullptr);
}

} // namespace
