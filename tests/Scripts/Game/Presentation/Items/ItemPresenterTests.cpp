/*
 * Checks how an item's category, id and amount become the name, description and sprite id that the
 * interface shows. Each test asks one presenter, built over the fixture definitions, for the
 * visuals of an item and compares the fields. Materials and boosts have visuals that follow the
 * item's id, the two passes have fixed ones, and a locomotive has none.
 */
#include "Scripts/Game/Presentation/Items/ItemPresenter.h"

#include <memory>

#include <gtest/gtest.h>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"

namespace {

using ::Definitions::ItemCategoryEnum;
using Game::Model::ValueObjects::Item;
using Game::Presentation::ItemVisualData;
using Game::Presentation::Items::ItemPresenter;

// Member order matters: the presenter is constructed from services, so services must be declared
// before it. Both are initialised before the constructor body points Definitions at the fixture's
// definitions, and both are destroyed before those definitions.
class ItemPresenterTest : public ::testing::Test {
protected:
    ItemPresenterTest() : definitions("1", CORVALE_FIXTURE_DEFINITIONS) { services.Definitions = &definitions; }
    ~ItemPresenterTest() override { definitions.Dispose(); }

    ::Definitions::GameDefinitions definitions;
    Game::Presentation::PresentationServices services;
    ItemPresenter presenter{services};
};

// Lives in the unnamed namespace, where argument-dependent lookup from inside gtest's templates
// does not find it. The test therefore applies == itself within EXPECT_TRUE.
bool operator==(const ItemVisualData& a, const ItemVisualData& b) {
    return a.Name == b.Name && a.Description == b.Description && a.Sprite == b.Sprite && a.SpriteId == b.SpriteId;
}

TEST_F(ItemPresenterTest, AMaterialShowsItsNameKeyItsGroupedAmountAndItsIcon) {
    const ItemVisualData visuals = presenter.GetVisuals(Item(ItemCategoryEnum::material, "coal", 1234567));
    EXPECT_EQ(visuals.Name, "material_coal");
    // The amount is split into groups of three digits from the right, so 1234567 reads as 1 234
    // 567.
    EXPECT_EQ(visuals.Description, "1 234 567");
    EXPECT_EQ(visuals.SpriteId, "icon_coal");
    EXPECT_EQ(visuals.Sprite, nullptr);
    EXPECT_TRUE(presenter.GetVisuals(Item(ItemCategoryEnum::material, "coal", 1234567)) == visuals);
}

TEST_F(ItemPresenterTest, ABoostShowsItsIdItsCategoryAndItsIcon) {
    const ItemVisualData visuals = presenter.GetVisuals(Item(ItemCategoryEnum::boost, "boost_fuel_1", 1));
    EXPECT_EQ(visuals.Name, "boost_fuel_1");
    EXPECT_EQ(visuals.Description, "job_fuel_cost");
    // The icon leaves out the trailing _1 of the boost's id, so it is not simply the id with a
    // prefix.
    EXPECT_EQ(visuals.SpriteId, "icon_boost_fuel");
}

TEST_F(ItemPresenterTest, ThePremiumPassesShowTheirFixedKeysAndSprites) {
    // The id "x" names no real item: a pass takes its texts and sprite from the category alone.
    const ItemVisualData eventPass = presenter.GetVisuals(Item(ItemCategoryEnum::event_pass, "x", 1));
    EXPECT_EQ(eventPass.Name, "event_pass_premium");
    EXPECT_EQ(eventPass.Description, "event_pass_premium");
    EXPECT_EQ(eventPass.SpriteId, "ui_event_pass_premium_ticket");
    const ItemVisualData eraPass = presenter.GetVisuals(Item(ItemCategoryEnum::era_pass, "x", 1));
    EXPECT_EQ(eraPass.Name, "era_pass_premium");
    EXPECT_EQ(eraPass.SpriteId, "ui_era_pass_premium_watch");
}

TEST_F(ItemPresenterTest, AnyOtherCategoryGivesARecordOfNothing) {
    const ItemVisualData visuals = presenter.GetVisuals(Item(ItemCategoryEnum::locomotive, "loco_steam_1", 1));
    // The texts are tested for being absent, which is why they are read as conditions and not
    // compared with a string.
    EXPECT_FALSE(visuals.Name);
    EXPECT_FALSE(visuals.Description);
    EXPECT_FALSE(visuals.SpriteId);
    EXPECT_EQ(visuals.Sprite, nullptr);
}

} // namespace
