/*
 * Exercises the commands that raise the player's level, pay a level's rewards and record the
 * demographic survey, using a real application and definition rows from an edited copy of the
 * fixture database. A test loads a player block and a stock map, processes a command, then checks
 * the player, the stock, the recorded requests and the events. The level-up event is delivered on
 * the application's next tick, so tests call TickUpdate before judging it. The database must be
 * edited before Load opens it, and tests that loop over cases call Restart to begin each with a
 * new application.
 */
#include "Scripts/Game/Model/Player/PlayerLevelCommands.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "../SmallModelsFixture.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/WarehouseViewDefaults.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Model::Player {
namespace {

using Identifiers::MaterialId;
using Quarrowe::Common::Backend::InitialDataResponse;
using Quarrowe::Common::Backend::Json;
using Quarrowe::Common::Utils::TypeList;

// Fixed, so that the time stored with the survey answer can be compared for equality.
const System::DateTime Now(2026, 4, 2, 9, 0, 0, System::DateTimeKind::Utc);

// Empty on purpose: the model base takes a data type, but the stock is filled in by Load and not
// from a block.
struct StockSessionData {};
inline void from_json(const Json&, StockSessionData&) {}

// A warehouse with real stock, as far as the player's commands use it: the real one belongs to
// the production economy.
class StockWarehouse final : public ModelBase<StockSessionData>,
                             public Testing::WarehouseViewDefaults,
                             public Rewards::IWarehouseRewardTarget {
public:
    QUARROWE_TYPE_NAME(StockWarehouse, "Tests.StockWarehouse");
    static constexpr ModelAttribute Model{"test_stock"};
    using RegistryBases = TypeList<Warehouse::IWarehouseModel, Rewards::IWarehouseRewardTarget>;

    // Amounts by material id; an absent id counts as zero. It is public so that Load can seed it
    // and tests can compare the whole map, which also catches payments nobody expected.
    std::map<std::string, std::int32_t> stock;

    bool CanAdd(const ValueObjects::Material&, bool) const override { return true; }
    bool HasEnough(const ValueObjects::Material& material) const override {
        // An amount of zero is met even without an entry, and an exact match is enough: 120 in
        // stock covers a cost of 120, 119 does not.
        return material.Amount == 0 || GetAmount(material.DefinitionId) >= material.Amount;
    }
    // Refuses any list, even an empty one, so a command that asked this way would not go through.
    bool HasEnough(const std::vector<ValueObjects::Item>&) const override { return false; }
    std::int32_t GetAmount(const MaterialId& id) const override {
        const auto found = stock.find(id.Id());
        return found == stock.end() ? 0 : found->second;
    }
    std::int32_t ApplyMoneyReduction(std::int32_t amount, bool& isReduced, bool& isMaxReduction) const override {
        // Both flags are written so that the caller does not read stale values; the amount passes
        // through unreduced.
        isReduced = isMaxReduction = false;
        return amount;
    }
    void Add(const MaterialId& id, std::int32_t amount) override {
        // Adding zero must not create an entry, because the comparisons of the whole map would see
        // it.
        if (amount != 0) stock[id.Id()] += amount;
    }
    // Takes the amount without checking, so a removal that stock does not cover shows up as a
    // negative number: taking 3 of an absent id leaves -3.
    void Remove(const MaterialId& id, std::int32_t amount) override { stock[id.Id()] -= amount; }
    // Hands back the definition it was given, in line with the two methods below that report no
    // scaling. Paid amounts therefore equal those in the reward rows.
    std::shared_ptr<const ::Definitions::MaterialDefinition> GetScaledMaterialDefinition(
        const std::shared_ptr<const ::Definitions::MaterialDefinition>& material,
        const Identifiers::EraId&) const override {
        return material;
    }
    std::optional<Rewards::MaterialScaleCoefficient> GetMaterialScaleDefinition(
        const MaterialId&, const Identifiers::EraId&) const override {
        return std::nullopt;
    }
    bool HasMaterialScaleDefinition(const MaterialId&) const override { return false; }
};

// Static because Load passes the registry's address on to LoadData. It holds just the player and
// the stock warehouse, so no other model takes part in these tests.
const ModelRegistry& Models() {
    static const ModelRegistry registry = ModelRegistry::Of<PlayerModel, StockWarehouse>();
    return registry;
}

using Testing::RecordingNetwork;

// Level 3 of these rows pays money and an unlock key; levels 999 to 1001 exist so that the maximum
// level is refused for being the maximum, not for a missing row (a player's level needs the row
// above it to be built at all).
constexpr const char* LevelRows =
    "UPDATE player_level SET reward = '{\"Items\":["
    "{\"Id\":\"material\",\"Value\":\"money\",\"Amount\":1000,\"IsDoubleable\":false,\"Weight\":0},"
    "{\"Id\":\"unlock_key\",\"Value\":\"key_region_2\",\"Amount\":1,\"IsDoubleable\":false,\"Weight\":0},"
    "{\"Id\":\"material\",\"Value\":\"gem\",\"Amount\":3,\"IsDoubleable\":false,\"Weight\":0}]}' WHERE level = 3;"
    "INSERT INTO player_level (level, min_level_point, reward, era_id) VALUES (999, 10, '', 'era_1'), (1000, 10, '', "
    "'era_1'), (1001, 10, '', 'era_1');";

// Owns one application at a time. The context, player and warehouse pointers are borrowed from it:
// after a Restart, player and warehouse are stale until the next Load sets them again.
class PlayerLevelCommandsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NewApplication();
    }
    // Reverses SetUp, so the application is disposed of while the engine fixture still stands.
    void TearDown() override {
        EndApplication();
        EngineTest::TearDown();
    }

    // Also clears what the checks read. The fixture outlives a Restart, and a request, event or
    // log line left over from one case would otherwise count in the next.
    void NewApplication() {
        TestSupport::SetDevelopmentBuild(true);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        context->SetServerTimeSource([] { return Now; });
        context->CommandProcessor().InjectNetworkProcessor(&network);
        network.sent.clear();
        leveledUp.clear();
        surveys = 0;
        log.Clear();
    }
    void EndApplication() {
        // Restart may run before any Load, when nothing has been registered yet. The null check
        // covers a context that has no aggregator.
        if (context->EventAggregator() != nullptr) {
            context->EventAggregator()->Unregister<PlayerEvents::PlayerLeveledUpEvent>(
                Quarrowe::Common::MakeHandler<&PlayerLevelCommandsTest::OnLeveledUp>(this));
            context->EventAggregator()->Unregister<PlayerEvents::PlayerDemographicSurveyCompleteEvent>(
                Quarrowe::Common::MakeHandler<&PlayerLevelCommandsTest::OnSurvey>(this));
        }
        app->Dispose();
        app.reset();
    }
    void Restart() {
        EndApplication();
        NewApplication();
    }

    // The fixture database with these statements run on a copy of it.
    std::string FixtureWith(const std::string& sql) {
        // An earlier copy is overwritten, since the survey test calls this once per case; by then
        // its Restart has disposed of the application that loaded the previous copy.
        const std::filesystem::path copy = DataFolder() / "definitions.sqlite";
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        // The connection is a temporary and closes at the end of this statement, so the edits are
        // complete before the context opens the file.
        SQLite::Database(copy.string(), SQLite::OPEN_READWRITE).exec(sql);
        return copy.string();
    }

    // The order matters: definitions come first, because building the player looks up its level
    // rows. The stock can be set once LoadData has created the warehouse, and the handlers are
    // registered last, so events from loading itself are not recorded.
    void Load(const std::string& playerBlock, const std::map<std::string, std::int32_t>& stock,
              const std::string& database = CORVALE_FIXTURE_DEFINITIONS) {
        context->LoadDefinitions("1", database);
        InitialData data(Models());
        data.ParseData(Json::parse(R"({"Success": true, "Data": [{"Type": "player", "Data": )" + playerBlock + "}]}")
                           .get<InitialDataResponse>());
        const std::vector<const ModelRegistry*> assemblies{&Models()};
        ASSERT_TRUE(context->LoadData(&data, &assemblies));
        player = context->Get<PlayerModel>();
        warehouse = context->Get<StockWarehouse>();
        warehouse->stock = stock;
        context->EventAggregator()->Register<PlayerEvents::PlayerLeveledUpEvent>(
            Quarrowe::Common::MakeHandler<&PlayerLevelCommandsTest::OnLeveledUp>(this));
        context->EventAggregator()->Register<PlayerEvents::PlayerDemographicSurveyCompleteEvent>(
            Quarrowe::Common::MakeHandler<&PlayerLevelCommandsTest::OnSurvey>(this));
    }
    // Keeps the whole event, because a test looks at its level and its reward list.
    void OnLeveledUp(const PlayerEvents::PlayerLeveledUpEvent& evt) { leveledUp.push_back(evt); }
    void OnSurvey(const PlayerEvents::PlayerDemographicSurveyCompleteEvent&) { ++surveys; }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    RecordingNetwork network;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    GameModelContext* context = nullptr;
    PlayerModel* player = nullptr;
    StockWarehouse* warehouse = nullptr;
    std::vector<PlayerEvents::PlayerLeveledUpEvent> leveledUp;
    int surveys = 0;
};

TEST_F(PlayerLevelCommandsTest, LevelUpPaysTheCostAndTheNewLevelsMaterials) {
    // Going from level 2 to 3 costs 120 points, so 130 leaves 10. The reward adds 1000 to the 5
    // money already there, giving 1005, and 3 gems to none.
    Load(R"({"Id": "p1", "Level": 2})", {{"level_point", 130}, {"money", 5}}, FixtureWith(LevelRows));
    context->CommandProcessor().Process(PlayerLevelUpInput{});

    EXPECT_EQ(player->GetLevel(), 3);
    ASSERT_NE(player->CurrentLevelDefinition(), nullptr);
    EXPECT_EQ(player->CurrentLevelDefinition()->Level, 3);
    // LevelRows adds rows 999 to 1001 but no row 4, so nothing follows level 3.
    EXPECT_EQ(player->NextLevelDefinition(), nullptr);
    // The key reward is not the level-up's to pay.
    EXPECT_EQ(warehouse->stock,
              (std::map<std::string, std::int32_t>{{"gem", 3}, {"level_point", 10}, {"money", 1005}}));
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].Name, "Player:LevelUp");
    // The request carries an empty object: neither the new level nor the rewards are sent along.
    EXPECT_EQ(network.sent[0].Parameters, Json::object());

    EXPECT_TRUE(leveledUp.empty()); // queued for the next tick
    app->TickUpdate();
    ASSERT_EQ(leveledUp.size(), 1u);
    EXPECT_EQ(leveledUp[0].Level, 3);
    ASSERT_NE(leveledUp[0].Rewards, nullptr);
    // The event lists the whole reward, the unlock key included, although just the two materials
    // were paid.
    EXPECT_EQ(leveledUp[0].Rewards->Items()->size(), 3u);
    EXPECT_EQ((*leveledUp[0].Rewards->Items())[1].Value, "key_region_2");
}

TEST_F(PlayerLevelCommandsTest, LevelUpWithoutTheMeansYieldsNoResultAndIsNotSent) {
    struct Case {
        const char* Name;
        const char* Block;
        std::int32_t Points;
    };
    // The first case has 119 points against a cost of 120. The others hold 500 against rows that
    // ask for 10, so points cannot be the reason for the refusal.
    const Case cases[] = {
        {"one point short", R"({"Level": 2})", 119},
        {"at the maximum level", R"({"Level": 999})", 500},
        {"past the maximum level", R"({"Level": 1000})", 500},
    };
    const std::string database = FixtureWith(LevelRows);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The level comes from the loaded block, so each case needs a new application; the edited
        // database is shared by all of them.
        Restart();
        Load(c.Block, {{"level_point", c.Points}}, database);
        const std::int32_t level = player->GetLevel();
        context->CommandProcessor().Process(PlayerLevelUpInput{});
        // Without this tick a queued level-up event would go unnoticed, and the empty list below
        // would prove nothing.
        app->TickUpdate();
        EXPECT_EQ(player->GetLevel(), level);
        EXPECT_EQ(warehouse->stock, (std::map<std::string, std::int32_t>{{"level_point", c.Points}}));
        EXPECT_TRUE(network.sent.empty());
        EXPECT_TRUE(leveledUp.empty());
        // Process does not throw on a refusal; the log line is how it becomes visible.
        EXPECT_TRUE(log.Contains("Execute command failed! PlayerLevelUpCommand"));
    }
}

TEST_F(PlayerLevelCommandsTest, AddRewardsPaysOnlyTheLevelsMaterialsAndStaysLocal) {
    Load(R"({"Level": 1})", {}, FixtureWith(LevelRows));
    // The input names the level whose reward is paid, here 3, and not the player's own, which
    // stays at 1. The key in that reward is skipped again.
    context->CommandProcessor().Process(PlayerLevelUpAddRewardsInput{3});
    EXPECT_EQ(warehouse->stock, (std::map<std::string, std::int32_t>{{"gem", 3}, {"money", 1000}}));
    EXPECT_EQ(player->GetLevel(), 1);
    EXPECT_TRUE(network.sent.empty());

    // A level with an empty reward pays nothing; one without a row fails before paying.
    context->CommandProcessor().Process(PlayerLevelUpAddRewardsInput{1});
    EXPECT_THROW(context->CommandProcessor().Process(PlayerLevelUpAddRewardsInput{42}),
                 ::Definitions::DefinitionNotFoundException);
    EXPECT_EQ(warehouse->stock, (std::map<std::string, std::int32_t>{{"gem", 3}, {"money", 1000}}));
}

TEST_F(PlayerLevelCommandsTest, TheDemographicSurveyPaysTheSettingsGems) {
    struct Case {
        const char* Name;
        const char* Sql;
        std::int32_t Gems;
    };
    // Gems is what should be added to the 2 already in stock: 2 + 15 = 17 with the setting, and
    // still 2 when it is absent or empty.
    const Case cases[] = {
        {"with the setting", "", 15},
        {"without the setting",
         "DELETE FROM game_settings WHERE module = 'player' AND name = 'demographic_survey_gem_reward_amount';", 0},
        {"with an empty setting",
         "UPDATE game_settings SET value = '' WHERE module = 'player' AND name = "
         "'demographic_survey_gem_reward_amount';",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        Load(R"({"Level": 1, "DemographicSurveyAnsweredAt": null})", {{"gem", 2}}, FixtureWith(c.Sql));
        ASSERT_FALSE(player->DemographicSurveyAnsweredAt().has_value());
        context->CommandProcessor().Process(PlayerAnswerDemographicSurveyInput{DemoSurveyAnswers{"25-34", "female"}});
        // The answer is recorded, announced and sent in each case, whether or not there are gems
        // to pay.
        EXPECT_EQ(player->DemographicSurveyAnsweredAt(), std::optional<System::DateTime>(Now));
        EXPECT_EQ(warehouse->GetAmount(MaterialId("gem")), 2 + c.Gems);
        // This event has arrived without a tick, unlike the level-up event.
        EXPECT_EQ(surveys, 1);
        ASSERT_EQ(network.sent.size(), 1u);
        EXPECT_EQ(network.sent[0].Name, "Player:AnswerDemographicSurvey");
        // The request holds just the answers; the gem amount is not part of it.
        EXPECT_EQ(network.sent[0].Parameters, (Json{{"Answers", {{"Age", "25-34"}, {"Gender", "female"}}}}));
    }
}

} // namespace
} // namespace Game::Model::Player
