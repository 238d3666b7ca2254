/*
 * Looks up game settings by module and key and reads their text as numbers, floats, dates, plain
 * text or JSON. A lookup that finds nothing gives one shared empty setting, so the typed reads can
 * be called without a null test and return their fallback. The later tests follow those values
 * into the gem cost and marker offset calculations that are built on them. One test opens its own
 * database without the settings table to follow the path of a failed query.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

namespace {

using namespace Definitions;

class GameSettingsTest : public ::testing::Test {
protected:
    GameSettingsTest() : _definitions("1", CORVALE_FIXTURE_DEFINITIONS) {}
    // Dispose is called while the member is still alive; its own destructor runs after this body.
    ~GameSettingsTest() override { _definitions.Dispose(); }

    // Goes through the same lookup the helper functions use, bound to this fixture's definitions.
    std::shared_ptr<const GameSettingDefinition> Setting(std::string_view module, std::string_view key) {
        return DefinitionExtensions::GetSetting(_definitions, module, key);
    }

    GameDefinitions _definitions;
};

TEST_F(GameSettingsTest, AMissingSettingReadsAsEmptyAndFallsBack) {
    const auto missing = Setting(GameSettingModule::Connection, "restart_after_lost_connection_warning");
    // This compares pointers, so a miss has to return the shared empty instance itself and not a
    // new setting with empty text.
    EXPECT_EQ(missing, GameSettingDefinition::Empty());
    EXPECT_EQ(missing->Get(60), 60);
    EXPECT_EQ(missing->Get(33.0F), 33.0F);
    EXPECT_EQ(missing->Get("advisor_1930"), "advisor_1930");
    // Naming the type picks the JSON read, a different path from the plain Get(33.0F) above. It
    // too returns the fallback on empty text.
    EXPECT_EQ(missing->Get<float>(0.5F), 0.5F);
    // The To functions take no fallback, so they answer with zero or the smallest date.
    EXPECT_EQ(missing->ToInt(), 0);
    EXPECT_EQ(missing->ToFloat(), 0.0F);
    EXPECT_EQ(missing->ToDateTime(), System::DateTime::MinValue);
}

TEST_F(GameSettingsTest, ModuleAndKeyMatchExactly) {
    EXPECT_EQ(Setting("train", "train_max_speed")->Value, "120");
    EXPECT_EQ(Setting("Train", "train_max_speed"), GameSettingDefinition::Empty());
    // The quotes belong to the key's text. Were they read as part of the query, the condition
    // after OR would hold for each row and some setting would be found.
    EXPECT_EQ(Setting("train", "train_max_speed' OR '1'='1"), GameSettingDefinition::Empty());
    EXPECT_EQ(DefinitionExtensions::GetTrainMaxSpeed(_definitions), 120);
}

TEST_F(GameSettingsTest, TypedReadsFallBackOnTextThatDoesNotParse) {
    const auto digitsThenLetter = Setting(GameSettingModule::Game, GameSettingKey::FpsTrackInterval);
    // The whole text has to be a number. The leading digits are not used on their own, so 7 comes
    // back.
    EXPECT_EQ(digitsThenLetter->Get(7), 7);
    EXPECT_EQ(digitsThenLetter->Get(30.0F), 30.0F);
    EXPECT_EQ(digitsThenLetter->ToInt(), 0);

    EXPECT_EQ(Setting(GameSettingModule::TrainRoute, GameSettingKey::MinSpeedUpPriceCoefficient)->Get(33.0F), 2.5F);
    // The stored 2.5 is not rounded or cut to an int; it does not parse as one, so the fallback 4
    // is returned.
    EXPECT_EQ(Setting(GameSettingModule::TrainRoute, GameSettingKey::MinSpeedUpPriceCoefficient)->Get(4), 4);
    EXPECT_EQ(Setting(GameSettingModule::Global, "restart_after_app_in_background_time")->ToDateTime(),
              System::DateTime(2024, 3, 1, 12, 30, 0, System::DateTimeKind::Utc));
}

TEST(GameSettingValues, FloatReadsTakeOnlyTheExactSymbols) {
    struct Case {
        const char* value;
        float expected;
    };
    // Spelling and case count: "infinity" and "+Infinity" fall back to 3 while "Infinity" is
    // accepted. A comma is refused, so "1,5" becomes neither 1.5 nor 15. Negative zero equals 0.0F
    // in this comparison, so its sign is not tested.
    const Case cases[] = {{"nan", 3.0F},
                          {"infinity", 3.0F},
                          {"+Infinity", 3.0F},
                          {"1,5", 3.0F},
                          {"-0", 0.0F},
                          {"Infinity", std::numeric_limits<float>::infinity()},
                          {"-Infinity", -std::numeric_limits<float>::infinity()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        GameSettingDefinition setting;
        setting.Value = c.value;
        EXPECT_EQ(setting.Get(3.0F), c.expected);
    }
    GameSettingDefinition symbol;
    symbol.Value = "NaN";
    // NaN is unequal to itself, so it cannot go through the table's EXPECT_EQ.
    EXPECT_TRUE(std::isnan(symbol.Get(3.0F)));
}

TEST_F(GameSettingsTest, TextReadsFallBackOnlyWhenEmpty) {
    // The stored value is a single space. It counts as text and is returned untrimmed.
    EXPECT_EQ(Setting(GameSettingModule::NuvoId, GameSettingKey::SupportNodeDelete)->Get(""), " ");
    EXPECT_EQ(Setting(GameSettingModule::RateBox, GameSettingKey::RateBoxNPC)->Get("advisor_1930"), "conductor");
}

TEST_F(GameSettingsTest, JsonReadsParseOrThrow) {
    EXPECT_EQ(Setting(GameSettingModule::Vehicles, GameSettingKey::CarsGoingToCityPercent)->Get<float>(0.5F), 0.25F);
    // The JSON fallback covers empty text alone. Text that is present but does not give the
    // requested type throws, unlike the plain reads, which fall back.
    EXPECT_THROW(Setting(GameSettingModule::Event, GameSettingKey::TutorialEventId)->Get<float>(0.5F), std::exception);
    EXPECT_THROW(
        Setting(GameSettingModule::Vehicles, GameSettingKey::CarsGoingToCityPercent)->Get<std::vector<int>>({}),
        System::FormatException);
}

TEST_F(GameSettingsTest, GemSpeedUpCostRoundsHalfToEvenAndKeepsTheMinimum) {
    struct Case {
        int seconds;
        int gems;
    };
    // The figures fit one gem per 30 seconds with a minimum of 5. 165 / 30 = 5.5 goes to 6 and 195
    // / 30 = 6.5 also goes to 6, the even neighbour. 30 seconds would cost 1 gem and is raised to
    // 5.
    for (const Case& c : {Case{150, 5}, Case{165, 6}, Case{30, 5}, Case{195, 6}, Case{600, 20}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DefinitionExtensions::GetGemSpeedUpCost(_definitions, c.seconds), c.gems);
    }
}

TEST_F(GameSettingsTest, MarkerOffsets) {
    auto expectVector = [](Engine::Vector3 actual, float x, float y, float z) {
        EXPECT_EQ(actual.x, x);
        EXPECT_EQ(actual.y, y);
        EXPECT_EQ(actual.z, z);
    };
    // The base vector is (-5, 0, 2) and z is the only part that changes. Here "3" adds 20 and
    // "rail" adds nothing.
    expectVector(GameSettingDefinitionExtension::GetMarkerOffset(_definitions, "3"), -5, 0, 22);
    expectVector(GameSettingDefinitionExtension::GetMarkerOffset(_definitions, "rail"), -5, 0, 2);
    expectVector(GameSettingDefinitionExtension::GetMainRailMarkerOffset(_definitions, "0"), -5, 0, 32);
    // The same "3" adds nothing on the main rail, while "0", "1" and "5" add 30, 10 and 50. The
    // two functions need separate cases because their steps differ.
    expectVector(GameSettingDefinitionExtension::GetMainRailMarkerOffset(_definitions, "3"), -5, 0, 2);
    expectVector(GameSettingDefinitionExtension::GetMainRailMarkerOffset(_definitions, "5"), -5, 0, 52);
    expectVector(GameSettingDefinitionExtension::GetMainRailMarkerOffset(_definitions, "1"), -5, 0, 12);
    EXPECT_EQ(GameSettingDefinitionExtension::GetParsedBaseVector(_definitions),
              (std::vector<std::string>{"-5", "0", "2"}));
}

TEST(GameSettings, AFailedQueryIsLoggedAndReadsAsEmpty) {
    // Declared first and so destroyed last: the folder outlives the definitions that use a file in
    // it.
    TestSupport::TemporaryFolder folder;
    const std::string path = (folder.Path() / "no_settings.sqlite").string();
    // The file must be a valid database with some other table, so that opening works and the
    // settings query is what fails. The temporary connection closes at the end of this statement,
    // before the definitions open the file.
    SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("CREATE TABLE material (id TEXT)");
    GameDefinitions definitions("1", path);
    TestSupport::LogCapture log;
    EXPECT_EQ(DefinitionExtensions::GetSetting(definitions, "game", "speed_up_free_limit"),
              GameSettingDefinition::Empty());
    // Counted before the marker and gem calls below, which read settings as well and could log
    // more.
    EXPECT_EQ(log.Conditions(Engine::LogType::Error).size(), 1U);
    EXPECT_TRUE(log.Contains("[SQLite] no such table: game_settings"));
    // With no settings the markers sit at the origin and the speed-up costs its minimum, 0.
    EXPECT_EQ(GameSettingDefinitionExtension::GetMarkerOffset(definitions, "4").z, 0.0F);
    EXPECT_EQ(DefinitionExtensions::GetGemSpeedUpCost(definitions, 120), 0);
    definitions.Dispose();
}

} // namespace
