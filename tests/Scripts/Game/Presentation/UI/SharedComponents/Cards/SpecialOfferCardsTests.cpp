/*
 * Checks the shop card of a special offer pack and the layouts for a single item, several items
 * and a bundle grid. StartOffers writes two running offers into the saved state, Pack fetches a
 * loaded pack from the model, and Card builds the shop card that Init then ties to it. The layout
 * tests for several items and the grid skip the card and fill the layout component directly.
 * Results are read from counter texts, state names, the list of loaded assets and the objects
 * below the root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferModel.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/PriceBlockFixture.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SpecialOfferCards/ShopOfferCardBehaviour.h"

namespace {

using namespace CardsTesting;
using namespace Game::Presentation::UI::Cards;
using Game::Model::ValueObjects::Item;
using PassPopupsTesting::Rect;
using PassPopupsTesting::States;
using PassPopupsTesting::Text;

// The parts are named after the tile: "Tile" gets "TileItem", "TileImage" and "TileAmount". The
// asset checks below expect the image's name at the start of each entry, so a changed suffix would
// break them.
Game::Presentation::SharedWidgets::MaterialItemComponentBehaviour* Tile(Engine::Transform* parent, const std::string& name) {
    auto* tile = Rect(parent, name)->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::MaterialItemComponentBehaviour>();
    auto* item = Rect(tile->Transform(), name + "Item")->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    item->Image = Rect(item->Transform(), name + "Image")->SceneObject()->AddComponent<Engine::Image>();
    item->Text = Text(item->Transform(), name + "Amount");
    tile->_itemComponent = item;
    return tile;
}

Item Gems(int amount) { return Item(Definitions::ItemCategoryEnum::material, "gem", amount); }

// Pack 503 of offer 102 sells two; 502 of offer 101 is one gem item on the "visual_gold" row.
class SpecialOfferCardsTest : public CardsTest {
protected:
    // The argument is the number of purchases already saved for pack 503; pack 502 starts at 0.
    void StartOffers(int purchases503) {
        // The offer runs from a day before the test clock to a day after it, so it is open
        // whatever time the clock shows. The packs come in as ready JSON text and are placed
        // inside the array unchanged.
        const auto offer = [this](const std::string& id, const std::string& packs) {
            return R"({"DefinitionId": ")" + id + R"(", "ExpireAt": ")" + Iso(now + System::TimeSpan::FromDays(1)) +
                   R"(", "AvailableFrom": ")" + Iso(now - System::TimeSpan::FromDays(1)) + R"(", "Packs": [)" + packs +
                   R"(], "Recurrence": 1})";
        };
        Start({{"special_offer",
                R"({"Offers": [)" + offer("101", R"({"DefinitionId": 502, "Purchases": 0})") + "," +
                    offer("102", R"({"DefinitionId": 503, "Purchases": )" + std::to_string(purchases503) + "}") + "]}"}});
    }
    // Returns a reference into the model instead of a copy, so a purchase added through Session()
    // is visible to a card that was set up with the same pack.
    const Game::Model::SpecialOffer::SpecialOfferPackData& Pack(int id) {
        const auto* pack = context->Get<Game::Model::SpecialOffer::SpecialOfferModel>()->TryGetSpecialOfferPack(
            Game::Model::Identifiers::SpecialOfferPackId(id));
        EXPECT_NE(pack, nullptr) << id;
        return *pack;
    }
    // The card and its visual are two components on the same root object. As with the other cards,
    // all slots are filled before the root is activated.
    ShopOfferCardBehaviour* Card() {
        auto* card = Root()->AddComponent<ShopOfferCardBehaviour>();
        auto* visual = root->AddComponent<SingleCardVisualBehaviour>();
        visual->_materialItemComponent = Tile(root->Transform(), "Tile");
        card->_visualBehaviour = visual;
        card->_offerManager = PriceBlock(root->Transform());
        auto* counter = Rect(root->Transform(), "Counter")->SceneObject()->AddComponent<AvailableCounterBehaviour>();
        counter->_availableText = Text(counter->Transform(), "CounterText");
        card->_availableCounter = counter;
        card->_backgroundStateManager = States(root->Transform(), "Background", {"#FFD700", "#FFFFFF"});
        card->_debugPackIdText = Text(root->Transform(), "DebugId");
        root->SetActive(true);
        return card;
    }
};

// One of two purchases is already saved, so the counter starts at 2 - 1 = 1 and the last purchase
// brings it to 0.
TEST_F(SpecialOfferCardsTest, ThePackCardCountsItsLastPurchase) {
    StartOffers(1);
    ShopOfferCardBehaviour* card = Card();
    card->Init(Pack(503));
    EXPECT_EQ(card->SpecialOfferPackId(), Game::Model::Identifiers::SpecialOfferPackId(503));
    EXPECT_EQ(card->_availableCounter->_availableText->Text(), "1x [GUI108]");
    EXPECT_TRUE(card->HasAnyAvailableOffer());
    EXPECT_EQ(card->_offerManager->Type(), ButtonsOfferManager::OfferType::IAP);
    EXPECT_EQ(card->_backgroundStateManager->CurrentStateName(), "#FFFFFF");
    // Setting up the card must have asked for exactly one store product; the check also guards the
    // index used below.
    ASSERT_EQ(products.size(), 1U);
    card->_offerManager->_inAppPurchasesButton->OnClick();
    EXPECT_EQ(products[0]->bought, 1);

    // The fake product only counts the click and records nothing in the model, so the purchase is
    // added by hand. Refresh then makes the card read the number again.
    ++Pack(503).Session().Purchases;
    card->Refresh();
    EXPECT_EQ(card->_availableCounter->_availableText->Text(), "0x [GUI108]");
    EXPECT_FALSE(card->HasAnyAvailableOffer());
    EXPECT_EQ(card->_debugPackIdText->Text(), "") << "not a tester";
}

// The order in the list matters: the item's own picture is loaded first and the visual row's
// sprite second, into the same image.
TEST_F(SpecialOfferCardsTest, ASingleCardShowsTheVisualRowsSpriteOverTheItem) {
    StartOffers(0);
    ShopOfferCardBehaviour* card = Card();
    card->Init(Pack(502));
    EXPECT_EQ(assets->loaded, (Strings{"TileImage item gem", "TileImage sprite_gold"}));

    // The lists are compared exactly, so the two loads above must be gone before the plain visual
    // adds its own.
    assets->loaded.clear();
    auto* plain = Rect(root->Transform(), "Plain")->SceneObject()->AddComponent<SingleCardVisualBehaviour>();
    plain->_materialItemComponent = Tile(plain->Transform(), "PlainTile");
    plain->Init(Game::Model::ValueObjects::ItemCollectionVO(Gems(4)), "");
    EXPECT_EQ(assets->loaded, (Strings{"PlainTileImage item gem"}));
}

// Three items meet four tiles: the first three stay active and the fourth is switched off.
TEST_F(SpecialOfferCardsTest, AMultipleItemsCardHidesTheTilesBeyondThePack) {
    StartOffers(0);
    auto* visual = Root()->AddComponent<MultipleItemsCardVisualBehaviour>();
    for (int i = 0; i < 4; ++i) visual->_materialItemComponents.emplace_back(Tile(root->Transform(), "Tile" + std::to_string(i)));
    root->SetActive(true);
    visual->Init(Game::Model::ValueObjects::ItemCollectionVO(std::vector<Item>{Gems(1), Gems(2), Gems(3)}), "sprite_unused");
    std::vector<bool> shown;
    for (const auto& tile : visual->_materialItemComponents) shown.push_back(tile->SceneObject()->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false}));
    // This layout is given a sprite name but must not load it, so no entry may contain it.
    for (const auto& entry : assets->loaded) EXPECT_EQ(entry.find("sprite_unused"), std::string::npos);
}

// Seven items split into rows of 3, 3 and 1, which covers both full rows and a last row that is
// only partly filled.
TEST_F(SpecialOfferCardsTest, ABundleGridFillsRowsOfThree) {
    StartOffers(0);
    auto* grid = Root()->AddComponent<BundleCardItemsGridLayoutBehaviour>();
    grid->_parentLayout = Rect(root->Transform(), "Grid")->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibVerticalLayout>();
    Engine::UIRect* rowTemplate = Rect(root->Transform(), "RowTemplate");
    // The templates are inactive and sit beside the grid, not in it, so the rows counted below are
    // only those that SetItems created.
    rowTemplate->SceneObject()->SetActive(false);
    grid->_rowTemplate = rowTemplate->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    Engine::UIRect* itemTemplate = Rect(root->Transform(), "ItemTemplate");
    itemTemplate->SceneObject()->SetActive(false);
    auto* item = itemTemplate->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    item->Text = Text(itemTemplate, "ItemText");
    item->Image = Rect(itemTemplate, "ItemImage")->SceneObject()->AddComponent<Engine::Image>();
    grid->_itemTemplate = item;
    root->SetActive(true);

    std::vector<Item> items;
    // The amounts run from 1000 to 7000 and are all different, so a text shows which item landed
    // in a cell.
    for (int i = 1; i <= 7; ++i) items.push_back(Gems(i * 1000));
    grid->SetItems(items);
    Engine::Transform* rows = grid->_parentLayout->Transform();
    std::vector<int> sizes;
    for (int i = 0; i < rows->ChildCount(); ++i) sizes.push_back(rows->GetChild(i)->ChildCount());
    EXPECT_EQ(sizes, (std::vector<int>{3, 3, 1}));
    // Row 2, cell 0 is the item at index 2 * 3 + 0 = 6, the seventh one, whose 7000 is shown with
    // a space between the thousands.
    const auto* last = rows->GetChild(2)->GetChild(0)->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Text->Text(), "7 000");
}

} // namespace
