/*
 * Drives GameModelContext through loading, lookup and disposal with four small models, then checks
 * the game's real model and command lists against fixed tables. The fixture takes the context from
 * a fresh CorvaleApplication, and Load hands it an InitialData together with the registry from
 * TestModels(). The context creates the models itself, so they report back through the shared
 * Calls() list, whose order the tests compare. Data blocks reach a model by the name in its
 * ModelAttribute, while lookups go by class or by read-only interface.
 */
#include "Scripts/Game/Model/GameModelContext.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Model {
namespace {

using Quarrowe::Common::Backend::InitialDataResponse;
using Quarrowe::Common::Backend::Json;
using Quarrowe::Common::Utils::TypeList;

// One list for the whole process, since the tests have no hand in creating the models and cannot
// pass them a recorder. It outlives each test, so SetUp must empty it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// The default of 7 makes default data visible: a model that was given a default record logs "alpha
// init 7".
struct AlphaSessionData {
    int Value = 7;
};
QUARROWE_BACKEND_JSON(AlphaSessionData, Value)

struct BetaSessionData {
    std::string Name = "default";
};
QUARROWE_BACKEND_JSON(BetaSessionData, Name)

class IAlphaModel : public virtual IReadOnlyModel {
public:
    virtual int Value() const = 0;
};
// The virtual inheritance matters for AlphaModel and BetaModel, which each implement two of these
// interfaces: they hold a single IReadOnlyModel part, so converting them to it stays unambiguous.
class IBetaModel : public virtual IReadOnlyModel {};
class ISharedModel : public virtual IReadOnlyModel {
public:
    virtual std::string Who() const = 0;
};

// Lists IReadOnlyModel itself among its RegistryBases on purpose;
// ReadOnlyViewsFollowTheRegistrationRules expects that entry to have no effect. PostInit is
// defined further down because it needs the complete BetaModel.
class AlphaModel final : public ModelBase<AlphaSessionData>, public IAlphaModel, public ISharedModel {
public:
    QUARROWE_TYPE_NAME(AlphaModel, "Tests.AlphaModel");
    // Must equal the "Type" of a data block for that block to reach this model.
    static constexpr ModelAttribute Model{"test_alpha"};
    using RegistryBases = TypeList<IAlphaModel, ISharedModel, IReadOnlyModel>;

    int Value() const override { return Data().Value; }
    std::string Who() const override { return "alpha"; }
    void PostInit() override;
    void Dispose() override { Calls().push_back("alpha dispose"); }

protected:
    // Reads the session data, so it throws when the model was left without any; one test depends
    // on that.
    void Init() override { Calls().push_back("alpha init " + std::to_string(Data().Value)); }
};

// Shares ISharedModel with AlphaModel and is registered after it, which sets up the case where two
// models claim one interface.
class BetaModel final : public ModelBase<BetaSessionData>, public IBetaModel, public ISharedModel {
public:
    QUARROWE_TYPE_NAME(BetaModel, "Tests.BetaModel");
    static constexpr ModelAttribute Model{"test_beta"};
    using RegistryBases = TypeList<IBetaModel, ISharedModel>;

    std::string Who() const override { return "beta"; }
    void PostInit() override { Calls().push_back("beta post"); }
    void Dispose() override { Calls().push_back("beta dispose"); }

protected:
    void Init() override { Calls().push_back("beta init " + Data().Name); }
};

// Other models exist from here on.
void AlphaModel::PostInit() {
    // BetaModel is registered after this class, so finding it here shows that PostInit waits until
    // the later models have been created too.
    Calls().push_back(Context()->Get<BetaModel>() != nullptr ? "alpha post, beta exists" : "alpha post, no beta");
}

// A model without a read-only interface, like the city buildings.
class PlainModel final : public ModelBase<BetaSessionData> {
public:
    QUARROWE_TYPE_NAME(PlainModel, "Tests.PlainModel");
    static constexpr ModelAttribute Model{"test_plain"};
    // The class overrides neither Init nor Dispose, so this is its one possible entry in Calls().
    void PostInit() override { Calls().push_back("plain post"); }
};

// Has no Model constant, which is what makes the context leave it out: four classes are registered
// but ModelCount() is 3.
class UnnamedModel final : public ModelBase<AlphaSessionData> {
public:
    QUARROWE_TYPE_NAME(UnnamedModel, "Tests.UnnamedModel");
};

// The order of the classes is part of the tests: it fixes the expected order in Calls() and
// decides that BetaModel, not AlphaModel, answers for ISharedModel. The registry is static, so its
// address can be handed out freely.
const ModelRegistry& TestModels() {
    static const ModelRegistry registry = ModelRegistry::Of<AlphaModel, UnnamedModel, BetaModel, PlainModel>();
    return registry;
}

class GameModelContextTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
    }
    // The application is disposed before it is destroyed, and the base fixture is taken down last,
    // mirroring SetUp. Entries this leaves in Calls() are dropped by the next SetUp.
    void TearDown() override {
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // The list of registries is a local passed by address, so it exists just for the length of the
    // LoadData call.
    bool Load(const InitialData& data) {
        const std::vector<const ModelRegistry*> assemblies{&TestModels()};
        return context->LoadData(&data, &assemblies);
    }

    static InitialDataResponse Answer(const std::string& json) { return Json::parse(json).get<InitialDataResponse>(); }

    // Both captures are constructed before SetUp runs and, being declared ahead of app, are
    // destroyed after it, so they cover the application's whole life.
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Borrowed from app: set in SetUp and dangling once app is reset.
    GameModelContext* context = nullptr;
};

TEST_F(GameModelContextTest, InitialDataWithoutBlocksBuildsEveryModelWithDefaultData) {
    InitialData data(TestModels());
    ASSERT_TRUE(Load(data));

    // Both Init entries come before the first PostInit entry, so initialising is a full pass over
    // the models and not a pair of calls per model.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"alpha init 7", "beta init default", "alpha post, beta exists",
                                                 "beta post", "plain post"}));
    EXPECT_EQ(context->ModelCount(), 3u);
    ASSERT_NE(context->GetReadOnly<IAlphaModel>(), nullptr);
    EXPECT_EQ(context->GetReadOnly<IAlphaModel>()->Value(), 7);
    EXPECT_EQ(context->Get<BetaModel>()->Data().Name, "default");
    EXPECT_EQ(context->Get<BetaModel>()->Context(), context);
}

TEST_F(GameModelContextTest, BlocksReachTheirModelsAndALaterBlockOfANameWins) {
    InitialData data(TestModels());
    data.ParseData(Answer(R"({"Success": true, "Data": [
        {"Type": "test_alpha", "Data": {"Value": 1}},
        {"Type": "test_unknown", "Data": {"Value": 2}},
        {"Type": "test_beta", "Data": {"Name": "from backend"}}]})"));
    // The second answer merges into the first: "test_alpha" goes from 1 to 42, while the
    // "test_beta" block of the first answer is kept.
    data.ParseData(Answer(R"({"Success": true, "Data": [{"Type": "test_alpha", "Data": {"Value": 42}}]})"));
    ASSERT_TRUE(Load(data));

    EXPECT_EQ(context->GetReadOnly<IAlphaModel>()->Value(), 42);
    EXPECT_EQ(context->Get<BetaModel>()->Data().Name, "from backend");
    // A block whose name no model claims keeps its key, but its payload is not parsed into a
    // record, hence the null pointer below.
    ASSERT_TRUE(data.ContainsKey("test_unknown"));
    EXPECT_EQ(data.Find("test_unknown")->InitialData(), nullptr);
}

// The envelope is found under AlphaModel's name but holds a BetaSessionData, so the model gets
// nothing. The mismatch shows as an exception out of LoadData and not as a false result.
TEST_F(GameModelContextTest, ABlockOfAnotherRecordTypeLeavesTheModelWithoutData) {
    InitialData data(TestModels());
    auto envelope = std::make_shared<Quarrowe::Common::Backend::InitialDataEnvelopeOf<BetaSessionData>>();
    envelope->Type = "test_alpha";
    envelope->Data = std::make_shared<BetaSessionData>();
    data.Set("test_alpha", envelope);
    EXPECT_THROW(Load(data), System::NullReferenceException); // AlphaModel's Init reads its data
}

TEST_F(GameModelContextTest, ReadOnlyViewsFollowTheRegistrationRules) {
    InitialData data(TestModels());
    ASSERT_TRUE(Load(data));

    // The two pointers have different types; the BetaModel pointer converts to IReadOnlyModel or
    // IBetaModel as needed before the comparison, so this tests for the same object.
    EXPECT_EQ(context->GetReadOnly<IBetaModel>(), context->Get<BetaModel>());
    // Both implement it; the one registered last wins.
    ASSERT_NE(context->GetReadOnly<ISharedModel>(), nullptr);
    EXPECT_EQ(context->GetReadOnly<ISharedModel>()->Who(), "beta");
    // AlphaModel names this base in its RegistryBases, yet a lookup by the common base finds
    // nothing.
    EXPECT_EQ(context->GetReadOnly<IReadOnlyModel>(), nullptr);
    // Reachable by its class only.
    EXPECT_NE(context->Get<PlainModel>(), nullptr);
    EXPECT_EQ(context->Get<UnnamedModel>(), nullptr);
}

TEST_F(GameModelContextTest, RequireFindsAModelClassByItselfAndAnyOtherTypeByTheReadOnlyRegistry) {
    const IGameModelContext& view = *context;
    // Before LoadData there is nothing to refer to. Require returns a reference, so it has to
    // throw where Get and GetReadOnly return null.
    EXPECT_THROW(view.Require<PlainModel>(), System::NullReferenceException);
    EXPECT_THROW(view.RequireDefinitions(), System::NullReferenceException);
    InitialData data(TestModels());
    ASSERT_TRUE(Load(data));

    EXPECT_EQ(&view.Require<PlainModel>(), context->Get<PlainModel>());
    EXPECT_EQ(&view.Require<IBetaModel>(), context->GetReadOnly<IBetaModel>());
    EXPECT_EQ(view.Require<ISharedModel>().Who(), "beta");
    // A model class is never looked up by the read-only registry, nor an interface by class.
    EXPECT_THROW(view.Require<UnnamedModel>(), System::NullReferenceException);
    EXPECT_THROW(view.Require<IReadOnlyModel>(), System::NullReferenceException);
}

// The class is reported twice: once when InitialData is built from the registry, before any
// loading, and once by LoadData. It is skipped without failing the load, which still returns true.
TEST_F(GameModelContextTest, AClassWithoutTheAttributeIsReportedAndLeftOut) {
    InitialData data(TestModels());
    EXPECT_TRUE(log.Contains("[InitialData] Model 'Tests.UnnamedModel' is missing ModelAttribute!"));
    ASSERT_TRUE(Load(data));
    EXPECT_TRUE(log.Contains(
        "[GameModelContext] Model 'Tests.UnnamedModel' is missing ModelAttribute and will not be created!"));
}

TEST_F(GameModelContextTest, BadArgumentsAndAnEmptyResultFailWithTheirMessages) {
    const std::vector<const ModelRegistry*> assemblies{&TestModels()};
    EXPECT_FALSE(context->LoadData(nullptr, &assemblies));
    EXPECT_TRUE(log.Contains("[GameModelContext] Error constructing models: data is null"));

    InitialData data(TestModels());
    EXPECT_FALSE(context->LoadData(&data, nullptr));
    EXPECT_TRUE(log.Contains("[GameModelContext] Error constructing models: no assemblies were specified"));

    // The list itself is neither null nor empty; it holds one registry without classes, and that
    // has a message of its own.
    const ModelRegistry empty;
    const std::vector<const ModelRegistry*> none{&empty};
    EXPECT_FALSE(context->LoadData(&data, &none));
    EXPECT_TRUE(log.Contains(
        "[GameModelContext] Error constructing models: no suitable classes found in the assemblies specified"));
    // None of the three refused calls got as far as initialising a model.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(GameModelContextTest, DisposeDisposesModelsInRegistrationOrderAndASecondCallDoesNothing) {
    InitialData data(TestModels());
    ASSERT_TRUE(Load(data));
    // Drops the Init and PostInit entries, so that the lists below show disposal alone.
    Calls().clear();

    context->Dispose();
    // Models go in the order they were registered, not in reverse. PlainModel is disposed
    // silently, as it has no Dispose of its own.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"alpha dispose", "beta dispose"}));
    EXPECT_EQ(context->ModelCount(), 0u);
    EXPECT_EQ(context->GetReadOnly<IAlphaModel>(), nullptr);
    EXPECT_EQ(context->Definitions(), nullptr);

    Calls().clear();
    context->Dispose();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(GameModelContextTest, DebugFlagServerTimeAndEventsOfTheContext) {
    EXPECT_FALSE(context->IsDebug());
    context->SetIsDebug(true);
    EXPECT_TRUE(static_cast<IGameModelContext*>(context)->IsDebug());

    // The session installs its clock when it is added; without one the time is refused.
    context->SetServerTimeSource({});
    EXPECT_THROW(context->ServerTime(), System::InvalidOperationException);
    const System::DateTime now(2024, 5, 1, 12, 0, 0, System::DateTimeKind::Utc);
    context->SetServerTimeSource([now] { return now; });
    EXPECT_EQ(context->ServerTime(), now);

    EXPECT_EQ(GameModelContext::OnInitialized::EventType().FullName, "Game.Model.GameModelContext+OnInitialized");
    // Comparing addresses shows that the interface hands out the context's own processor and not a
    // second one.
    EXPECT_EQ(&static_cast<IGameModelContext*>(context)->CommandProcessor(), &context->CommandProcessor());
    EXPECT_NE(context->CommandsExecutor(), nullptr);
}

// The game's model list holds the models built so far, in the order of this table.
TEST(GameModelsTest, TheListFollowsTheTableOfDataNames) {
    struct Row {
        const char* DataName;
        const char* ClassName;
    };
    static constexpr Row table[] = {
        {"weekly_task", "WeeklyTaskModel"},
        {"wagon_depot", "WagonDepotModel"},
        {"video_ad", "VideoAdModel"},
        {"unlock_key", "UnlockKeyModel"},
        {"tutorial", "TutorialModel"},
        {"train_route", "TrainRouteModel"},
        {"train_cargo", "TrainCargoModel"},
        {"survey", "SurveyModel"},
        {"supply_depot", "SupplyDepotModel"},
        {"special_offer", "SpecialOfferModel"},
        {"social_invite", "SocialInviteModel"},
        {"regular_content_offer", "RegularContentOfferModel"},
        {"region", "RegionModel"},
        {"rate_box", "RateBoxModel"},
        {"player", "PlayerModel"},
        {"passenger_train", "PassengerTrainModel"},
        {"passenger_station", "PassengerStationModel"},
        {"message", "MessageModel"},
        {"wagon_mega_job", "WagonMegaJobModel"},
        {"locomotive_mega_job", "LocomotiveMegaJobModel"},
        {"material_availability", "MaterialAvailabilityModel"},
        {"payment", "PaymentModel"},
        {"market", "MarketModel"},
        {"locomotive", "LocomotiveModel"},
        {"location_visual_upgrade", "LocationVisualUpgradeModel"},
        {"location", "LocationModel"},
        {"job", "JobModel"},
        {"gifts", "GiftsModel"},
        {"locomotive_depot", "LocomotiveDepotModel"},
        {"fuel_station", "FuelStationModel"},
        {"factory", "FactoryModel"},
        {"event_pass", "EventPassModel"},
        {"event", "EventModel"},
        {"era_pass", "EraPassModel"},
        {"era_goal_category", "EraGoalCategoryModel"},
        {"era_goal", "EraGoalModel"},
        {"era", "EraModel"},
        {"daily_task", "DailyTaskModel"},
        {"ad_crate", "CrateAdModel"},
        {"crate", "CrateModel"},
        {"game", "GameModel"},
        {"company", "CompanyModel"},
        {"client_storage_data", "ClientStorageDataModel"},
        {"city_buildings", "CityBuildingsModel"},
        {"city_map", "CityModel"},
        {"warehouse", "WarehouseModel"},
        {"cargo_crane", "CargoCraneModel"},
        {"cargo_automation_line", "CargoAutomationLineModel"},
        {"passenger_automation_depot", "PassengerAutomationDepotModel"},
        {"boost", "BoostModel"},
        {"bonus_coins", "BonusCoinsModel"},
        {"ad_setting", "AdSettingModel"},
    };
    // Stops the build when a row is added or lost without the count being changed along with it.
    static_assert(std::size(table) == 52);

    // Moves forward through the table and is not reset between models. Rows without a model are
    // skipped, so after "wagon_depot" the list may go straight to "unlock_key". In the opposite
    // order, "wagon_depot" would be sought from the row after "unlock_key" on, the index would run
    // to 52 and the check below would fail.
    std::size_t next = 0;
    for (const ModelRegistry::Entry& model : GameModels().Types()) {
        SCOPED_TRACE(std::string(model.FullName));
        // Has to be fatal, because the next line dereferences the optional attribute.
        ASSERT_TRUE(model.Annotation.Attribute.has_value());
        const std::string_view dataName = model.Annotation.Attribute->DataName;
        while (next < std::size(table) && dataName != table[next].DataName) ++next;
        ASSERT_LT(next, std::size(table)) << "not in the table, or out of its order";
        EXPECT_EQ(model.ClassName, table[next].ClassName);
        EXPECT_NE(model.Annotation.EnvelopeType, nullptr);
        // Steps past the matched row, so a data name that occurs twice in the list fails as well.
        ++next;
    }
}

} // namespace
} // namespace Game::Model

namespace Game::Model {
namespace {

// The game's commands that go to the backend at once, as the command record's table lists them;
// none is asynchronous.
TEST(GameCommandsTest, FortyThreeCommandsAreSentAtOnceTheHeartbeatAmongThemAndNoneIsAsynchronous) {
    const std::set<std::string> sentAtOnce = {
        "AdCrate:Claim", "AdCrate:Spawn", "CargoJobDispatchingWizard:Complete", "ClientDataStorage:Store",
        "Crate:Claim", "Crate:Spawn", "EraGoal:CollectLevel", "Event:Join", "Event:Start",
        "EventPass:ClaimMilestoneRewards", "EventPass:ClaimMilestoneRewardsWithVideoAd", "Game:Heartbeat",
        "Game:Sleep", "Gift:Claim", "Job:Complete", "Job:DispatchTrain", "Job:ForceComplete", "Location:Disable",
        "Location:Unlock", "Locomotive:DisassembleTrain", "Locomotive:SpeedUp", "LocomotiveMegaJob:Collect",
        "LocomotiveMegaJob:Dispatch", "LocomotiveMegaJob:ForceCollect", "LocomotiveMegaJob:SpeedUp",
        "LocomotiveMegaJob:SpeedUpWithVideoAd", "LocomotiveMegaJob:Unlock", "MegaJobWagon:Collect",
        "MegaJobWagon:SpeedUp", "PassengerJobDispatchingWizard:Complete", "PassengerTrain:ParkToDepot",
        "PassengerTrain:SpeedUp", "Payment:Claim", "RateBox:Accept", "RateBox:Postpone", "RateBox:Reject",
        "RegularContentOffer:Purchase", "RegularContentOffer:PurchaseAndPlaceBuilding", "SocialInvite:GenerateLink",
        "SupplyDepot:SpeedUpUpgrade", "SupplyDepot:Unlock", "WagonMegaJob:Dispatch", "WagonMegaJob:Unlock"};
    // A set drops duplicates, so this size confirms that the names above are 43 different ones.
    ASSERT_EQ(sentAtOnce.size(), 43u);
    std::set<std::string> immediate;
    std::set<std::string> later;
    for (const auto& entry : GameModelContext::Commands().Types()) {
        const auto& attribute = entry.Annotation.Attribute;
        SCOPED_TRACE(entry.Name);
        EXPECT_FALSE(attribute.IsAsync());
        // Commands without a name are left out of both sets, but only after the check for IsAsync,
        // which covers them too.
        if (attribute.CommandName().empty()) continue;
        (attribute.SendImmediately() ? immediate : later).insert(std::string(attribute.CommandName()));
    }
    EXPECT_EQ(immediate, sentAtOnce);
    // Catches a name registered by two commands with different flags: it would be in both sets,
    // and the comparison above would still pass.
    for (const auto& name : later) EXPECT_EQ(sentAtOnce.count(name), 0u) << name;
}

} // namespace
} // namespace Game::Model
