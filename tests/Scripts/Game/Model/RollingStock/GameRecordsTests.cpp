// The game model and its backend command, the ad settings and the consumables table.
#include <gtest/gtest.h>

#include "Scripts/Definitions/ConsumableDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/RollingStock/SecondHalfFixture.h"
#include "System/TimeSpan.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;

// Receiving the command is what counts: the payload says false, yet the flag turns true. The flag
// changes at once while the event waits for the next dispatch, so code that reacts to the event
// already finds the new flag.
TEST_F(SecondHalfTest, TheAccountLinkUpdateSetsTheFlagWhateverItCarries) {
    LoadAll({{"game", R"({"Env": "prod", "EnvName": "Production", "HasNuvoIdRegistered": false})"}});
    Record<Game::NuvoIdEvents::OnNuvoIdRegistered>("registered");
    auto& game = *context->Get<Game::GameModel>();
    EXPECT_EQ(game.Environment(), Game::IGameModel::ProdEnvironment);
    EXPECT_EQ(game.EnvironmentName(), "Production");
    ASSERT_FALSE(game.HasNuvoIdRegistered());

    // The wire name has three parts.
    ServerCommand("Game:NuvoId:Update", "nuvo-1", {{"HasNuvoIdRegistered", false}});
    EXPECT_TRUE(game.HasNuvoIdRegistered());
    EXPECT_TRUE(events.empty()) << "the event is queued for the next dispatch";
    Advance(System::TimeSpan::FromSeconds(0.1));
    EXPECT_EQ(events, std::vector<std::string>{"registered"});
    // The same command id runs once.
    ServerCommand("Game:NuvoId:Update", "nuvo-1", {{"HasNuvoIdRegistered", true}});
    // The time step is needed before counting. Without a dispatch a second event would still be in
    // the queue, and the count of 1 would prove nothing.
    Advance(System::TimeSpan::FromSeconds(0.1));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SecondHalfTest, AdSettingsTakeTheBlocksSegmentAndParameters) {
    // A row holds the stored block with the segment and the number of parameters expected from it.
    // The last row has empty text for the block and must give an empty segment and no parameters,
    // not an error.
    struct Case {
        const char* Name;
        const char* Block;
        const char* Segment;
        std::size_t Params;
    };
    const Case cases[] = {
        {"a segment without parameters", R"({"SegmentName": "whales", "CustomParams": []})", "whales", 0},
        {"parameters",
         R"({"SegmentName": "s", "CustomParams": [{"Key": "k1", "Value": "v1"}, {"Key": "k2", "Value": "v2"}]})", "s",
         2},
        {"no block", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rows are independent: a fresh state keeps the two parameters of the second row from
        // showing up in the third.
        SetUpFresh();
        LoadAll({{"ad_setting", c.Block}});
        const auto& ads = *context->Get<Ad::AdSettingModel>();
        EXPECT_EQ(ads.SegmentName(), c.Segment);
        ASSERT_EQ(ads.CustomParams().size(), c.Params);
        // The second parameter is the one read, so both the value and the order of the list are
        // checked.
        if (c.Params == 2) {
            EXPECT_EQ(ads.CustomParams()[1].Value, "v2");
        }
    }
}

// One row of the table has no material. A search for coal, which no row has, must give null and
// not fall back to that row.
TEST_F(SecondHalfTest, AConsumableWithoutAMaterialIsNeverFoundByOne) {
    LoadAll();
    auto& definitions = context->RequireDefinitions();
    EXPECT_FALSE(definitions.Get<::Definitions::ConsumableDefinition>("consumable_none")->MaterialId().HasValue());
    const auto found = ::Definitions::ConsumableDefinitionExtension::GetConsumableDefinitionByMaterialId(
        definitions, MaterialId("fuel"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->IdRaw, "consumable_fuel") << "the first row of the material";
    EXPECT_EQ(::Definitions::ConsumableDefinitionExtension::GetConsumableDefinitionByMaterialId(definitions,
                                                                                                MaterialId("coal")),
              nullptr);
}

} // namespace
} // namespace Game::Model::Testing
