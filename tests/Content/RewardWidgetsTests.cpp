// The reward and requirement widgets in the booted client, from their shipped templates: the
// reward strip of the job completion and claim popups (tiles, filters, scaling, the money
// reduction and the flights), the requirement rows of an upgrade popup, the pass popups' reward
// doubling, the upgrade button's animated in-progress face, and the status texts of the scenes.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/Scenes/GameScenes.h"
#include "Content/Templates/Popups/DispatchPopupTemplates.h"
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Engine/Instantiate.h"
#include "Engine/Math/Color32.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ConnectionLostWarningBehaviour.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CollectRewardsBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/DoubleRewardManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/FloatingNotificationTextBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameInfoBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ListCategoryBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/PreloaderSliderLocalization.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Material/MaterialPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehousePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WarehouseUpgrade/WarehouseUpgradePopupBehaviour.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/TimeSpan.h"

namespace Content {
namespace {

namespace SW = Game::Presentation::SharedWidgets;
namespace UIP = Game::Presentation::UI::Popups;
using ::Definitions::ItemCategoryEnum;
using Game::Model::Identifiers::MaterialId;
using Game::Model::ValueObjects::Item;
using Game::Model::ValueObjects::ItemCollectionVO;
using Game::Presentation::Colors;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
using Engine::UIGraph::GraphSystem;

// Tests that need a particular stock call Warehouse() before BootToGame(), so that the boot reads
// the changed block. A fatal assertion inside a called helper ends that helper and not the test,
// which is why the tests return at once on HasFatalFailure() after booting.
class RewardWidgetsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // The warehouse of the initial data with this stock of money (and level).
    void Warehouse(int money, int level = 1) {
        // The money amount and the level vary per test, while 100 gems and 20 coal stay fixed. The
        // upgrade row test leans on the coal: its price of 500 counts as missing because 20 are in
        // stock. Amounts go in as bare JSON numbers, so 150000 becomes "Amount": 150000.
        SetBlock("warehouse", R"({"LevelDefinitionId": )" + std::to_string(level) +
                                  R"(, "Materials": [{"DefinitionId": "money", "Amount": )" + std::to_string(money) +
                                  R"(}, {"DefinitionId": "gem", "Amount": 100}, {"DefinitionId": "coal", "Amount": 20}],)"
                                  R"( "NextRefuelAt": "0001-01-01T00:00:00Z", "UpgradeFinishedAt": "0001-01-01T00:00:00Z"})");
    }
    // Yields null for an empty stack, for a popup whose state is not yet Open and, through the
    // dynamic cast, for an open popup of another type. That makes it usable as a polling condition
    // while a popup is still on its way.
    template <class T>
    static T* Top() {
        auto* top = PopupManager::Instance().Peek();
        return top != nullptr && top->State() == PopupState::Open ? dynamic_cast<T*>(top) : nullptr;
    }
    // Opens a popup through the client's own service and plays frames until one of type T stands
    // open on top. A timeout is a non-fatal failure and the result is then null, so callers assert
    // on the pointer before they use it.
    template <class T, class TParameters>
    T* Open(TParameters parameters) {
        Presentation().Services().NewPopups->Open(std::move(parameters));
        EXPECT_TRUE(PlayUntil([] { return Top<T>() != nullptr; }, 20, 0.1)) << "the popup did not open";
        return Top<T>();
    }
    // Expected texts are looked up by key through the popups' own translation helper, so the
    // checks do not depend on the wording of a language.
    std::string Translate(const std::string& key) {
        return Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), key);
    }
    // Text inside the highlight tags takes the colour and the rest stays as given, so one expected
    // string checks both wording and colour of a label.
    static std::string Highlighted(const std::string& text, const Engine::Color& color) {
        return Quarrowe::CV2::Utils::StringExtensions::HighlightColorInString(text, color);
    }
    // Counts over whatever the recorder holds at the moment, so a test has to start recording just
    // before the action it measures and clear the record when it is done.
    static int Recorded(const std::string& eventName) {
        int count = 0;
        for (const auto& recorded : GraphSystem::Recorded()) {
            // The recorder also tells the direction of an event. Counting sent events alone keeps
            // one flight from being counted again where a graph handles it.
            if (recorded.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent && recorded.EventName == eventName)
                ++count;
        }
        return count;
    }
    // A copy of a part of a shipped template under an inactive holder, so that the test can finish
    // its wiring before it wakes.
    template <class T>
    T* CopyAsleep(const T* shipped) {
        // The holder is switched off before the copy is made under it. In the other order the copy
        // would wake during Instantiate, before the test has set its fields. A second call
        // replaces the holder pointer, so a test can wake just the copy it made last.
        holder = Engine::UIRect::Create("Holder");
        holder->SceneObject()->SetActive(false);
        return Engine::Instantiate(shipped, Engine::Ref<Engine::Transform>(holder));
    }

    // Null until CopyAsleep() has run. Activating its scene object is what wakes the copy beneath
    // it.
    Engine::UIRect* holder = nullptr;
};

// Eight rewards go in and five come out as tiles, so the test can tell apart what was given, what
// is shown and what flies on the claim.
TEST_F(RewardWidgetsTest, TheJobCompleteStripShowsItsRewardsOnPooledTilesAndFliesEachFromItsTile) {
    Warehouse(150000);
    BootToGame();
    if (HasFatalFailure()) return;
    const auto* warehouse = Presentation().Services().WarehouseModel;
    bool isMax = false;
    // Fatal, because the checks of the reduced amount and its warning colour further down mean
    // nothing unless the stock is high enough for a reduction.
    ASSERT_TRUE(warehouse->IsMoneyReductionActive(isMax)) << "150 000 money is above the era's first milestone";
    // One entry per filter case: plain material, money, two locomotive categories with the same
    // id, hidden passengers, an unknown material id, a consumable, and a material id filed as a
    // locomotive. Three are dropped, so tile indices below follow the shown list: 0 coal, 1 money,
    // 2 locomotive, 3 unknown, 4 crate.
    std::vector<Item> rewards = {Item(MaterialId("coal"), 10),
                                 Item(MaterialId("money"), 1000),
                                 Item(ItemCategoryEnum::mega_job_locomotive, "loco_steam_1"),
                                 Item(MaterialId("passenger"), 5),
                                 Item(ItemCategoryEnum::locomotive, "loco_steam_1"),
                                 Item(MaterialId("no_such_material"), 3),
                                 Item(MaterialId("plank_crate"), 2),
                                 Item(ItemCategoryEnum::locomotive, "coal")};
    int claimed = 0;
    // The claim callback holds a reference to the local counter, so the claim has to finish within
    // this test body, which the wait near the end sees to.
    auto* popup = Open<Game::Presentation::Popups::JobCompletePopupBehaviour>(
        Game::Presentation::Popups::JobCompletePopupParameters("job_coal_1_name", ItemCollectionVO(rewards),
                                                               [&claimed] { ++claimed; }));
    ASSERT_NE(popup, nullptr);
    SW::CollectRewardsBehaviour& strip = *popup->_collectRewards;

    // Neither the mega-job locomotive nor the hidden passengers show; a known material listed as
    // a locomotive does not either.
    std::vector<std::string> shown;
    // Comparing the ids in order checks the filter and the sequence at once: dropping an entry
    // must not reorder those that stay.
    for (const Item& item : strip.RewardItems()) shown.push_back(item.Value);
    EXPECT_EQ(shown, (std::vector<std::string>{"coal", "money", "loco_steam_1", "no_such_material", "plank_crate"}));
    ASSERT_EQ(strip.ActiveRewardComponents().size(), 5u);
    EXPECT_EQ(strip.ActiveShineEffectsCount(), 5) << "one shine behind every tile once the popup stands open";
    // Five tiles would not scroll on their own, since the row test below shows six standing still.
    // A true here can therefore come just from the count of eight.
    EXPECT_TRUE(strip.IsScrolling()) << "the popup counts the eight rewards it was given, not the five shown";

    SW::MaterialItemComponentBehaviour& coal = *strip.ActiveRewardComponents()[0];
    EXPECT_EQ(coal.AmountText()->Text(), "10");
    // Index 1 of a tile's subcomponents carries the name label, apart from the amount text. The
    // row and warehouse tests read the name from the same place.
    EXPECT_EQ(coal.ItemComponent()->SubComponents[1].Text->Text(), Translate("material_coal"));
    EXPECT_FALSE(coal.ConsumableDescriptorComponent()->SceneObject()->ActiveSelf());
    EXPECT_EQ(coal.AmountText()->Color(), Engine::Color32(Colors::Primary));

    // Money reads reduced in the warning colour; the strip keeps the full amount for the flight.
    SW::MaterialItemComponentBehaviour& money = *strip.ActiveRewardComponents()[1];
    // The model reports through these two out parameters whether and how far it reduced. The call
    // needs them, but the test uses the returned amount alone.
    bool isReduced = false;
    bool isMaxReduction = false;
    // The expected amount comes from the model, so a change of the reduction rate does not break
    // the check. The inequality after it is needed as well: if nothing were reduced, both sides
    // here would agree on the full 1000.
    EXPECT_EQ(money.AmountText()->Text(),
              Utils::NumberExtensions::ToCV3Format(warehouse->ApplyMoneyReduction(1000, isReduced, isMaxReduction)));
    EXPECT_NE(money.AmountText()->Text(), "1 000");
    EXPECT_EQ(money.AmountText()->Color(), Engine::Color32(Colors::Warning));
    // The reduction touches the displayed text and leaves the stored item alone, so text and item
    // differ on purpose for money.
    EXPECT_EQ(strip.RewardItems()[1].Amount, 1000);

    // The locomotive is the asset manager's item view: its translated name.
    EXPECT_EQ(strip.ActiveRewardComponents()[2]->AmountText()->Text(), Translate("loco_steam_name"));
    EXPECT_FALSE(strip.ActiveRewardComponents()[2]->ConsumableDescriptorComponent()->SceneObject()->ActiveSelf());

    // The crate is a consumable: its descriptor says what one unit gives.
    SW::MaterialItemComponentBehaviour& crate = *strip.ActiveRewardComponents()[4];
    // Two crates read "2x" in the amount text while the descriptor stays at 25, the yield of a
    // single unit and not the total of 50.
    EXPECT_TRUE(crate.ConsumableDescriptorComponent()->SceneObject()->ActiveSelf());
    EXPECT_EQ(crate.ConsumableDescriptorComponent()->Text->Text(), "25");
    EXPECT_EQ(crate.AmountText()->Text(), "2x");

    // Tiles past the three of the template are copies under the same row.
    EXPECT_EQ(strip.ActiveRewardComponents()[4]->Transform()->Parent(), coal.Transform()->Parent());

    // The claim flies the three materials to the HUD and the other two as single pictures.
    GraphSystem::StartRecording();
    // Recording brackets the click alone, so the counts cover events sent while the click is being
    // handled. Three material flights and two single ones make five, one per shown tile; the three
    // filtered rewards send nothing.
    popup->_claimButton->Button->Click();
    GraphSystem::StopRecording();
    EXPECT_EQ(Recorded("OnPlayCollectAnim"), 3);
    EXPECT_EQ(Recorded("OnPlaySingleObjectCollectAnim"), 2);
    EXPECT_EQ(strip.ActiveShineEffectsCount(), 0) << "the shine goes with the claim";
    // The callback arrives some frames after the click, so the test plays on until it does. The
    // exact count after the wait catches a claim that was reported twice by then.
    ASSERT_TRUE(PlayUntil([&] { return claimed > 0; }, 20, 0.1));
    EXPECT_EQ(claimed, 1);
    GraphSystem::ClearRecorded();
}

// A wagon reward shows the wagon's picture and name, through the asset manager's item view.
TEST_F(RewardWidgetsTest, TheJobCompleteStripShowsAWagonByItsPictureAndName) {
    BootToGame();
    if (HasFatalFailure()) return;
    const std::vector<Item> rewards = {Item(ItemCategoryEnum::wagon, "hopper_large")};
    auto* popup = Open<Game::Presentation::Popups::JobCompletePopupBehaviour>(
        Game::Presentation::Popups::JobCompletePopupParameters("job_coal_1_name", ItemCollectionVO(rewards), [] {}));
    ASSERT_NE(popup, nullptr);
    const auto& tiles = popup->_collectRewards->ActiveRewardComponents();
    ASSERT_EQ(tiles.size(), 1u);
    const auto* image = tiles.front()->ItemComponent()->Image.Get();
    ASSERT_NE(image, nullptr);
    // The null checks are fatal because the next line reads the sprite's name; a missing picture
    // should fail here with its message instead of crashing the run.
    ASSERT_NE(image->Sprite(), nullptr) << "a blank tile";
    EXPECT_EQ(image->Sprite()->name, "hopper_large_asset");
    EXPECT_EQ(tiles.front()->AmountText()->Text(), Translate("hopper_large_name"));
    // The popup is closed and frames are played until the stack is empty. The result of the wait
    // is not checked, so it does not decide the test.
    PopupManager::Instance().CloseAll();
    PlayUntil([] { return PopupManager::Instance().IsEmpty(); }, 20, 0.1);
}

// The job-complete popup as a player sees it, for one, three and six rewards (six still stand
// without scrolling): its title centred along the top of its panel, each reward tile inside the
// panel with its icon, amount and name inside the tile, the tiles side by side apart from each other
// with a shine behind each, and the claim button below them.
TEST_F(RewardWidgetsTest, TheJobCompleteTilesStandInARowInsideThePopupApartFromEachOther) {
    Warehouse(100);
    BootToGame();
    if (HasFatalFailure()) return;
    // Reduces a rect to left, bottom, right, top in world space, from corner 0 (lower left) and
    // corner 2 (upper right). With y growing upwards, "below" means a smaller value at index 3
    // than the other's index 1. The scene object must carry a UIRect.
    const auto edges = [](const Engine::Component* component) {
        const auto corners = component->SceneObject()->GetComponent<Engine::UIRect>()->GetWorldCorners();
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    // Half a unit of slack per side absorbs rounding in the layout: with an outer left edge at
    // 100, an inner one at 99.6 still passes and one at 99.4 does not.
    const auto inside = [](const std::array<float, 4>& inner, const std::array<float, 4>& outer) {
        constexpr float Slack = 0.5F;
        return inner[0] >= outer[0] - Slack && inner[1] >= outer[1] - Slack && inner[2] <= outer[2] + Slack &&
               inner[3] <= outer[3] + Slack;
    };
    // The template brings three tiles, so the sizes cover fewer than that, exactly that, and six,
    // where three more have to be copied.
    for (const int count : {1, 3, 6}) {
        SCOPED_TRACE(std::to_string(count) + " rewards");
        std::vector<Item> rewards;
        // Coal and money alternate with growing amounts: for three rewards coal 10, money 20, coal
        // 30. The texts thus differ in width and kind from tile to tile.
        for (int i = 0; i < count; ++i) rewards.emplace_back(MaterialId(i % 2 == 0 ? "coal" : "money"), 10 * (i + 1));
        auto* popup = Open<Game::Presentation::Popups::JobCompletePopupBehaviour>(
            Game::Presentation::Popups::JobCompletePopupParameters("job_coal_1_name", ItemCollectionVO(rewards), {}));
        ASSERT_NE(popup, nullptr);
        // The measurements below read world corners, which follow the layout, so a few frames run
        // between opening and measuring.
        RunFrames(3);
        Engine::Transform* panelObject = popup->Transform()->Find("Panel");
        ASSERT_NE(panelObject, nullptr);
        const auto panel = edges(panelObject);
        const auto title = edges(popup->_titleText.Get());
        // Compares horizontal midpoints, so a title narrower than its panel still passes as long
        // as it sits in the middle. A panel from 100 to 500 asks for a title centre of 300, give
        // or take 1.
        EXPECT_NEAR(0.5F * (title[0] + title[2]), 0.5F * (panel[0] + panel[2]), 1.0F) << "the title is centred";
        EXPECT_TRUE(inside(title, panel));
        const auto claim = edges(popup->_claimButton.Get());
        EXPECT_TRUE(inside(claim, panel));
        SW::CollectRewardsBehaviour& strip = *popup->_collectRewards;
        // Fatal, because the loop below indexes the tiles up to count.
        ASSERT_EQ(strip.ActiveRewardComponents().size(), static_cast<std::size_t>(count));
        EXPECT_FALSE(strip.IsScrolling());
        std::vector<std::array<float, 4>> shines;
        // The pre-made shines and the pool's copies, in the shine row.
        Engine::Transform* shineRow = strip._shineEffectsLayout->Transform();
        // Pooled shines that are not in use stay as inactive children, so they are skipped. The
        // order of the active children then gives the tile index, on which the pairing of shine
        // and tile below relies.
        for (int i = 0; i < shineRow->ChildCount(); ++i)
            if (shineRow->GetChild(i)->SceneObject()->ActiveSelf()) shines.push_back(edges(shineRow->GetChild(i)));
        ASSERT_EQ(shines.size(), static_cast<std::size_t>(count));
        // Holds the box of the tile before; the zeros are never compared, since the first tile
        // skips the neighbour checks.
        std::array<float, 4> previous{};
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE("tile " + std::to_string(i));
            SW::MaterialItemComponentBehaviour& tile = *strip.ActiveRewardComponents()[static_cast<std::size_t>(i)];
            const auto box = edges(&tile);
            EXPECT_TRUE(inside(box, panel)) << "inside the popup";
            EXPECT_LT(box[3], title[1]) << "below the title";
            EXPECT_GT(box[1], claim[3]) << "above the claim button";
            if (i > 0) {
                // There is no slack here: two tiles whose edges merely touch already fail, as the
                // left edge must lie strictly right of the previous right edge.
                EXPECT_GT(box[0], previous[2]) << "right of the tile before it, apart";
                EXPECT_NEAR(box[1], previous[1], 0.5F) << "on the same row";
            }
            previous = box;
            const auto* item = tile.ItemComponent();
            // The casts bring image and text pointers to one common base type; without them the
            // braced list would have no single element type to loop over.
            for (const Engine::Component* part : {static_cast<const Engine::Component*>(item->Image.Get()),
                                                  static_cast<const Engine::Component*>(item->Text.Get()),
                                                  static_cast<const Engine::Component*>(item->SubComponents[1].Text.Get())})
                EXPECT_TRUE(inside(edges(part), box)) << part->SceneObject()->Name() << " inside its tile";
            // The top edge of the amount may reach at most half a unit into the bottom of the
            // icon.
            EXPECT_LT(edges(item->Text.Get())[3], edges(item->Image.Get())[1] + 0.5F) << "the amount below the icon";
            const auto& shine = shines[static_cast<std::size_t>(i)];
            // Just the horizontal centres are compared, so a shine may be larger than its tile.
            EXPECT_NEAR(0.5F * (shine[0] + shine[2]), 0.5F * (box[0] + box[2]), 1.0F) << "its shine behind it";
        }
        // Open() accepts whichever open popup of the type is on top, so this round's popup must be
        // gone before the next one opens. Otherwise the next round could measure the old tiles.
        PopupManager::Instance().CloseAll(true);
        RunFrames(3);
    }
}

// Uses the same stock of 150000 as the job completion test, where money is reduced, so the primary
// colour on the money tile here shows a difference between the popups and not a lower stock.
TEST_F(RewardWidgetsTest, TheClaimPopupScalesEveryMaterialAsAPackAndNeverShowsMoneyReduced) {
    Warehouse(150000);
    BootToGame();
    if (HasFatalFailure()) return;
    const auto* warehouse = Presentation().Services().WarehouseModel;
    std::vector<Item> rewards = {Item(MaterialId("money"), 1000), Item(MaterialId("coal"), 10)};
    // Five planks entries with amounts 1 to 5 bring the list to seven. They share one material id
    // and must still keep a tile apiece, which the count of seven confirms.
    for (int i = 0; i < 5; ++i) rewards.emplace_back(MaterialId("plank"), 1 + i);
    auto* popup = Open<UIP::ClaimPopupBehaviour>(UIP::ClaimPopupParameters(ItemCollectionVO(rewards), {}));
    ASSERT_NE(popup, nullptr);
    SW::CollectRewardsBehaviour& strip = *popup->_collectRewards;
    ASSERT_EQ(strip.ActiveRewardsCount(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // The expected item is scaled by the model for the same index, so the comparison covers
        // id, amount and order. The strip stores the scaled item, not the one passed in.
        const Item expected = warehouse->ScaleItem(rewards[static_cast<std::size_t>(i)], true);
        EXPECT_EQ(strip.RewardItems()[static_cast<std::size_t>(i)], expected);
        EXPECT_EQ(strip.ActiveRewardComponents()[static_cast<std::size_t>(i)]->AmountText()->Color(),
                  Engine::Color32(Colors::Primary));
    }
    EXPECT_TRUE(strip.IsScrolling()) << "seven rewards scroll";
    EXPECT_TRUE(strip._scrollBar->SceneObject()->ActiveSelf());
}

// One popup row is initialised again and again with other prices, so the checks also show that a
// row sheds the state of its previous content.
TEST_F(RewardWidgetsTest, TheUpgradeRowsColourWhatIsMissingAndAMaterialRowOpensItsSource) {
    Warehouse(12345, 2);
    BootToGame();
    if (HasFatalFailure()) return;
    auto* popup = Open<UIP::WarehouseUpgradePopupBehaviour>(Game::Presentation::Popups::WarehouseUpgradePopupParameters{});
    ASSERT_NE(popup, nullptr);
    SW::RequirementItemBehaviour& price = *popup->_upgradeRequirements[0];
    SW::RequirementItemBehaviour& era = *popup->_upgradeRequirements[1];
    // Level 3 costs 2 000 money, which the player holds, and the year 1933, which counts as
    // reached in this data (it has no place in the year order).
    EXPECT_EQ(price._button->Text->Text(), Highlighted("<highlight>2 000</highlight>", Colors::Primary));
    EXPECT_FALSE(price._button->Interactable());
    EXPECT_FALSE(price._eraBadge->SceneObject()->ActiveSelf());
    EXPECT_TRUE(era._eraBadge->SceneObject()->ActiveSelf());
    EXPECT_FALSE(era._button->Image->SceneObject()->ActiveSelf());
    EXPECT_EQ(era._button->Text->Color(), Engine::Color32(Colors::Primary));
    // A year still ahead of the player's 1930 turns the whole label to the warning colour.
    era.Init(Game::Model::Identifiers::EraYearId("1950"));
    EXPECT_EQ(era._button->Text->Text(), Translate("year_1950"));
    EXPECT_EQ(era._button->Text->Color(), Engine::Color32(Colors::Warning));
    EXPECT_FALSE(era._button->Interactable());

    // The same row with the stock beside the price, as the job screens show it.
    price.Init(Item(MaterialId("money"), 20000), true, true, true);
    EXPECT_EQ(price.CurrentWarehousePriceItemAmount(), 12345);
    EXPECT_EQ(price._button->Text->Text(), Highlighted("12345/<highlight>20 000</highlight>", Colors::Warning));
    EXPECT_TRUE(price._button->SubComponents[0].MainHolder->SceneObject()->ActiveSelf())
        << "money comes from the market";
    // A missing material without a source hides the indicator.
    price.Init(Item(MaterialId("brick"), 5), true, false, true);
    EXPECT_FALSE(price._button->SubComponents[0].MainHolder->SceneObject()->ActiveSelf());
    // A free price reads the free text and takes no tap.
    price.Init(Item(MaterialId("money"), 0), true, true, true);
    EXPECT_EQ(price._button->Text->Text(), Translate("GUI148"));
    // The row has served missing prices before this, so a count of zero also shows that no
    // listener of an earlier Init is left behind.
    EXPECT_EQ(price._button->Button->OnClick().RuntimeListenerCount(), 0);
    EXPECT_TRUE(price._button->Image->SceneObject()->ActiveSelf());

    // A tap on a missing coal price opens the material's popup.
    price.Init(Item(MaterialId("coal"), 500), true, true, true);
    price._button->Button->Click();
    EXPECT_TRUE(PlayUntil([] { return Top<UIP::MaterialPopupBehaviour>() != nullptr; }, 20, 0.1));
}

TEST_F(RewardWidgetsTest, TheWarehouseTilesNameTheirMaterials) {
    BootToGame();
    if (HasFatalFailure()) return;
    auto* popup = Open<UIP::WarehousePopupBehaviour>(Game::Presentation::Popups::WarehousePopupParameters{});
    ASSERT_NE(popup, nullptr);
    // The loop skips empty and inactive tiles, so it could pass without checking anything. The
    // counter, tested after the loop, rules that out.
    int named = 0;
    for (const auto& tile : popup->Tiles()) {
        if (tile == nullptr || !tile->SceneObject()->ActiveSelf()) continue;
        SCOPED_TRACE(tile->ShownItem().Value);
        const auto material = Presentation().Definitions()->Find<::Definitions::MaterialDefinition>(tile->ShownItem().Value);
        // The shown item's id has to resolve to a definition, as its name key supplies the
        // expected text on the next line.
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(tile->_materialItemComponent->ItemComponent()->SubComponents[1].Text->Text(), Translate(material->NameLocaKey));
        ++named;
    }
    EXPECT_GT(named, 0) << "the raw materials tab shows the player's stock";
}

TEST_F(RewardWidgetsTest, APassRewardDoublesOnTheFirstFreeAnimationAndThenFliesTheRewardOnce) {
    BootToGame();
    if (HasFatalFailure()) return;
    const std::string path =
        std::string(Scenes::PopupsFolder) + "/" + std::string(Game::Presentation::UI::Popup::PopupIds::EraPass);
    // The shipped popup is loaded as a template and never opened; the test copies just its
    // doubling manager out of it.
    auto* shipped = dynamic_cast<UIP::EraPassPopupBehaviour*>(Engine::Resources::Load<Quarrowe::Common::Popups::Popup<>>(path));
    ASSERT_NE(shipped, nullptr);
    SW::DoubleRewardManager* doubling = CopyAsleep(shipped->_doubleRewardManager.Get());
    // The reward cell is built under the same sleeping holder and serves as the origin handed to
    // StartProcess, so it wakes together with the manager.
    auto* cell = Templates::Popups::LiveOps::Card<UIP::MilestoneRewardItemBehaviour>(
        *holder->SceneObject(), Templates::Popups::LiveOps::PassRewardCellKey, "Cell");
    holder->SceneObject()->SetActive(true);
    // Initialize() comes after the holder is activated and makes the components available;
    // StartProcess depends on it, as the last part of the test shows.
    doubling->Initialize();
    ASSERT_EQ(doubling->_components.size(), 2u);
    SW::DoubleRewardAnimComponentBehaviour& first = *doubling->_components[0];
    EXPECT_FALSE(first._mainRT->SceneObject()->ActiveSelf());

    auto* collect = Presentation().CollectManager();
    GraphSystem::StartRecording();
    // The animation starts at the plain amount and counts up to twice it: 50 money gives fromValue
    // 50 and toValue 100, with the label still at 50.
    ASSERT_TRUE(doubling->StartProcess(Item(MaterialId("money"), 50), cell));
    EXPECT_FALSE(first.IsAvailable());
    EXPECT_EQ(first._textComponent->Text->Text(), "50");
    const auto& data = *first._animations.GraphData();
    EXPECT_EQ(data.GetAttribute<int>("fromValue"), 50);
    EXPECT_EQ(data.GetAttribute<int>("toValue"), 100);
    EXPECT_TRUE(collect->IsCollectInProgressWithConcreteMaterialId(MaterialId("money"))) << "money waits for the flight";
    ASSERT_TRUE(doubling->StartProcess(Item(MaterialId("gem"), 5), cell)) << "the second animation takes it";
    // Two components mean two processes at a time. A third is refused with false instead of being
    // queued, so the caller has to look at the result.
    EXPECT_FALSE(doubling->StartProcess(Item(MaterialId("coal"), 5), cell)) << "both are busy";

    // The wait watches the first component alone. No frame is played between the two starts, so
    // the gem animation runs alongside and its flight is expected in the same recording.
    ASSERT_TRUE(PlayUntil([&] { return first.IsAvailable(); }, 10, 0.1)) << "the count-up never ended";
    GraphSystem::StopRecording();
    EXPECT_EQ(Recorded("OnPlayCollectAnim"), 2) << "each doubled reward flies once";
    GraphSystem::ClearRecorded();

    // Stopped, a component no longer takes a process until it is initialised again.
    doubling->StopAllProcesses();
    EXPECT_FALSE(doubling->StartProcess(Item(MaterialId("coal"), 5), cell));
    doubling->Initialize();
    EXPECT_TRUE(doubling->StartProcess(Item(MaterialId("coal"), 5), cell));
    // Starting the coal process puts its material on hold until the flight. Stopping before the
    // flight has to lift that hold, or the coal would stay marked as being collected.
    doubling->StopAllProcesses();
    EXPECT_FALSE(collect->IsCollectInProgressWithConcreteMaterialId(MaterialId("coal"))) << "a stop releases the material";
}

TEST_F(RewardWidgetsTest, TheUpgradeButtonsAnimatedFaceFeedsItsGraphAndTurnsToClaimWhenTheGraphEnds) {
    BootToGame();
    if (HasFatalFailure()) return;
    const std::string path =
        std::string(Scenes::PopupsFolder) + "/" + std::string(Game::Presentation::UI::Popup::PopupIds::Warehouse);
    auto* shipped = dynamic_cast<UIP::WarehousePopupBehaviour*>(Engine::Resources::Load<Quarrowe::Common::Popups::Popup<>>(path));
    ASSERT_NE(shipped, nullptr);
    // Works on a sleeping copy, so the controller can be attached and wired before anything wakes
    // and the shipped template stays unchanged.
    SW::UpgradeButton* button = CopyAsleep(shipped->_upgradeButton.Get());
    // Without a graph the animated face falls back to the immediate one.
    button->ChangeStateToRefresh(System::TimeSpan::FromSeconds(90));
    EXPECT_EQ(button->SubComponents[1].Text->Text(), "1m 30s");
    // The graph the game's assets give the face.
    auto* graph = button->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    // The graph is empty: attributes can be written to its data and events raised on it, but
    // nothing in it runs by itself, so the test decides when the timer ends.
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    auto* copy = Engine::Instantiate(button, Engine::Ref<Engine::Transform>(holder));
    // The second copy is pointed explicitly at the controller on its own scene object, so the data
    // read and the completion raised below belong to the button under test.
    copy->Animations.GraphController = Engine::Ref<Engine::UIGraph::GraphController>(
        copy->SceneObject()->GetComponent<Engine::UIGraph::GraphController>());
    holder->SceneObject()->SetActive(true);

    // Two hours and 45 seconds make 7245 seconds. The full length goes in as duration, while
    // divisor receives the 45 left over past the two hours.
    copy->ChangeStateToRefresh(System::TimeSpan::FromSeconds(2 * 3600 + 45), "GUI163");
    const auto& data = *copy->Animations.GraphData();
    EXPECT_EQ(data.GetAttribute<int>("divisor"), 45);
    EXPECT_FLOAT_EQ(data.GetAttribute<float>("duration"), 7245.0F);
    EXPECT_TRUE(data.GetAttribute<bool>("isTimeLabel"));
    EXPECT_EQ(data.GetAttribute<std::string>("timeLabel"), "GUI163");
    EXPECT_EQ(copy->CurrentFace(), SW::UpgradeButton::Face::InProgress);
    // Subcomponent 1 holds the in-progress face and subcomponent 3 the claim face; the active
    // holder shows which one the player sees.
    EXPECT_TRUE(copy->SubComponents[1].MainHolder->SceneObject()->ActiveSelf());

    graph->Raise("OnTickTimer", nullptr);
    EXPECT_EQ(copy->CurrentFace(), SW::UpgradeButton::Face::InProgress);
    // The face changes while the event is being raised: no frame is played before the check.
    copy->Animations.GraphController->Raise("OnRefreshComplete", nullptr);
    EXPECT_EQ(copy->CurrentFace(), SW::UpgradeButton::Face::Claim);
    EXPECT_TRUE(copy->SubComponents[3].MainHolder->SceneObject()->ActiveSelf());
}

TEST_F(RewardWidgetsTest, TheGameScenesPlaceTheBannerTheFloatingTextTheInfoLineAndTheRowsTheirSeparators) {
    BootToGame();
    if (HasFatalFailure()) return;
    auto* banner = Find<Game::Presentation::Popups::ConnectionLostWarningBehaviour>();
    ASSERT_NE(banner, nullptr);
    // The banner's component stays findable while its holder is inactive, so the check is on the
    // holder and not on the banner itself.
    EXPECT_FALSE(banner->_holder->SceneObject()->ActiveSelf()) << "hidden until the connection is lost";

    auto* info = Find<SW::GameInfoBehaviour>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->SceneObject()->GetComponent<Engine::TextComponent>()->Text(), info->InfoText());
    EXPECT_NE(info->InfoText().find("PID: "), std::string::npos) << "logged in";

    // The floating text is the scene's: a refusal rises from the screen centre and fades.
    const auto floatings = Engine::Object::FindObjectsOfType<SW::FloatingNotificationTextBehaviour>(true);
    ASSERT_EQ(floatings.size(), 1u);
    SW::FloatingNotificationTextBehaviour* floating = floatings.front();
    EXPECT_FALSE(floating->SceneObject()->ActiveSelf()) << "hidden until a text is shown";
    // The provider is called statically, with no reference to the scene's object; that the object
    // turns active shows the two are connected.
    Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowText("refused", 2.0F);
    EXPECT_TRUE(floating->SceneObject()->ActiveSelf());
    EXPECT_EQ(floating->_text->Text(), "refused");
    // Thirty frames of 0.1 add up to 3, which is past the 2.0 given to ShowText.
    RunFrames(30, 0.1);
    EXPECT_FALSE(floating->SceneObject()->ActiveSelf()) << "gone once faded";

    // The card groups of the dispatch rows mark their separator label.
    auto* group = Templates::Popups::JobCardGroup(*Engine::UIRect::Create("Row")->SceneObject(), "Group");
    EXPECT_NE(group->_categorySeparator->SceneObject()->GetComponent<SW::SeparatorBehaviour>(), nullptr);
}

// A plain TEST without the fixture: the icon lookup is a static function of the id, so nothing has
// to be booted.
TEST(RewardWidgetsTables, AConsumablesDescriptorIconFollowsTheBeginningOfItsId) {
    // The icon is held by reference, so a case has to name an object that outlives the loop, as
    // the static sprite ids do.
    struct Case {
        const char* materialId;
        const Game::Model::Identifiers::UISpriteId& icon;
    };
    using Ids = ::Definitions::UISpriteIds;
    // The last two cases mark the limits of the match: "repair_kit" gets the default icon although
    // a repair kit icon exists, which belongs to ids such as "durability_kit_2", and "fuel" alone
    // is too short to count as a fuel tank.
    for (const Case& c : {Case{"fuel_tank_small", Ids::FuelConsumable}, Case{"durability_kit_2", Ids::RepairKitConsumable},
                          Case{"workers_5", Ids::Workers}, Case{"passengers_pack", Ids::Passengers},
                          Case{"repair_kit", Ids::DefaultConsumable}, Case{"fuel", Ids::DefaultConsumable}}) {
        SCOPED_TRACE(c.materialId);
        EXPECT_EQ(SW::MaterialItemComponentBehaviour::GetConsumableIcon(MaterialId(c.materialId)), c.icon);
    }
}

} // namespace
} // namespace Content
