/*
 * Runs the small models over definitions with one setting rewritten, and checks that the list from
 * GameModels() builds them usable from default data.
 */
#include "SmallModelsFixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace Game::Model::Testing {

void SmallModelsTest::UseSetting(const std::string& module, const std::string& name, const std::string& value) {
    const std::filesystem::path copy = DataFolder() / "settings.sqlite";
    // The edit goes to a copy in the test's data folder, so the shared fixture stays as it is for
    // other tests; a second call starts again from the fixture and drops the first change.
    std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy, std::filesystem::copy_options::overwrite_existing);
    {
        // The inner block closes the statement and then the database before LoadDefinitions opens
        // the same path.
        SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
        SQLite::Statement update(db, "UPDATE game_settings SET value = ? WHERE module = ? AND name = ?");
        update.bind(1, value);
        update.bind(2, module);
        update.bind(3, name);
        // A module or name without a row changes 0 rows and fails here, before the definitions are
        // swapped.
        ASSERT_EQ(update.exec(), 1);
    }
    context->LoadDefinitions("1", copy.string());
}

} // namespace Game::Model::Testing

namespace Game::Model::Testing {
namespace {

TEST_F(SmallModelsTest, TheGameListBuildsTheSmallModelsFromDefaultData) {
    InitialData data(GameModels());
    ASSERT_TRUE(context->LoadData(data));
    ASSERT_NE(context->GetReadOnly<Survey::ISurveyModel>(), nullptr);
    EXPECT_TRUE(context->GetReadOnly<Survey::ISurveyModel>()->GetActiveSurveys().empty());
    ASSERT_NE(context->GetReadOnly<SocialInvite::ISocialInviteModel>(), nullptr);
    EXPECT_TRUE(context->GetReadOnly<SocialInvite::ISocialInviteModel>()->IsAvailableToClaim());
    ASSERT_NE(context->GetReadOnly<MaterialAvailability::IMaterialAvailabilityModel>(), nullptr);
    EXPECT_FALSE(context->GetReadOnly<MaterialAvailability::IMaterialAvailabilityModel>()->IsMaterialUnlocked(
        Identifiers::MaterialId("coal")));
    EXPECT_NE(context->Get<RateBox::RateBoxModel>(), nullptr);
}

} // namespace
} // namespace Game::Model::Testing
