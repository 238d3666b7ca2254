/*
 * Loads era goals from backend-style JSON, then collects levels or plays server progress updates
 * and checks what the model reports. The fixture turns each event it listens for into a line of
 * text, so a test can compare the whole order of events with one list. Collecting runs through the
 * command processor, which also leaves the outgoing messages to inspect, while progress arrives as
 * a server command. LoadGoals has to run first in each test, since it sets the model pointer and
 * registers the listeners.
 */
#include "Scripts/Game/Model/EraGoal/EraGoalModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Game/Model/EraGoal/EraGoalCommands.h"
#include "Scripts/Game/Model/EraGoal/EraGoalEvents.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "System/Exception.h"

namespace Game::Model::EraGoal {
namespace {

using namespace Identifiers;
using Era::EraGoalEvents;
using Quarrowe::Common::Backend::Json;

// An empty level id becomes "", so an event without a level reads "changed goal_fleet " with its
// trailing space.
std::string Text(const EraGoalLevelId& id) { return id ? id.Id() : ""; }

// goal_city: level 1 at 10 (10 gems), level 2 at 50 (20 gems), level 3 at 100, the last.
class EraGoalModelTest : public Testing::LiveOpsTest {
protected:
    // Goal records as the backend sends them.
    void LoadGoals(const std::string& goals) {
        // The text is spliced between the array brackets, so "" loads an empty goal list and
        // several records would have to bring their own commas.
        LoadWith({{"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"era_goal", R"({"EraGoals": [)" + goals + "]}"}});
        model = context->Get<EraGoalModel>();
        Listen<EraGoalEvents::EraGoalChangedEvent>([](const EraGoalEvents::EraGoalChangedEvent& e) -> std::string {
            return "changed " + e.EraGoalId.Id() + " " + Text(e.EraGoalLevelId);
        });
        Listen<EraGoalEvents::EraGoalProgressUpdatedEvent>(
            [](const EraGoalEvents::EraGoalProgressUpdatedEvent& e) -> std::string {
                return "progress " + e.EraGoalId.Id() + " " + Text(e.EraGoalLevelId);
            });
    }
    // With no collected level the key is left out of the record altogether instead of being sent
    // as an empty text.
    static std::string Goal(const std::string& id, std::int32_t progress, const std::string& collected = "") {
        return R"({"DefinitionId": ")" + id + R"(", "Progress": )" + std::to_string(progress) +
               (collected.empty() ? "" : R"(, "LastCollectedLevelDefinitionId": ")" + collected + R"(")") + "}";
    }
    // An exception from the command passes straight through to the caller, which the failure test
    // relies on.
    void Collect(const char* level) {
        context->CommandProcessor().Process(EraGoalCollectLevelInput{EraGoalLevelId(level)});
    }
    std::string Current(const char* goal) { return Text(model->GetCurrentEraGoalLevel(EraGoalId(goal))); }

    EraGoalModel* model = nullptr;
};

// Progress 60 passes the thresholds 10 and 50 but not 100. Both collections therefore succeed in
// turn, and level 3 then becomes current without being ready.
TEST_F(EraGoalModelTest, LevelsAreCollectedOneAtATimeWhileTheProgressReachesThem) {
    LoadGoals(Goal("goal_city", 60));
    const EraGoalId city("goal_city");
    const std::int32_t gems = Stock().GetAmount(MaterialId("gem"));
    struct Step {
        const char* Current;
        bool Ready;
    };
    const Step before{"goal_city_1", true};
    EXPECT_EQ(Current("goal_city"), before.Current);
    EXPECT_EQ(model->IsEraGoalReadyToClaim(city), before.Ready);

    const struct {
        const char* Level;
        Step After;
    } collections[] = {{"goal_city_1", {"goal_city_2", true}}, {"goal_city_2", {"goal_city_3", false}}};
    // The rounds build on each other: collecting goal_city_2 needs goal_city_1 collected in the
    // round before, so the order of the rows matters.
    for (const auto& c : collections) {
        SCOPED_TRACE(c.Level);
        Collect(c.Level);
        EXPECT_EQ(Current("goal_city"), c.After.Current);
        EXPECT_EQ(model->IsEraGoalReadyToClaim(city), c.After.Ready);
        EXPECT_EQ(model->GetEraGoal(city)->Progress, 60) << "collecting never resets the progress";
    }
    // Level 1 gives 10 gems and level 2 gives 20, so both together add 30.
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), gems + 30);
    // The event names the level just collected, not the one that becomes current after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"changed goal_city goal_city_1", "changed goal_city goal_city_2"}));
    EXPECT_EQ(network.Lines(),
              (std::vector<std::string>{R"(EraGoal:CollectLevel {"EraGoalLevelDefinitionId":"goal_city_1"})",
                                        R"(EraGoal:CollectLevel {"EraGoalLevelDefinitionId":"goal_city_2"})"}));
    EXPECT_TRUE(network.sent[0].SendImmediately);
}

// Even 500, far above the last threshold of 100, opens nothing once goal_city_3 is collected,
// because there is no current level left to compare it with.
TEST_F(EraGoalModelTest, AfterTheLastLevelAGoalIsNeverReadyAgain) {
    LoadGoals(Goal("goal_city", 500, "goal_city_3"));
    EXPECT_EQ(Current("goal_city"), "");
    EXPECT_FALSE(model->IsEraGoalReadyToClaim(EraGoalId("goal_city")));
    EXPECT_FALSE(model->IsAnyEraGoalReadyToClaim());
}

// The cases 9 and 10 pin the threshold of level 1 as inclusive: 9 is not ready, 10 is.
TEST_F(EraGoalModelTest, GoalsAreReadyByCategoryOnlyWhenReported) {
    struct Case {
        std::string Goals;
        bool Any, City, Fleet;
    };
    // goal_fleet has no level 1: it has no current level and is never ready.
    for (const Case& c :
         {Case{"", false, false, false}, Case{Goal("goal_city", 9), false, false, false},
          Case{Goal("goal_city", 10), true, true, false}, Case{Goal("goal_fleet", 99), false, false, false}}) {
        SCOPED_TRACE(c.Goals);
        // gtest prepares the fixture once per test, so each case rebuilds it by hand. The last
        // SetUp is matched by gtest's own TearDown.
        TearDown();
        SetUp();
        LoadGoals(c.Goals);
        EXPECT_EQ(model->IsAnyEraGoalReadyToClaim(), c.Any);
        EXPECT_EQ(model->IsEraGoalReadyToClaim(EraGoalCategoryId::ID_CITY), c.City);
        EXPECT_EQ(model->IsEraGoalReadyToClaim(EraGoalCategoryId::ID_FLEET), c.Fleet);
    }
    // The model still holds the last case, where goal_fleet alone was reported. A goal without a
    // record answers false here and does not throw.
    EXPECT_FALSE(model->IsEraGoalReadyToClaim(EraGoalId("goal_city"))) << "not reported";
}

TEST_F(EraGoalModelTest, AProgressUpdateReportsTheLastCollectedLevelElseTheFirst) {
    LoadGoals(Goal("goal_city", 60, "goal_city_2"));
    // Moving the clock after loading tells a record stamped on arrival of the update from one
    // stamped at load time.
    now = now + System::TimeSpan::FromMinutes(1);
    const System::DateTime measured(2026, 3, 10, 9, 0, 0, System::DateTimeKind::Utc);

    ServerCommand("EraGoal:UpdateProgress",
                  Json{{"DefinitionId", "goal_city"}, {"Progress", 120}, {"LastUpdatedAt", Iso(measured)}});
    ServerCommand("EraGoal:UpdateProgress",
                  Json{{"DefinitionId", "goal_fleet"}, {"Progress", 3}, {"LastUpdatedAt", Iso(measured)}});
    ServerCommand("EraGoal:UpdateProgress",
                  Json{{"DefinitionId", "goal_new"}, {"Progress", 1}, {"LastUpdatedAt", Iso(measured)}});

    // Each update raises two events with the same level, "changed" before "progress". goal_city
    // names level 2, its last collected one, while the other two goals have no level to name.
    EXPECT_EQ(journal, (std::vector<std::string>{"changed goal_city goal_city_2", "progress goal_city goal_city_2",
                                                 "changed goal_fleet ", "progress goal_fleet ", "changed goal_new ",
                                                 "progress goal_new "}));
    const EraGoalData* city = model->GetEraGoal(EraGoalId("goal_city"));
    EXPECT_EQ(city->Progress, 120);
    // An existing record takes the time sent with the update, unlike the new goal_fleet record
    // below, which ignores it.
    EXPECT_EQ(city->LastUpdatedAt, measured);
    const EraGoalData* fleet = model->GetEraGoal(EraGoalId("goal_fleet"));
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->Progress, 3);
    EXPECT_FALSE(fleet->LastCollectedLevelDefinitionId);
    EXPECT_EQ(fleet->CreatedAt, now) << "a new record takes the server time";
    EXPECT_EQ(fleet->LastUpdatedAt, now);
    // Level 2 is collected, so level 3 is current, and the new progress of 120 reaches its
    // threshold of 100.
    EXPECT_TRUE(model->IsEraGoalReadyToClaim(EraGoalId("goal_city")));
}

TEST_F(EraGoalModelTest, ANewGoalsUpdateCarriesItsFirstLevel) {
    // With no goals loaded, the update itself has to create the record. Nothing is collected yet,
    // so the events name level 1, and progress 10 meets its threshold exactly.
    LoadGoals("");
    ServerCommand("EraGoal:UpdateProgress",
                  Json{{"DefinitionId", "goal_city"}, {"Progress", 10}, {"LastUpdatedAt", Iso(now)}});
    EXPECT_EQ(journal, (std::vector<std::string>{"changed goal_city goal_city_1", "progress goal_city goal_city_1"}));
    EXPECT_TRUE(model->IsEraGoalReadyToClaim(EraGoalId("goal_city")));
}

TEST_F(EraGoalModelTest, ALevelOfAnUnknownRowOrOfAGoalNotReportedChangesNothing) {
    LoadGoals(Goal("goal_city", 60));
    const std::int32_t gems = Stock().GetAmount(MaterialId("gem"));
    // The two failures differ: goal_city_9 has no definition row, while goal_fleet_2 belongs to a
    // goal the backend has not reported.
    EXPECT_THROW(Collect("goal_city_9"), ::Definitions::DefinitionNotFoundException);
    EXPECT_THROW(Collect("goal_fleet_2"), System::InvalidOperationException);
    // Both commands fail before any effect, so neither gems, events nor messages may show a trace
    // of them.
    EXPECT_EQ(Stock().GetAmount(MaterialId("gem")), gems);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(network.sent.empty());
}

} // namespace
} // namespace Game::Model::EraGoal
