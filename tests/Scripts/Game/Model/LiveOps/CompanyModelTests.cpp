/*
 * Tests the company's value and level: points gained from rewards, lookups in the level table, the
 * level-up offer and its command, and the competitors shown beside the player. Each test starts
 * with LoadCompany, which loads an era and a company block, fetches the model and listens for its
 * two events. Value and level are kept apart: rewards change the values and raise "points", while
 * the command changes the level and raises "level". The lookups are called directly on
 * CompanyLevelExtension with the definitions of the loaded context.
 */
#include "Scripts/Game/Model/Company/CompanyModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Company/CompanyEvents.h"
#include "Scripts/Game/Model/Company/CompanyLevelUpCommand.h"
#include "Scripts/Game/Model/Company/Definitions/CompanyDefinitions.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Model::Company {
namespace {

using namespace Identifiers;
using ::Definitions::CompanyLevelDefinition;
using ::Definitions::CompanyLevelExtension;
using ::Definitions::CompanyValueCompetitorColorDefinition;

// Levels 1, 2 and 3 at 0, 1000 and 5000; competitor rows from the years of order 1, 3 and 4.
class CompanyModelTest : public Testing::LiveOpsTest {
protected:
    void LoadCompany(std::int32_t level, std::int32_t era, std::int32_t bonus) {
        // The total is written as era plus bonus, so the block starts out consistent; the reward
        // test then checks that the model keeps that sum.
        LoadWith({{"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"company", R"({"Level": )" + std::to_string(level) +
                                  R"(, "NamePoolDefinitionId": "pool_a", "EraCompanyValue": )" + std::to_string(era) +
                                  R"(, "BonusCompanyValue": )" + std::to_string(bonus) + R"(, "TotalCompanyValue": )" +
                                  std::to_string(era + bonus) + R"(, "CreatedAt": "2026-01-01T00:00:00Z"})"}});
        model = context->Get<CompanyModel>();
        // The listeners are added after the load, so an event raised while loading does not end up
        // in the journal.
        Listen<CompanyEvents::CompanyPointsChangedEvent>(
            [](const CompanyEvents::CompanyPointsChangedEvent&) -> std::string { return "points"; });
        Listen<CompanyEvents::CompanyChangedEvent>(
            [](const CompanyEvents::CompanyChangedEvent&) -> std::string { return "level"; });
    }
    ::Definitions::GameDefinitions& Definitions() { return context->RequireDefinitions(); }

    CompanyModel* model = nullptr;
};

TEST_F(CompanyModelTest, ValuePointsRewardsAddToTheirOwnShareAndTheTotal) {
    LoadCompany(1, 0, 0);
    // The rows build on one another in a single company, so their order matters: the expected
    // values are running totals. Era goes to 100, bonus to 50 and then to 50 + 2 * 25 = 100, which
    // leaves a total of 200.
    const struct {
        const char* Material;
        std::int32_t Amount;
        RewardOptions Options;
        std::int32_t Era, Bonus;
    } rewards[] = {
        {"era_company_value_point", 100, RewardOptions::None, 100, 0},
        {"bonus_company_value_point", 50, RewardOptions::None, 100, 50},
        // The amount that reached the warehouse counts: a doubled doubleable item twice.
        {"bonus_company_value_point", 25, RewardOptions::DoubleReward, 100, 100},
    };
    for (const auto& r : rewards) {
        SCOPED_TRACE(std::string(r.Material) + " " + std::to_string(r.Amount));
        GameModelExtensions::AddReward(*context, ValueObjects::Item(MaterialId(r.Material), r.Amount, true), r.Options);
        EXPECT_EQ(model->GetData().EraCompanyValue, r.Era);
        EXPECT_EQ(model->GetData().BonusCompanyValue, r.Bonus);
        EXPECT_EQ(model->GetData().TotalCompanyValue, r.Era + r.Bonus);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"points", "points", "points"}));
    EXPECT_EQ(model->GetData().Level, 1) << "points alone never raise the level";
}

TEST_F(CompanyModelTest, LevelLookupsByCompanyValue) {
    LoadCompany(1, 0, 0);
    EXPECT_EQ(CompanyLevelExtension::GetCompanyLevelCount(Definitions()), 3);
    // A level's minimum belongs to that level: 999 is still level 1 and 1000 is level 2. Below 0
    // there is no current level but level 1 is next, and from 5000 on there is no next level.
    const struct {
        std::int32_t Value;
        std::int32_t Current; // 0: none
        std::int32_t Next;    // 0: none
    } cases[] = {{-1, 0, 1}, {0, 1, 2}, {999, 1, 2}, {1000, 2, 3}, {4999, 2, 3}, {5000, 3, 0}, {90000, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        const auto current = CompanyLevelExtension::GetCompanyLevelDefinitionByCompanyValue(Definitions(), c.Value);
        const auto next = CompanyLevelExtension::GetNextCompanyLevelDefinition(Definitions(), c.Value);
        // A null definition is turned into 0, a number no level here has, so one comparison covers
        // both found and not found.
        EXPECT_EQ(current ? current->Level : 0, c.Current);
        EXPECT_EQ(next ? next->Level : 0, c.Next);
    }
    const auto second = Definitions().Get<CompanyLevelDefinition>(2);
    EXPECT_EQ(second->PreviewSpriteId(), "icon_company_2");
    // Items may be null, so this has to stop the test before the list is dereferenced.
    ASSERT_NE(second->Reward().Items(), nullptr);
    ASSERT_EQ(second->Reward().Items()->size(), 1u);
    EXPECT_EQ(second->Reward().Items()->at(0).Amount, 10);
}

TEST_F(CompanyModelTest, TheLevelUpIsOfferedOnceTheValueReachesTheNextLevel) {
    // Expected holds the points gained within the level, the points the level needs, whether a
    // level up is offered and whether this is the top level. For level 2 with 1500 points that is
    // 1500 - 1000 = 500 of 5000 - 1000 = 4000. The stored level decides, not the value: level 2
    // with 6000 points shows 5000 of 4000. At the top there is no next minimum, so the need is set
    // equal to the gain.
    const struct {
        std::int32_t Level, Era, Bonus;
        CompanyLevelProgress Expected;
    } cases[] = {
        {1, 600, 300, {900, 1000, false, false}},   // refused: 100 short of level 2
        {1, 600, 400, {1000, 1000, true, false}},   // exactly at level 2's minimum
        {2, 1000, 500, {500, 4000, false, false}},  // progress counts from the current level's minimum
        {2, 4000, 2000, {5000, 4000, true, false}}, // past the next minimum
        {3, 6000, 0, {1000, 1000, false, true}},    // the top level: a full bar, nothing offered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Level) + " " + std::to_string(c.Era + c.Bonus));
        LoadCompany(c.Level, c.Era, c.Bonus);
        EXPECT_EQ(model->GetLevelProgress(), c.Expected);
    }
}

TEST_F(CompanyModelTest, LevelUpRaisesTheLevelByOneEachTimeAndIsQueued) {
    LoadCompany(1, 0, 0);
    context->CommandProcessor().Process(CompanyLevelUpInput{});
    context->CommandProcessor().Process(CompanyLevelUpInput{});
    EXPECT_EQ(model->GetData().Level, 3) << "the command does not look at the value";
    EXPECT_EQ(model->GetData().TotalCompanyValue, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"level", "level"}));
    // The commands carry no level, so the number of lines sent is what tells how many levels were
    // gained.
    EXPECT_EQ(network.Lines(), (std::vector<std::string>{"Company:LevelUp {}", "Company:LevelUp {}"}));
    EXPECT_FALSE(network.sent[0].SendImmediately);
}

TEST_F(CompanyModelTest, CompetitorsComeFromTheRowOfThePlayersEraYear) {
    LoadCompany(1, 0, 0);
    // A year without a row of its own may be given a later one, as 1940 gets 1950, or an earlier
    // one, as 1955 gets 1950. Past the last row, 1970 gets none.
    const struct {
        const char* PlayerYear;
        const char* Row; // "": none
    } cases[] = {{"1930", "1930"},  {"1940", "1950"}, {"1950", "1950"},
                 {"1955", "1950"}, {"1960", "1960"}, {"1970", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.PlayerYear);
        const auto row = CompanyLevelExtension::GetCompanyCompetitionDefinition(Definitions(), EraYearId(c.PlayerYear));
        EXPECT_EQ(row ? row->MinEraYearRaw : "", c.Row);
    }

    // 1940 is served by the 1950 row; its twelve competitors come sorted by value, from 1000 up to
    // 12000.
    const std::vector<CompanyCompetitor> listed = model->GetCompetitors(EraYearId("1940"));
    ASSERT_EQ(listed.size(), 12u);
    EXPECT_EQ(listed.front(), (CompanyCompetitor{"Lowland", 1000})) << "from percentile 0 up";
    EXPECT_EQ(listed[1], (CompanyCompetitor{"Keystone", 2000}));
    EXPECT_EQ(listed.back(), (CompanyCompetitor{"Apex Rail", 12000}));
    EXPECT_TRUE(model->GetCompetitors(EraYearId("1970")).empty());
    // A known year without a row gives an empty result, but a year id missing from the definitions
    // throws. Callers have to tell the two cases apart.
    EXPECT_THROW(CompanyLevelExtension::GetCompanyCompetitionDefinition(Definitions(), EraYearId("1990_1")),
                 ::Definitions::DefinitionNotFoundException);
}

TEST_F(CompanyModelTest, CompetitorColoursFallBackToWhite) {
    LoadCompany(1, 0, 0);
    // The half-transparent alpha is 128 of 255, about 0.502 and not 0.5, since a channel is stored
    // in eight bits. Text that is no colour gives white instead of an exception.
    const struct {
        const char* Id;
        Engine::Color Expected;
    } cases[] = {{"red", Engine::Color(1, 0, 0, 1)},
                 {"half_blue", Engine::Color(0, 0, 1, 128.0f / 255.0f)},
                 {"broken", Engine::Color::white}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        const Engine::Color color = Definitions().Get<CompanyValueCompetitorColorDefinition>(c.Id)->Color();
        EXPECT_FLOAT_EQ(color.r, c.Expected.r);
        EXPECT_FLOAT_EQ(color.g, c.Expected.g);
        EXPECT_FLOAT_EQ(color.b, c.Expected.b);
        EXPECT_FLOAT_EQ(color.a, c.Expected.a);
    }
}

} // namespace
} // namespace Game::Model::Company
