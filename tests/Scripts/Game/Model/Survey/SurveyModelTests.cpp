#include "Scripts/Game/Model/Survey/SurveyModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../SmallModelsFixture.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Survey/SurveyCommands.h"
#include "Scripts/Game/Model/Survey/SurveyEvents.h"

namespace Game::Model::Survey {
namespace {

using Identifiers::SurveyId;
using Quarrowe::Common::CommandInput;
using Quarrowe::Common::ICommand;

class SurveyModelTest : public Testing::SmallModelsTest {
protected:
    // S2 expires tomorrow, S1 expired an hour ago.
    void LoadTwoSurveys() {
        Load(R"({"Type": "survey", "Data": {"Surveys": [
            {"DefinitionId": "survey_2", "ExpireAt": "2026-03-11T10:00:00Z", "Link": "https://survey.example/2"},
            {"DefinitionId": "survey_1", "ExpireAt": "2026-03-10T09:00:00Z", "Link": "https://survey.example/1"}]}})");
    }

    // Runs the read command as the client would. The output is compared by pointer with
    // CommandOutput::Server(), so the tests check for that very object.
    const Quarrowe::Common::ICommandOutputData* Read(const std::string& id) {
        const SurveyReadInput input{SurveyId(id)};
        return static_cast<ICommand<GameModelContext>&>(read).Execute(context, CommandInput::View(input));
    }

    // Keeps the order of the input, so a comparison also checks how the model sorted its surveys.
    std::vector<std::string> Ids(const std::vector<SurveySessionData::SurveyData>& surveys) {
        std::vector<std::string> ids;
        for (const auto& survey : surveys) ids.push_back(survey.DefinitionId.Id());
        return ids;
    }

    SurveyReadCommand read;
};

TEST_F(SurveyModelTest, WithoutABlockThereAreNoSurveys) {
    Load();
    EXPECT_TRUE(Surveys().Data().Surveys.empty());
    EXPECT_TRUE(Surveys().GetActiveSurveys().empty());
}

TEST_F(SurveyModelTest, ActiveSurveysAreTheUnexpiredOnesOrderedById) {
    // Given as b, c, a so that sorting shows. The clock stands at 10:00:00: "a" has one second
    // left and "b" a day.
    Load(R"({"Type": "survey", "Data": {"Surveys": [
        {"DefinitionId": "b", "ExpireAt": "2026-03-11T10:00:00Z", "Link": ""},
        {"DefinitionId": "c", "ExpireAt": "2026-03-10T10:00:00Z", "Link": ""},
        {"DefinitionId": "a", "ExpireAt": "2026-03-10T10:00:01Z", "Link": "x"}]}})");
    // "c" expires exactly now: no longer active.
    EXPECT_EQ(Ids(Surveys().GetActiveSurveys()), (std::vector<std::string>{"a", "b"}));
    // Expired surveys are filtered out of the answer, not erased from the session data.
    EXPECT_EQ(Surveys().Data().Surveys.size(), 3u);
}

TEST_F(SurveyModelTest, ReadingAnExpiredSurveyStillPaysAndRemovesIt) {
    LoadTwoSurveys();
    EXPECT_EQ(Ids(Surveys().GetActiveSurveys()), (std::vector<std::string>{"survey_2"}));
    std::vector<std::string> removed;
    context->EventAggregator()->Register<SurveyEvents::SurveyRemovedEvent>(
        Quarrowe::Common::EventHandler<SurveyEvents::SurveyRemovedEvent>::FromCallable(
            [&](const SurveyEvents::SurveyRemovedEvent& e) { removed.push_back(e.DefinitionId.Id()); }));

    // survey_1 ended at 09:00 and is missing from the active list, but the read looks it up among
    // all held surveys.
    EXPECT_EQ(Read("survey_1"), CommandOutput::Server());

    EXPECT_EQ(Warehouse().added, (std::vector<std::string>{"gem 10"}));
    EXPECT_EQ(Ids(Surveys().Data().Surveys), (std::vector<std::string>{"survey_2"}));
    EXPECT_EQ(removed, (std::vector<std::string>{"survey_1"}));
}

TEST_F(SurveyModelTest, ASurveyWithoutARowFailsBeforeAnythingChanges) {
    LoadTwoSurveys();
    // Added straight to the model, as the definitions have no such id. The lookup must throw
    // before paying or removing, otherwise a failed read would leave the state half changed.
    Surveys().AddSurvey({SurveyId("unknown"), now, ""});
    EXPECT_THROW(Read("unknown"), ::Definitions::DefinitionNotFoundException);
    EXPECT_TRUE(Warehouse().added.empty());
    // The two loaded surveys and the unknown one, which is still held after the exception.
    EXPECT_EQ(Surveys().Data().Surveys.size(), 3u);
}

TEST_F(SurveyModelTest, ASurveyThePlayerDoesNotHoldPaysNothingTheSecondTime) {
    LoadTwoSurveys();
    Read("survey_2");
    // The first read paid 500 and removed the survey, so this one finds nothing to pay. It returns
    // the server output all the same, and survey_1 is left alone.
    EXPECT_EQ(Read("survey_2"), CommandOutput::Server()); // still reaches the backend
    EXPECT_EQ(Warehouse().added, (std::vector<std::string>{"money 500"}));
    EXPECT_EQ(Ids(Surveys().Data().Surveys), (std::vector<std::string>{"survey_1"}));
}

TEST_F(SurveyModelTest, ASurveyWithNoRewardsPaysNothing) {
    Load(
        R"({"Type": "survey", "Data": {"Surveys": [{"DefinitionId": "survey_empty", "ExpireAt": "2026-03-11T10:00:00Z", "Link": ""}]}})");
    Read("survey_empty");
    EXPECT_TRUE(Warehouse().added.empty());
    // Removal does not depend on a payment: an empty reward list still uses the survey up.
    EXPECT_TRUE(Surveys().Data().Surveys.empty());
}

TEST_F(SurveyModelTest, TriggerAddsTheSurveyAndRaisesTheEvent) {
    Load();
    std::vector<std::string> added;
    // Registered before the command runs, because the event is raised during Execute.
    context->EventAggregator()->Register<SurveyEvents::SurveyAddedEvent>(
        Quarrowe::Common::EventHandler<SurveyEvents::SurveyAddedEvent>::FromCallable(
            [&](const SurveyEvents::SurveyAddedEvent& e) {
                added.push_back(e.Survey.DefinitionId.Id() + " " + e.Survey.Link);
            }));
    // Parsed from JSON rather than filled in by hand, so the reading of the wire format is covered
    // too.
    auto data = std::make_shared<SurveyTrigger>();
    *data =
        Quarrowe::Common::Backend::Json::parse(
            R"({"Survey": {"DefinitionId": "survey_1", "ExpireAt": "2026-03-12T00:00:00Z", "Link": "https://survey.example/1"}})")
            .get<SurveyTrigger>();
    SurveyTriggerCommand trigger;
    static_cast<Quarrowe::Common::Backend::IBackendCommand<GameModelContext>&>(trigger).Execute(context, data);

    EXPECT_EQ(added, (std::vector<std::string>{"survey_1 https://survey.example/1"}));
    // It expires on 2026-03-12, after the clock's time, so the new survey counts as active at
    // once.
    EXPECT_EQ(Ids(Surveys().GetActiveSurveys()), (std::vector<std::string>{"survey_1"}));
}

} // namespace
} // namespace Game::Model::Survey
