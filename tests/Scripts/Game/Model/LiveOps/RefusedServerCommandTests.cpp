// A server command that names a definition the client does not have is refused before it changes
// anything, and the commands after it run on the data as it was.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"

namespace Game::Model::Testing {
namespace {

using Quarrowe::Common::Backend::Json;

struct Answer {
    std::string Command;
    std::string Data;
    bool Refused = false;
};

struct RefusedCase {
    const char* Name;
    std::vector<Answer> Answers;
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.Name; }

class RefusedServerCommandTest : public LiveOpsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedServerCommandTest, LeavesEveryModelsDataAsItWas) {
    // Events not yet open and the 1930 era without its pass, so that each answer would change the
    // player's data if it were applied.
    LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
              {"event", R"({"Events": []})"},
              {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
              {"era_pass", R"({"EraPasses": []})"}});
    Listen<Event::EventModelEvents::EventChangedEvent>(
        [](const Event::EventModelEvents::EventChangedEvent&) -> std::string { return "event changed"; });
    Listen<EraPass::EraPassEvents::EraPassUnlockedEvent>(
        [](const EraPass::EraPassEvents::EraPassUnlockedEvent&) -> std::string { return "pass unlocked"; });

    for (const Answer& answer : GetParam().Answers) {
        SCOPED_TRACE(answer.Command + " " + answer.Data);
        const Json before = AllModelData();
        if (answer.Refused) {
            EXPECT_ANY_THROW(ServerCommand(answer.Command, Json::parse(answer.Data)));
        } else {
            EXPECT_NO_THROW(ServerCommand(answer.Command, Json::parse(answer.Data)));
        }
        EXPECT_EQ(AllModelData(), before);
    }
    EXPECT_EQ(journal, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RefusedServerCommandTest,
    ::testing::Values(
        RefusedCase{"EventStartOfAnUnknownRun",
                    {{"Event:Start",
                      R"({"Event":{"EventDefinitionId":"event_tutorial","EventRunDefinitionId":"nope"}})", true}}},
        RefusedCase{"EventStartWithoutARun",
                    {{"Event:Start", R"({"Event":{"EventDefinitionId":"event_tutorial"}})", true}}},
        RefusedCase{
            "EraPassUnlockWithAnUnknownRowThenProgress",
            {{"EraPass:Unlock", R"({"EraPass":{"DefinitionId":"pass_1930","Rows":[{"DefinitionId":"nope"}]}})", true},
             {"EraPass:IncreaseProgress", R"({"DefinitionId":"pass_1930","IncreasedBy":5})", false}}}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Game::Model::Testing
