#include "Scripts/Game/Model/GameModelExtensions.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/Job/IJobFuelCostSource.h"
#include "Scripts/Game/Model/Locomotive/ILocomotiveFuelCostSource.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/UnlockKey/IUnlockKeyModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/WarehouseViewDefaults.h"
#include "Scripts/Game/Presentation/Managers/RegionManagerEvents.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"
#include "TestSupport/EngineTest.h"

namespace Game::Model {
namespace {

using ::Definitions::ItemCategoryEnum;
using ::Definitions::RewardContent;
using Quarrowe::Common::Utils::TypeList;
using ValueObjects::Item;
using ValueObjects::ItemCollectionVO;
using namespace Identifiers;
using namespace Rewards;

// There is nothing to read, but the model still needs a session data type with a JSON conversion,
// so the conversion is an empty function.
struct EconomySessionData {};
void from_json(const Quarrowe::Common::Backend::Json&, EconomySessionData&) {}

// One stand-in for every model that owns reward items; it records each call and answers the
// lookups from its fields, computing boosts and the money reduction as the owners do.
class FakeEconomyModel final : public ModelBase<EconomySessionData>,
                               public Testing::WarehouseViewDefaults,
                               public IWarehouseRewardTarget,
                               public Boost::IBoostModel,
                               public IBoostRewardTarget,
                               public IEraRewardTarget,
                               public ICompanyRewardTarget,
                               public ILocomotiveRewardTarget,
                               public IPassengerTrainRewardTarget,
                               public IWagonDepotRewardTarget,
                               public ICityRewardTarget,
                               public ILocationVisualUpgradeRewardTarget,
                               public IEventPassRewardTarget,
                               public IEraPassRewardTarget,
                               public IUnlockKeyRewardTarget,
                               public UnlockKey::IUnlockKeyModel,
                               public Locomotive::ILocomotiveFuelCostSource,
                               public Job::IJobFuelCostSource {
public:
    QUARROWE_TYPE_NAME(FakeEconomyModel, "Tests.FakeEconomyModel");
    static constexpr ModelAttribute Model{"test_economy"};
    using RegistryBases =
        TypeList<Warehouse::IWarehouseModel, IWarehouseRewardTarget, Boost::IBoostModel, IBoostRewardTarget,
                 IEraRewardTarget, ICompanyRewardTarget, ILocomotiveRewardTarget, IPassengerTrainRewardTarget,
                 IWagonDepotRewardTarget, ICityRewardTarget, ILocationVisualUpgradeRewardTarget, IEventPassRewardTarget,
                 IEraPassRewardTarget, IUnlockKeyRewardTarget, UnlockKey::IUnlockKeyModel,
                 Locomotive::ILocomotiveFuelCostSource, Job::IJobFuelCostSource>;

    // Holds one line of text per recorded call, in call order. The first words name the owner,
    // which tells apart the methods that share a name, such as the two Add overloads.
    std::vector<std::string> calls;
    // Multiplying boost percentages by category.
    std::map<std::string, float, std::less<>> multiplyBoosts;
    // Returned by GetAmount for whatever material is asked about, and compared with moneyMilestone
    // to decide on the reduction.
    std::int32_t money = 0;
    std::int32_t moneyMilestone = 1000;
    float moneyReduction = 0.25f;
    std::map<std::string, MaterialScaleCoefficient> coefficients; // for the current era
    std::map<std::string, std::string> scaledMaterials;           // material -> current era's material
    // Empty by default, so granting an unlock key concerns no location unless a test fills this
    // in.
    std::optional<LocationUnlockInfo> location;
    std::vector<UnlockKeyData> keys;
    std::int32_t jobFuelCost = 0;
    std::int32_t locomotiveFuelEfficiency = 0;

    // Warehouse.
    bool CanAdd(const ValueObjects::Material& material, bool) const override { return material.Amount <= 100; }
    // Says no to any amount but zero, so a caller that gets a yes for a larger amount cannot have
    // asked here.
    bool HasEnough(const ValueObjects::Material& material) const override { return material.Amount == 0; }
    bool HasEnough(const std::vector<Item>&) const override { return false; }
    std::int32_t GetAmount(const MaterialId&) const override { return money; }
    // The milestone is inclusive: with 999 money an amount of 100 stays 100, with 1000 or more it
    // becomes (1 - 0.25) * 100 = 75. No material is passed in, so it is up to the caller to use
    // this for money alone.
    std::int32_t ApplyMoneyReduction(std::int32_t amount, bool& isReduced, bool& isMaxReduction) const override {
        isMaxReduction = false;
        isReduced = money >= moneyMilestone;
        if (!isReduced) return amount;
        return Utils::MathfExtensions::RoundLikePHP((1.0f - moneyReduction) * static_cast<float>(amount));
    }
    void Add(const MaterialId& id, std::int32_t amount) override {
        Record("warehouse " + id.Id() + " " + std::to_string(amount));
    }
    void Remove(const MaterialId& id, std::int32_t amount) override {
        Record("warehouse remove " + id.Id() + " " + std::to_string(amount));
    }
    // Without a mapping the same pointer comes back, which means the material is unchanged. With
    // one, a new row is made that has just its id filled in, so the target material needs no row
    // in the database.
    std::shared_ptr<const ::Definitions::MaterialDefinition> GetScaledMaterialDefinition(
        const std::shared_ptr<const ::Definitions::MaterialDefinition>& material, const EraId&) const override {
        const auto scaled = scaledMaterials.find(material->IdRaw);
        if (scaled == scaledMaterials.end()) return material;
        auto row = std::make_shared<::Definitions::MaterialDefinition>();
        row->IdRaw = scaled->second;
        return row;
    }
    std::optional<MaterialScaleCoefficient> GetMaterialScaleDefinition(const MaterialId& id,
                                                                       const EraId&) const override {
        // The era argument is ignored, as the map holds values for the current era only.
        const auto found = coefficients.find(id.Id());
        if (found == coefficients.end()) return std::nullopt;
        return found->second;
    }
    bool HasMaterialScaleDefinition(const MaterialId& id) const override { return coefficients.contains(id.Id()); }

    // Boosts.
    bool IsBoosted(std::string_view, const Boost::BoostAffected&, System::DateTime) const override { return false; }
    std::int32_t GetBoostValueFactoryWorkers(const ::Definitions::FactoryLevelDefinition&,
                                             bool& isBoosted) const override {
        isBoosted = false;
        return 0;
    }
    std::int32_t GetBoostedValue(std::string_view category, const Boost::BoostAffected&, System::DateTime, float value,
                                 bool& isBoosted) const override {
        // The map compares with std::less<>, so a string_view can be looked up without building a
        // string.
        const auto found = multiplyBoosts.find(category);
        isBoosted = found != multiplyBoosts.end();
        // A category without an entry counts as 100 percent, which merely rounds the value. With
        // an entry of 50, a value of 10 becomes 150 / 100 * 10 = 15.
        const float percentage = isBoosted ? 100.0f + found->second : 100.0f;
        return Utils::MathfExtensions::RoundLikePHP(percentage / 100.0f * value);
    }
    void Add(const BoostId& id, std::int32_t seconds) override {
        Record("boost " + id.Id() + " " + std::to_string(seconds));
    }

    EraId GetCurrentEra() const override { return EraId("era_2"); }
    void ProceedToNextEraYear() override { Record("next year"); }
    void AddCompanyEraValuePoints(std::int32_t points) override { Record("company era " + std::to_string(points)); }
    void AddCompanyBonusValuePoints(std::int32_t points) override { Record("company bonus " + std::to_string(points)); }
    void CreateLocomotiveFromReward(const LocomotiveId& id, std::int32_t stat) override {
        Record("locomotive " + id.Id() + " " + std::to_string(stat));
    }
    void CreatePassengerTrainFromReward(const PassengerTrainId& id, std::int32_t stat) override {
        Record("passenger train " + id.Id() + " " + std::to_string(stat));
    }
    // Records the first wagon alone, and at(0) throws when the list is empty.
    void AddWagonsToDepot(const std::vector<WagonData>& wagons, bool buyNew, bool filled) override {
        Record("wagons " + wagons.at(0).DefinitionId.Id() + " " + std::to_string(wagons.at(0).Amount) +
               (buyNew ? " new" : "") + (filled ? " filled" : ""));
    }
    // Joins type and era, so "box" in "era_2" gives "box_era_2". The type "missing" plays a wagon
    // that has no version for the era.
    std::optional<WagonId> GetScaledWagonDefinition(const WagonTypeId& type, const EraId& era) const override {
        if (type.Id() == "missing") return std::nullopt;
        return WagonId(type.Id() + "_" + era.Id());
    }
    void AddResidentialBuildingReward(const BuildingResidentialId& id,
                                      const BuildingResidentialStatCategoryId& stat) override {
        Record("residential " + id.Id() + " " + stat.ToString());
    }
    void AddServiceBuildingReward(const BuildingServiceId& id, const BuildingServiceStatCategoryId& stat) override {
        Record("service " + id.Id() + " " + stat.ToString());
    }
    void IncrementVisualUpgrade(const LocationId& id) override { Record("visual " + id.Id()); }
    // The made-up prefix shows in the recorded unlock call that the pass came from this lookup and
    // was not taken from the reward itself.
    EventPassId GetEventPassOfRow(const EventPassRowId& row) const override {
        return EventPassId("pass_of_" + row.Id());
    }
    void UnlockPremiumPass(const EventPassId& pass, const EventPassRowId& row) override {
        Record("event pass " + pass.Id() + " " + row.Id());
    }
    EraPassId GetEraPassOfRow(const EraPassRowId& row) const override { return EraPassId("pass_of_" + row.Id()); }
    void UnlockPremiumPass(const EraPassId& pass, const EraPassRowId& row) override {
        Record("era pass " + pass.Id() + " " + row.Id());
    }
    // Keeps the key as well as recording it, because HasAllKeys answers from the stored keys.
    // Duplicates are kept.
    void AddKey(const UnlockKeyData& key) override {
        keys.push_back(key);
        Record("key " + key.DefinitionId.Id());
    }
    std::optional<LocationUnlockInfo> GetLocationDefinitionsByUnlockKey(const UnlockKeyId&) const override {
        return location;
    }
    // True when each required key matches at least one stored key. An empty requirement is met at
    // once, and a key held twice counts no more than once. Holding "a", the requirement of "a" and
    // "b" fails at "b".
    bool HasAllKeys(const std::vector<UnlockKeyId>& required) const override {
        for (const UnlockKeyId& key : required) {
            bool held = false;
            for (const UnlockKeyData& owned : keys) held = held || owned.DefinitionId == key;
            if (!held) return false;
        }
        return true;
    }
    void CheckKeys() override {}
    std::vector<UnlockKeyId> GetMissingKeys(const std::vector<UnlockKeyId>&) const override { return {}; }
    void AddLocationToTapped(const LocationId&) override {}
    LocomotiveId GetLocomotiveDefinitionId(const LocomotiveReferenceId&) const override { return LocomotiveId("loco"); }
    std::int32_t GetLocomotiveFuelEfficiency(const LocomotiveReferenceId&) const override {
        return locomotiveFuelEfficiency;
    }
    std::int32_t GetJobFuelCost(const JobId&) const override { return jobFuelCost; }
    std::string GetJobTypeName(const JobId&) const override { return "Cargo"; }

private:
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

// Static, so the registry outlives the fixtures that pass its address around.
const ModelRegistry& EconomyModels() {
    static const ModelRegistry registry = ModelRegistry::Of<FakeEconomyModel>();
    return registry;
}

class GameModelExtensionsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        // With a fixed clock, a date computed from the server time can be compared exactly. The
        // lambda needs no capture because Now is static.
        context->SetServerTimeSource([] { return Now; });

        const std::string path = (DataFolder() / "data.sqlite").string();
        {
            // The connection lives in a block of its own, so it is closed before LoadDefinitions
            // opens the same file.
            SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            // The tests rely on these rows: 300 is the number of seconds that can be skipped for
            // free, "wood" has no scale type, and "coal_1" and "steel_1" have one each.
            db.exec(
                "CREATE TABLE game_settings (module TEXT, name TEXT, value TEXT);"
                "INSERT INTO game_settings VALUES ('game', 'speed_up_free_limit', '300');"
                "CREATE TABLE material (id TEXT PRIMARY KEY, name_loca_key TEXT, description_loca_key TEXT, "
                "sprite_id TEXT, scale_type TEXT, hidden INTEGER, era_id TEXT, max_gem_price INTEGER, event_id TEXT, "
                "tags TEXT, unlock_by_keys TEXT, gem_price NUMERIC);"
                "INSERT INTO material VALUES ('wood', '', '', '', '', 0, 'era_1', 0, '', '', '', 0);"
                "INSERT INTO material VALUES ('coal_1', '', '', '', 'coal', 0, 'era_1', 0, '', '', '', 0);"
                "INSERT INTO material VALUES ('steel_1', '', '', '', 'steel', 0, 'era_1', 0, '', '', '', 0);");
        }
        context->LoadDefinitions("1", path);

        InitialData data(EconomyModels());
        const std::vector<const ModelRegistry*> assemblies{&EconomyModels()};
        // A fatal failure here makes GoogleTest skip the test body, which would otherwise work
        // with a null economy pointer.
        ASSERT_TRUE(context->LoadData(&data, &assemblies));
        economy = context->Get<FakeEconomyModel>();
    }
    void TearDown() override {
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

public:
    // Public because a test takes its address as a member of GameModelExtensionsTest; C++ does not
    // let a derived class, which each TEST_F is, name a protected member that way.
    void OnLocationToShowNew(const Presentation::Managers::RegionManagerEvents::LocationToShowNewEvent& evt) {
        shownLocations.push_back(evt.LocationId.Id());
    }

protected:
    static inline const System::DateTime Now{2024, 5, 1, 12, 0, 0, System::DateTimeKind::Utc};
    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    GameModelContext* context = nullptr;
    // Owned by the context, so it must not be used once a test has disposed the context.
    FakeEconomyModel* economy = nullptr;
    std::vector<std::string> shownLocations;
};

TEST_F(GameModelExtensionsTest, MaterialAmountsAreBoostedThenDoubledThenReduced) {
    struct Case {
        const char* name;
        const char* material;
        std::int32_t amount;
        RewardOptions options;
        float boost; // multiplying percentage in "material_income"; 0 for none
        std::int32_t money;
        std::vector<std::string> calls;
    };
    // The row with all options shows the order: 10 is boosted to 15, doubled to 30 and cut to
    // 22.5, which rounds to 23. Cutting before doubling would give 11.25, then 11, then 22.
    // Company value points are added to the warehouse and reported to the company, both with the
    // final amount, so 4 doubled gives 8 twice.
    const Case cases[] = {
        {"money under the first milestone",
         "money",
         100,
         RewardOptions::ApplyMoneyReduction,
         0,
         999,
         {"warehouse money 100"}},
        {"money above a 0.25 milestone",
         "money",
         100,
         RewardOptions::ApplyMoneyReduction,
         0,
         5000,
         {"warehouse money 75"}},
        {"boost first, then double", "wood", 10, RewardOptions::DoubledAndBoosted, 50, 0, {"warehouse wood 30"}},
        {"the reduction cuts only money",
         "wood",
         100,
         RewardOptions::ApplyMoneyReduction,
         0,
         5000,
         {"warehouse wood 100"}},
        {"reduction after boost and double", "money", 10, RewardOptions::All, 50, 5000, {"warehouse money 23"}},
        {"no options", "wood", 10, RewardOptions::None, 50, 0, {"warehouse wood 10"}},
        {"era company value",
         "era_company_value_point",
         5,
         RewardOptions::None,
         0,
         0,
         {"warehouse era_company_value_point 5", "company era 5"}},
        {"bonus company value",
         "bonus_company_value_point",
         4,
         RewardOptions::DoubleReward,
         0,
         0,
         {"warehouse bonus_company_value_point 8", "company bonus 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        economy->calls.clear();
        economy->multiplyBoosts.clear();
        if (c.boost != 0) economy->multiplyBoosts["material_income"] = c.boost;
        economy->money = c.money;
        EXPECT_EQ(
            GameModelExtensions::AddReward(*context, Item(ItemCategoryEnum::material, c.material, c.amount), c.options),
            RewardContent::Material);
        // Compares the whole list, so an additional call fails the row just as a wrong one does.
        EXPECT_EQ(economy->calls, c.calls);
    }
}

TEST_F(GameModelExtensionsTest, EachCategoryReachesTheModelThatOwnsIt) {
    // The amount changes its meaning with the category: a count for wagons, seconds for a boost, a
    // stat for locomotives, trains and buildings.
    struct Case {
        ItemCategoryEnum category;
        const char* value;
        std::int32_t amount;
        RewardContent result;
        const char* call; // null for none
    };
    // In the last three rows no model is called. A wagon_scaled item is among them: it has to go
    // through ScaleReward first, which turns it into a plain wagon of the current era.
    const Case cases[] = {
        {ItemCategoryEnum::year, "", 1, RewardContent::None, "next year"},
        {ItemCategoryEnum::locomotive, "steam", 2, RewardContent::Train, "locomotive steam 2"},
        {ItemCategoryEnum::unlock_key, "key_a", 0, RewardContent::UnlockedContent, "key key_a"},
        {ItemCategoryEnum::wagon, "box", 3, RewardContent::Wagon, "wagons box 3 new filled"},
        {ItemCategoryEnum::passenger_train, "coach", 1, RewardContent::PassengerTrain, "passenger train coach 1"},
        {ItemCategoryEnum::boost, "fast", 600, RewardContent::Boost, "boost fast 600"},
        {ItemCategoryEnum::residential_building, "house", 2, RewardContent::None, "residential house 2"},
        {ItemCategoryEnum::service_building, "shop", 1, RewardContent::None, "service shop 1"},
        {ItemCategoryEnum::location_visual_upgrade, "harbour", 1, RewardContent::None, "visual harbour"},
        {ItemCategoryEnum::event_pass, "row_1", 1, RewardContent::None, "event pass pass_of_row_1 row_1"},
        {ItemCategoryEnum::era_pass, "row_2", 1, RewardContent::None, "era pass pass_of_row_2 row_2"},
        {ItemCategoryEnum::wagon_scaled, "box", 1, RewardContent::None, nullptr},
        {ItemCategoryEnum::region, "north", 1, RewardContent::None, nullptr},
        {ItemCategoryEnum::none, "", 1, RewardContent::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(System::ToString(c.category));
        economy->calls.clear();
        EXPECT_EQ(GameModelExtensions::AddReward(*context, Item(c.category, c.value, c.amount)), c.result);
        // A null call stands for an empty list, so those rows also prove that nothing was
        // recorded.
        EXPECT_EQ(economy->calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
}

TEST_F(GameModelExtensionsTest, ACollectionCombinesItsResultsAndAnEmptyOneChangesNothing) {
    // A collection made without items and one made from an empty list are tried separately, as
    // both can occur; neither may reach a model.
    EXPECT_EQ(GameModelExtensions::AddReward(*context, ItemCollectionVO()), RewardContent::None);
    EXPECT_EQ(GameModelExtensions::AddReward(*context, ItemCollectionVO(std::vector<Item>{})), RewardContent::None);
    EXPECT_TRUE(economy->calls.empty());

    const ItemCollectionVO reward(
        std::vector<Item>{Item(ItemCategoryEnum::locomotive, "steam", 1), Item(ItemCategoryEnum::wagon, "box", 2)});
    // The results are flags joined with OR, so a caller can see from one value which kinds of
    // content were granted.
    EXPECT_EQ(GameModelExtensions::AddReward(*context, reward), RewardContent::Train | RewardContent::Wagon);
    EXPECT_EQ(economy->calls, (std::vector<std::string>{"locomotive steam 1", "wagons box 2 new filled"}));
}

TEST_F(GameModelExtensionsTest, AnUnlockKeyIsValidAfterItsDelayAndShowsALocationThatUnlocksOnTap) {
    // The handler is registered before the first reward, since an event published earlier would
    // not be noted.
    context->EventAggregator()->Register<Presentation::Managers::RegionManagerEvents::LocationToShowNewEvent>(
        Quarrowe::Common::MakeHandler<&GameModelExtensionsTest::OnLocationToShowNew>(this));
    // The location needs both keys, so the first one alone must not bring it up.
    economy->location = LocationUnlockInfo{LocationId("harbour"), {UnlockKeyId("a"), UnlockKeyId("b")}, true};

    // For an unlock key the amount is a delay in seconds: 90 makes it valid a minute and a half
    // after Now.
    GameModelExtensions::AddReward(*context, Item(ItemCategoryEnum::unlock_key, "a", 90));
    ASSERT_EQ(economy->keys.size(), 1u);
    EXPECT_EQ(economy->keys[0].ValidFrom, Now + System::TimeSpan::FromSeconds(90));
    EXPECT_TRUE(shownLocations.empty()); // "b" still missing

    GameModelExtensions::AddReward(*context, Item(ItemCategoryEnum::unlock_key, "b", 0));
    EXPECT_EQ(shownLocations, std::vector<std::string>{"harbour"});

    // Both keys are still held at this point, so the flag alone explains why no second location is
    // shown.
    economy->location->UnlockOnTap = false;
    GameModelExtensions::AddReward(*context, Item(ItemCategoryEnum::unlock_key, "b", 0));
    EXPECT_EQ(shownLocations.size(), 1u);
}

TEST_F(GameModelExtensionsTest, FuelCostIsTheBoostedDifferenceButNeverBelowOne) {
    struct Case {
        std::int32_t job;
        std::int32_t train;
        float jobBoost;
        std::int32_t cost;
    };
    // The boost raises the job's cost before the train's figure is taken off: 10 with 50 percent
    // is 15, less 5 gives 10. Differences of 0 (5 and 5) and -6 (3 and 9) are both lifted to 1.
    const Case cases[] = {{5, 5, 0, 1}, {12, 5, 0, 7}, {6, 5, 0, 1}, {7, 5, 0, 2}, {3, 9, 0, 1}, {10, 5, 50, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.job) + " vs " + std::to_string(c.train));
        economy->jobFuelCost = c.job;
        // Feeds the overload that takes a locomotive reference; it looks the figure up in the
        // model, while the other overload gets the number directly. Both must agree.
        economy->locomotiveFuelEfficiency = c.train;
        economy->multiplyBoosts.clear();
        if (c.jobBoost != 0) economy->multiplyBoosts["job_fuel_cost"] = c.jobBoost;
        EXPECT_EQ(GameModelExtensions::CalculateFuelCost(*context, JobId("job"), c.train), c.cost);
        EXPECT_EQ(GameModelExtensions::CalculateFuelCost(*context, JobId("job"), LocomotiveReferenceId("ref")), c.cost);
    }
}

TEST_F(GameModelExtensionsTest, SpeedUpPriceFollowsTheFreeLimitAndTheCurve) {
    struct Case {
        double seconds;
        std::int32_t coefficient;
        std::int32_t gems;
    };
    // The free limit is inclusive: 300 seconds cost nothing, 301 already cost 3 gems. One hour
    // costs 13 with a coefficient of 1 and 26 with 2.
    const Case cases[] = {{300, 1, 0}, {301, 1, 3}, {3600, 1, 13}, {86400, 1, 103}, {3600, 2, 26}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const ValueObjects::Material price = GameModelExtensions::GetSpeedUpPrice(*context, c.seconds, c.coefficient);
        // The price is stated in gems even when the amount is 0, so callers get a usable material
        // in the free case as well.
        EXPECT_EQ(price.DefinitionId, MaterialId("gem"));
        EXPECT_EQ(price.Amount, c.gems);
    }
}

TEST_F(GameModelExtensionsTest, RewardsScaleToTheCurrentEra) {
    economy->scaledMaterials["coal_1"] = "coal_2";
    // 0.35f lies slightly below 0.35. Multiplied by 10 in single precision it rounds to exactly
    // 3.5, which goes up to 4; in double precision the product would stay just under 3.5 and give
    // 3.
    economy->coefficients["steel_1"] = MaterialScaleCoefficient{0.35f, 2.0f};

    // No scale type and no coefficient row: unchanged.
    EXPECT_EQ(GameModelExtensions::ScaleReward(*context, Item(ItemCategoryEnum::material, "wood", 10, true)),
              Item(ItemCategoryEnum::material, "wood", 10, true));
    // The era's material of the same scale type, amount and flag kept.
    EXPECT_EQ(GameModelExtensions::ScaleReward(*context, Item(ItemCategoryEnum::material, "coal_1", 10, true)),
              Item(ItemCategoryEnum::material, "coal_2", 10, true));
    // A row of its own: the coefficient in single precision, rounded like the backend.
    EXPECT_EQ(GameModelExtensions::ScaleReward(*context, Item(ItemCategoryEnum::material, "steel_1", 10)).Amount,
              Utils::MathfExtensions::RoundLikePHP(0.35f * 10.0f));
    // With the last argument set, the second coefficient counts as well: 10 * 0.35 * 2 = 7.
    // Rounding happens once at the end, since rounding 3.5 to 4 first would lead to 8.
    EXPECT_EQ(GameModelExtensions::ScaleReward(*context, Item(ItemCategoryEnum::material, "steel_1", 10), true).Amount,
              7);
    // The same item keeps its amount of 10 here, although "steel_1" has a coefficient.
    EXPECT_EQ(
        GameModelExtensions::ScaleConsumableReward(*context, Item(ItemCategoryEnum::material, "steel_1", 10)).Amount,
        10);
    // A scaled wagon becomes the current era's wagon of its type, not doubleable.
    EXPECT_EQ(GameModelExtensions::ScaleReward(*context, Item(ItemCategoryEnum::wagon_scaled, "box", 2, true)),
              Item(ItemCategoryEnum::wagon, "box_era_2", 2, false));
    // A type without a wagon for the era is an error; the item is not passed through unscaled.
    EXPECT_THROW(GameModelExtensions::ScaleReward(*context, Item(ItemCategoryEnum::wagon_scaled, "missing", 2)),
                 System::InvalidOperationException);

    const ItemCollectionVO rewards(
        std::vector<Item>{Item(ItemCategoryEnum::material, "coal_1", 1), Item(ItemCategoryEnum::boost, "b", 5)});
    const ItemCollectionVO scaled = GameModelExtensions::ScaleRewards(*context, rewards);
    // The boost is not scalable and comes through unchanged, in its old position.
    EXPECT_EQ(*scaled.Items(), (std::vector<Item>{Item(ItemCategoryEnum::material, "coal_2", 1),
                                                  Item(ItemCategoryEnum::boost, "b", 5)}));
    // Scaling builds a new collection and leaves the source as it was, so a caller can scale the
    // same rewards again later.
    EXPECT_EQ(rewards.Items()->at(0).Value, "coal_1");
}

TEST_F(GameModelExtensionsTest, WarehouseTestsAndMissingModels) {
    const ItemCollectionVO fits(
        std::vector<Item>{Item(ItemCategoryEnum::material, "wood", 100), Item(ItemCategoryEnum::boost, "b", 500)});
    const ItemCollectionVO tooMuch(std::vector<Item>{Item(ItemCategoryEnum::material, "wood", 101)});
    EXPECT_TRUE(GameModelExtensions::CanAddReward(*context, fits));
    EXPECT_FALSE(GameModelExtensions::CanAddReward(*context, tooMuch));
    EXPECT_TRUE(GameModelExtensions::HasEnoughMaterials(*context, Item(ItemCategoryEnum::boost, "b", 5)));

    // Takes away the models and the definitions. From here on economy points to nothing valid, so
    // the checks below go through the context alone.
    context->Dispose();
    EXPECT_THROW(GameModelExtensions::AddReward(*context, Item(ItemCategoryEnum::boost, "b", 5)),
                 System::NullReferenceException);
    // 600 seconds are above the free limit of 300, but without definitions that limit cannot be
    // read, and the call throws instead of returning a price.
    EXPECT_THROW(GameModelExtensions::GetSpeedUpPrice(*context, 600), System::NullReferenceException);
}

} // namespace
} // namespace Game::Model
