/*
 * Supplies the common ground for card tests: the models to load, the services the popups get, and
 * makers for offers, price blocks and fake products. SetUp installs the hooks, Start loads the
 * saved blocks and starts the popups, and cards are then built under the object from Root(). What
 * the cards do comes back through the fixture's members: buy callbacks end up in calls, requested
 * products in products, and opened screens in navigator.
 */
#pragma once
// A shop card's price block built in code over the live-operations popups: the six buttons with
// their texts and images, the video button with its countdown, the gems button and the state
// manager; a store product the test drives; the scripted ads manager.
#include <memory>
#include <string>
#include <vector>

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsModel.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Company/CompanyModel.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/EraGoal/EraGoalModel.h"
#include "Scripts/Game/Model/EraPass/EraPassModel.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/EventPass/EventPassModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Market/MarketModel.h"
#include "Scripts/Game/Model/Market/MarketSessionData.h"
#include "Scripts/Game/Model/Payment/PaymentModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferModel.h"
#include "Scripts/Game/Model/Survey/SurveyModel.h"
#include "Scripts/Game/Model/VideoAd/VideoAdModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskModel.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/PassPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ButtonsOfferManager.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/VideoAdButtonManager.h"

namespace CardsTesting {

using Strings = std::vector<std::string>;

// A store product whose state the test sets; counts its purchases.
class FakeProduct final : public CV2Application::Services::IProductReference {
public:
    using PurchaseState = CV2Application::Services::PurchaseState;
    explicit FakeProduct(Game::Model::Identifiers::PaymentReferenceId reference) : id(std::move(reference)) {}
    const Game::Model::Identifiers::PaymentReferenceId& ReferenceId() const noexcept override { return id; }
    PurchaseState GetPurchaseState() const override { return state; }
    std::string GetPriceText() const override { return "0.99 EUR"; }
    // 99 scaled by two decimal places is 0.99, the same amount as in the price text. The two are
    // separate literals and have to be changed together.
    System::Decimal GetPrice() const override { return System::Decimal::FromScaled(99, 2); }
    // Hands out the product's own event by reference, so that listeners attached here hear what
    // Change sends.
    System::Event<PurchaseState>& StateChangedEvent() override { return changed; }
    // Only counts. The state stays as it is and no event is sent, so a test that needs the outcome
    // of a purchase calls Change itself.
    void Buy() override { ++bought; }
    // The state is stored before the event goes out, so a listener that asks GetPurchaseState
    // while handling it already gets the new value.
    void Change(PurchaseState value) {
        state = value;
        changed.Invoke(value);
    }
    Game::Model::Identifiers::PaymentReferenceId id;
    PurchaseState state = PurchaseState::Available;
    System::Event<PurchaseState> changed;
    int bought = 0;
};

// The shipped price buttons under parent. On an inactive parent they wake once the caller, its own
// slots set too, activates it.
inline Game::Presentation::UI::Cards::ButtonsOfferManager* PriceBlock(Engine::Transform* parent) {
    namespace LiveOps = Content::Templates::Popups::LiveOps;
    // A test may build several price blocks, so the templates are registered only when the key is
    // not there yet.
    if (!Engine::Templates::Has(LiveOps::OfferPriceButtonsKey)) LiveOps::RegisterCardTemplates();
    return LiveOps::Card<Game::Presentation::UI::Cards::ButtonsOfferManager>(*parent->SceneObject(), LiveOps::OfferPriceButtonsKey, "Price");
}

// Reads the state name directly from the block's slot, so the block must have its state manager
// set.
inline std::string State(const Game::Presentation::UI::Cards::ButtonsOfferManager* block) {
    return block->_stateManager->CurrentStateName();
}

// A market slot's offer of that row with one price item.
inline Game::Model::Market::MarketOffer Offer(const std::string& row, const std::string& priceValue, int amount,
                                              int purchased = 0) {
    Game::Model::Market::MarketOffer offer;
    offer.Slot = 1;
    offer.PurchasedCount = purchased;
    offer.DefinitionId = Game::Model::Identifiers::MarketOfferId(row);
    // Only "ad" selects the ad category; any other value, such as "money" or "gem", is treated as
    // a material.
    const auto category =
        priceValue == "ad" ? Definitions::ItemCategoryEnum::ad : Definitions::ItemCategoryEnum::material;
    offer.Price = Game::Model::ValueObjects::ItemCollectionVO(Game::Model::ValueObjects::Item(category, priceValue, amount));
    // The reward is 5 gems whatever the price, so tests can vary the price without touching what
    // is bought.
    offer.Rewards = Game::Model::ValueObjects::ItemCollectionVO(Game::Model::ValueObjects::Item(Definitions::ItemCategoryEnum::material, "gem", 5));
    return offer;
}

// The live-operations models, the wagon depot (whose room the wagon cards read) and the surveys.
inline const Game::Model::ModelRegistry& CardModels() {
    using namespace Game::Model;
    // Built on the first call and then shared by every test in the process, which also keeps the
    // returned reference valid. The wagon depot and era models must stay in the list, because the
    // services set in SetUp ask the context for them.
    static const ModelRegistry registry =
        ModelRegistry::Of<Player::PlayerModel, Job::JobModel, EventPass::EventPassModel, Event::EventModel,
                          EraPass::EraPassModel, EraGoal::EraGoalModel, Era::EraModel, Warehouse::WarehouseModel,
                          Boost::BoostModel, Company::CompanyModel, Market::MarketModel,
                          SpecialOffer::SpecialOfferModel, WeeklyTask::WeeklyTaskModel, DailyTask::DailyTaskModel,
                          Payment::PaymentModel, BonusCoins::BonusCoinsModel, VideoAd::VideoAdModel,
                          WagonDepot::WagonDepotModel, Survey::SurveyModel>();
    return registry;
}

// A test normally calls Start, then builds under Root(), then acts and reads the recording
// members. GoogleTest creates a new fixture object for each test, so these records start empty
// every time.
class CardsTest : public GamePopupsTesting::LiveOpsPopupsTest {
protected:
    const Game::Model::ModelRegistry& Models() const override { return CardModels(); }

    void SetUp() override {
        // The base fixture goes first, since the lines below work on members inherited from it.
        LiveOpsPopupsTest::SetUp();
        // The models are looked up when this function is called, not now, so SetUp can install it
        // before Start has loaded any state.
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            services.WagonDepotModel = context->Get<Game::Model::WagonDepot::WagonDepotModel>();
            services.EraModel = context->Get<Game::Model::Era::EraModel>();
            services.ScreenNavigatorManager = &navigator;
            // Each request creates a new product, even for a reference asked for before, so the
            // size of products is the number of requests. The list also keeps the products alive
            // and lets a test reach them by index.
            services.GetProductReference = [this](const Game::Model::Identifiers::PaymentReferenceId& reference) {
                products.push_back(std::make_shared<FakeProduct>(reference));
                return products.back();
            };
        };
        presentation->SetAds(ads);
    }
    // The blocks given with money 5000 and gems 100 in stock, the era 1930 and an empty depot
    // (unless named), then the popups' services.
    void Start(std::vector<std::pair<std::string, std::string>> blocks = {}) {
        // Only the depot is searched for among the caller's blocks. The player, era and warehouse
        // are added in any case, so a caller that passed one of those names would supply the block
        // twice.
        bool depot = false;
        for (const auto& block : blocks) depot = depot || block.first == "wagon_depot";
        if (!depot) blocks.emplace_back("wagon_depot", R"({"Level": 1, "FilledCapacity": 0})");
        blocks.emplace_back("player", R"({"Id": "p1", "Level": 1})");
        blocks.emplace_back("era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})");
        blocks.emplace_back("warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": 5000},)"
                                         R"( {"DefinitionId": "gem", "Amount": 100}]})");
        // Loading comes before the popups start, so that they begin on the finished model state.
        LoadWith(std::move(blocks));
        StartPopups();
    }
    // Creates the object on first use and then returns the same one, so the parts of one card end
    // up together. Setting root to null makes the next call start a new card.
    Engine::SceneObject* Root() {
        if (root == nullptr) {
            root = Engine::SceneObject::Create("Card");
            // Switched off before any component is added, which leaves the caller time to fill the
            // slots before the card wakes.
            root->SetActive(false);
        }
        return root;
    }
    // For tests of the price block alone. It has no surrounding card with slots to fill, so it can
    // be activated at once.
    Game::Presentation::UI::Cards::ButtonsOfferManager* ActiveBlock() {
        auto* block = PriceBlock(Root()->Transform());
        root->SetActive(true);
        return block;
    }
    // The card's buy callback: each call's flag.
    Game::Presentation::UI::Cards::ButtonsOfferManager::Callback Record() {
        // The callback writes to this fixture's list through the captured pointer, so it must not
        // be called after the test has ended. A true flag adds "enabled", a false one "disabled".
        return [this](bool isEnabled) { calls.push_back(isEnabled ? "enabled" : "disabled"); };
    }

    Engine::SceneObject* root = nullptr;
    PassPopupsTesting::RecordingNavigator navigator;
    std::vector<std::shared_ptr<FakeProduct>> products;
    // Held here as well as by the presentation, so that a test can go on steering the ads after
    // SetUp has handed them over.
    std::shared_ptr<PassPopupsTesting::ScriptedAds> ads = std::make_shared<PassPopupsTesting::ScriptedAds>();
    bool buyable = true;
    // Reads buyable anew on each call, so a test can flip the flag after passing the predicate to
    // a block.
    Game::Presentation::UI::Cards::ButtonsOfferManager::Predicate predicate = [this] { return buyable; };
    Strings calls;
};

} // namespace CardsTesting
