// The start-up path end to end: the test backend serves the player's blocks, the facade downloads
// them over loopback after discovery and login, and the context builds the game's models from them
// against the fixture definitions.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataIds.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/Message/MessageModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/RateBox/RateBoxModel.h"
#include "Scripts/Game/Model/Region/RegionModel.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteModel.h"
#include "Scripts/Game/Model/Survey/SurveyModel.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModel.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/TimeSpan.h"
#include "TestSupport/LogCapture.h"

namespace Game::Model {
namespace {

using TestBackend::InitialDataEndpoints;
using Json = InitialDataEndpoints::Json;
using namespace Identifiers;
using StorageIds = ClientStorageData::ClientStorageDataIds;

// Fixed clock for the whole fixture. The block times are chosen around it, such as a key valid
// from 11:00, one hour later, and an invite link made at 09:00, one hour earlier.
const System::DateTime Now(2026, 3, 10, 10, 0, 0, System::DateTimeKind::Utc);

// Holds a running application beside the test backend. A test first sets the parts the server will
// hand out, then calls StartUp, then looks at the built models through Model.
class InitialDataLoadTest : public BackendTests::BackendTest {
protected:
    void SetUp() override {
        // The base set-up comes first and its tear-down last, so the application lives entirely
        // within the backend's lifetime.
        BackendTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        // The clock and the definitions are put in place here, before StartUp has the context
        // build models from downloaded data.
        context->SetServerTimeSource([] { return Now; });
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        // Two lists, the first with two parts fetched together, as the live backend splits them.
        Server().SetInitialDataUrls({{Server().InitialDataUrl("profile"), Server().InitialDataUrl("progress")},
                                     {Server().InitialDataUrl("social")}});
    }
    void TearDown() override {
        // Dispose runs while the application object is still whole; only then is it destroyed, and
        // the backend is taken down after that.
        app->Dispose();
        app.reset();
        BackendTest::TearDown();
    }

    // Discovery, login, the download, then the models.
    void StartUp() {
        // The steps depend on each other: the download requests carry the access token that login
        // provides. A failed ASSERT returns from this helper but not from the calling test, which
        // then goes on to its own checks.
        ASSERT_TRUE(Discover());
        ASSERT_TRUE(LoginByDevice().Success);
        // The load call fills this shared object, so it is handed to the context only after Await
        // has reported success.
        auto data = std::make_shared<InitialData>();
        ASSERT_TRUE(Await(Facade().LoadInitialData(data)));
        ASSERT_TRUE(context->LoadData(*data));
    }

    // Fetches a built model for checking. A missing one throws with its type name, which ends the
    // test with a readable message instead of a null dereference.
    template <class TModel>
    TModel& Model() {
        TModel* model = context->Get<TModel>();
        if (model == nullptr) throw std::runtime_error("not built: " + std::string(TModel::QuarroweFullTypeName));
        return *model;
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Borrowed from app and not owned here, so it must not be used once TearDown has reset app.
    GameModelContext* context = nullptr;
};

// Gives the blocks values that differ from the defaults where possible, so that a model which
// missed its block would fail its check. The counterpart below covers the defaults.
TEST_F(InitialDataLoadTest, EveryModelLoadsItsBlockFromTheBackend) {
    // The parts must be filled before StartUp, because that is when they are downloaded.
    auto& parts = Server().InitialData();
    parts.SetPart("profile", {InitialDataEndpoints::Block("player", {{"Id", "p1"},
                                                                     {"Level", 1},
                                                                     {"Name", "Rail Co"},
                                                                     {"TimeOffset", 60},
                                                                     {"IsTester", false},
                                                                     {"DemographicSurveyAnsweredAt", nullptr},
                                                                     {"EventsAvailableFrom", "2026-03-01T00:00:00Z"},
                                                                     {"HeadquartersLogo", "1;2;3;4;5;6"},
                                                                     {"IsPayer", true}}),
                              InitialDataEndpoints::Block(
                                  "client_storage_data",
                                  {{"ClientData", Json::array({{{"Key", "region_seen"}, {"Data", "region_1;region_2"}},
                                                               {{"Key", "setting_music"}, {"Data", "0"}}})}}),
                              InitialDataEndpoints::Block("rate_box", Json::object())});
    // The material order, diesel before coal, is deliberate: the check further down compares the
    // whole list in order.
    parts.SetPart(
        "progress",
        {InitialDataEndpoints::Block(
             "unlock_key",
             {{"UnlockKeys",
               Json::array({{{"DefinitionId", "key_a"}, {"ValidFrom", "2026-03-10T11:00:00Z"}, {"IsUsed", false}}})}}),
         InitialDataEndpoints::Block("region", {{"Regions", Json::array({{{"DefinitionId", "region_1"},
                                                                          {"UnlockedAt", "2026-02-01T08:00:00Z"},
                                                                          {"CompletedStoryJobCount", 4},
                                                                          {"CompletedLocomotiveMegaJobCount", 1}}})}}),
         InitialDataEndpoints::Block("material_availability", {{"Materials", Json::array({"diesel", "coal"})}}),
         // A block of a model this client does not have yet is carried along and ignored.
         InitialDataEndpoints::Block("weekly_task", {{"Tasks", Json::array()}})});
    parts.SetPart(
        "social",
        {InitialDataEndpoints::Block("message",
                                     {{"Messages", Json::array({{{"DefinitionId", "news_b"},
                                                                 {"ExpireAt", "2026-04-01T00:00:00Z"},
                                                                 {"ReadAt", nullptr},
                                                                 {"GeneratedAt", "2026-01-20T00:00:00Z"}}})}}),
         InitialDataEndpoints::Block("survey", {{"Surveys", Json::array({{{"DefinitionId", "survey_1"},
                                                                          {"ExpireAt", "2026-03-12T00:00:00Z"},
                                                                          {"Link", "https://survey.example/1"}}})}}),
         InitialDataEndpoints::Block("social_invite", {{"LastLinkWithRewardsGeneratedAt", "2026-03-10T09:00:00Z"}})});
    StartUp();

    // This loop would also pass with no requests at all, so the count after it is needed: one
    // request for each of the three parts.
    for (const auto& request : Server().RequestsTo(InitialDataEndpoints::Key)) {
        EXPECT_EQ(request.Header("QRWE-Game-Access-Token"), Server().CurrentPlayer().GameAccessToken) << request.Path;
    }
    EXPECT_EQ(Server().RequestCount(InitialDataEndpoints::Key), 3u);

    const auto& player = Model<Player::PlayerModel>();
    EXPECT_EQ(player.Id(), "p1");
    EXPECT_EQ(player.GetData().Name, "Rail Co");
    EXPECT_EQ(player.GetLevel(), 1);
    EXPECT_TRUE(player.GetIsPayer());
    // The logo text is split at the semicolons; the background colour is the last of its six
    // numbers.
    EXPECT_EQ(player.GetCompanyLogoData().BackgroundColorId, 6);
    EXPECT_EQ(player.GetData().EventsAvailableFrom, System::DateTime(2026, 3, 1));

    const auto& storage = Model<ClientStorageData::ClientStorageDataModel>();
    ASSERT_NE(storage.GetStorageData(StorageIds::REGION_SEEN), nullptr);
    // The stored text "region_1;region_2" is searched by entry, and the second one is found as
    // well.
    EXPECT_TRUE(storage.GetStorageData(StorageIds::REGION_SEEN)->IsDataExist("region_2"));
    // The fallback passed in is true, so a false result can only come from the stored "0".
    EXPECT_FALSE(storage.GetBoolSetting(StorageIds::SETTING_MUSIC, true));

    // The rate_box block was an empty object, and that is enough to count as data.
    EXPECT_TRUE(Model<RateBox::RateBoxModel>().HasData());

    const auto& keys = Model<UnlockKey::UnlockKeyModel>();
    ASSERT_EQ(keys.Data().UnlockKeys.size(), 1u);
    EXPECT_EQ(keys.Data().UnlockKeys[0].DefinitionId, UnlockKeyId("key_a"));
    // 10:00 plus one hour gives the 11:00 sent in the block.
    EXPECT_EQ(keys.Data().UnlockKeys[0].ValidFrom, Now + System::TimeSpan::FromHours(1));

    const auto* region = Model<Region::RegionModel>().GetRegionData(RegionId("region_1"));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->UnlockedAt, System::DateTime(2026, 2, 1, 8, 0, 0));
    // The sum of both counters in the block: 4 story jobs and 1 locomotive mega job.
    EXPECT_EQ(region->CompletedJobsCount(), 5);

    const auto& materials = Model<MaterialAvailability::MaterialAvailabilityModel>();
    EXPECT_TRUE(materials.IsMaterialUnlocked(MaterialId("coal")));
    EXPECT_EQ(materials.Data().Materials, (std::vector<MaterialId>{MaterialId("diesel"), MaterialId("coal")}));

    const auto& messages = Model<Message::MessageModel>();
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    // The block's ReadAt is null, which makes the message unread.
    EXPECT_TRUE(messages.IsMessageUnread(NewsMessageId("news_b")));
    EXPECT_EQ(messages.GetGeneratedAt(NewsMessageId("news_b")), System::DateTime(2026, 1, 20));

    const auto surveys = Model<Survey::SurveyModel>().GetActiveSurveys();
    // The survey runs out on 12 March, two days after Now, and so still counts as active.
    ASSERT_EQ(surveys.size(), 1u);
    EXPECT_EQ(surveys[0].DefinitionId, SurveyId("survey_1"));
    EXPECT_EQ(surveys[0].Link, "https://survey.example/1");

    EXPECT_EQ(Model<SocialInvite::SocialInviteModel>().Data().LastLinkWithRewardsGeneratedAt,
              Now - System::TimeSpan::FromHours(1));

    // Comparing with the registered list catches a model that was added there but not built. The
    // weekly_task block must not add to the count.
    EXPECT_EQ(context->ModelCount(), GameModels().Types().size()) << "every model of the game list is built";
}

TEST_F(InitialDataLoadTest, WithNoBlocksEveryModelHasDefaultData) {
    // The parts still exist but carry no blocks, so the three downloads take place as before.
    for (const char* part : {"profile", "progress", "social"}) Server().InitialData().SetPart(part, {});
    StartUp();
    EXPECT_EQ(Server().RequestCount(InitialDataEndpoints::Key), 3u);
    // A model is built even when no block arrives for it, so callers can expect to find it after
    // start-up.
    EXPECT_EQ(context->ModelCount(), GameModels().Types().size());

    const auto& player = Model<Player::PlayerModel>();
    EXPECT_EQ(player.Id(), "");
    EXPECT_EQ(player.GetLevel(), 0);
    EXPECT_FALSE(player.GetIsPayer());
    // Only what the start-up marks seen by itself: the regions and locations open from the start.
    const auto& storage = Model<ClientStorageData::ClientStorageDataModel>();
    // Present although the server sent no storage block, whereas region_2 is seen only when the
    // stored data says so.
    EXPECT_TRUE(storage.IsExistInStorageData(StorageIds::REGION_SEEN, "region_1"));
    EXPECT_FALSE(storage.IsExistInStorageData(StorageIds::REGION_SEEN, "region_2"));
    // No entry exists for the setting, so the next call returns the fallback it was given, true.
    // In the test above the stored "0" overrode that same fallback.
    EXPECT_EQ(storage.GetStorageData(StorageIds::SETTING_MUSIC), nullptr);
    EXPECT_TRUE(storage.GetBoolSetting(StorageIds::SETTING_MUSIC, true));
    // Holds without any rate_box block too, so HasData does not tell whether the server sent one.
    EXPECT_TRUE(Model<RateBox::RateBoxModel>().HasData());
    EXPECT_TRUE(Model<UnlockKey::UnlockKeyModel>().Data().UnlockKeys.empty());
    EXPECT_TRUE(Model<Region::RegionModel>().GetData().Regions.empty());
    EXPECT_FALSE(Model<MaterialAvailability::MaterialAvailabilityModel>().IsMaterialUnlocked(MaterialId("coal")));
    EXPECT_TRUE(Model<Message::MessageModel>().GetMessages().empty());
    EXPECT_TRUE(Model<Survey::SurveyModel>().GetActiveSurveys().empty());
    // The default DateTime stands for a link that was never generated, and in that state the
    // reward can be claimed.
    EXPECT_EQ(Model<SocialInvite::SocialInviteModel>().Data().LastLinkWithRewardsGeneratedAt, System::DateTime());
    EXPECT_TRUE(Model<SocialInvite::SocialInviteModel>().IsAvailableToClaim());
}

} // namespace
} // namespace Game::Model
