/*
 * Covers the unlocking of regions at two levels. The first group loads the region model with a
 * fake for keys and warehouse, sends unlock commands through the command processor, and then
 * compares the recorded regions, the rewards paid, the events raised and the commands sent. The
 * second group reads the definition tables directly, with no model loaded, and checks parsing, the
 * region queries and the graphics lookup. In the first group Load must run before anything else,
 * because it fills the model and fake pointers.
 */
#include "Scripts/Game/Model/Region/RegionModel.h"

#include <algorithm>
#include <unordered_set>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../SmallModelsFixture.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Region/RegionDefinitionExtension.h"
#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "Scripts/Game/Model/Region/RegionUnlockCommand.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/UnlockKey/IUnlockKeyModel.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace Game::Model::Region {
namespace {

using Quarrowe::Common::Backend::Json;
using Quarrowe::Common::Utils::TypeList;
using namespace Identifiers;

struct KeysSessionData {};
// Ignores its input, so the fake loads whatever JSON it is given and starts with no state.
inline void from_json(const Json&, KeysSessionData&) {}

// The unlock engine's key test and the warehouse's reward target, which the regions reach through
// the context; the real ones belong to other models.
class FakeKeysAndWarehouse final : public ModelBase<KeysSessionData>,
                                   public UnlockKey::IUnlockKeyModel,
                                   public Rewards::IWarehouseRewardTarget {
public:
    QUARROWE_TYPE_NAME(FakeKeysAndWarehouse, "Tests.FakeKeysAndWarehouse");
    static constexpr ModelAttribute Model{"test_keys"};
    using RegistryBases = TypeList<UnlockKey::IUnlockKeyModel, Rewards::IWarehouseRewardTarget>;

    // Raw key ids the player holds. Empty until a test fills it, so at first any location that
    // needs a key stays closed.
    std::vector<std::string> owned;
    // One text per warehouse call, such as "money 500", in call order.
    std::vector<std::string> added;

    // True when each asked key is owned. For an empty list all_of gives true, so a location
    // without keys passes here too and has to be left out of the unlockable ones by the model.
    bool HasAllKeys(const std::vector<UnlockKeyId>& keys) const override {
        return std::all_of(keys.begin(), keys.end(), [&](const UnlockKeyId& key) {
            return std::find(owned.begin(), owned.end(), key.Id()) != owned.end();
        });
    }
    void CheckKeys() override {}
    std::vector<UnlockKeyId> GetMissingKeys(const std::vector<UnlockKeyId>&) const override { return {}; }
    void AddLocationToTapped(const LocationId&) override {}
    void Add(const MaterialId& id, std::int32_t amount) override {
        added.push_back(id.Id() + " " + std::to_string(amount));
    }
    // Writes to the same list as Add with the sign turned, so removing 5 money gives "money -5". A
    // payment by mistake would therefore break the tests that compare the rewards.
    void Remove(const MaterialId& id, std::int32_t amount) override {
        added.push_back(id.Id() + " " + std::to_string(-amount));
    }
    std::shared_ptr<const ::Definitions::MaterialDefinition> GetScaledMaterialDefinition(
        const std::shared_ptr<const ::Definitions::MaterialDefinition>& material, const EraId&) const override {
        // Hands the material back unchanged; with no scaling in play, the amounts in the tests are
        // those of the definition tables.
        return material;
    }
    std::optional<Rewards::MaterialScaleCoefficient> GetMaterialScaleDefinition(const MaterialId&,
                                                                                const EraId&) const override {
        return std::nullopt;
    }
    bool HasMaterialScaleDefinition(const MaterialId&) const override { return false; }
};

const ModelRegistry& RegionModels() {
    // Built on first use and kept for the process, so the reference returned stays valid for each
    // test that loads from it.
    static const ModelRegistry registry = ModelRegistry::Of<RegionModel, FakeKeysAndWarehouse>();
    return registry;
}

class RegionModelTest : public Testing::SmallModelsTest {
protected:
    // A fixed server time, so the recorded UnlockedAt can be compared exactly.
    static inline const System::DateTime Start{2026, 3, 1, 12, 0, 0};

    System::DateTime StartTime() const override { return Start; }
    const ModelRegistry& Models() const override { return RegionModels(); }

    // The block as the backend sends it; an empty text loads the model without its block.
    void Load(const std::string& regionBlock) {
        // This overload hides the one of the base class, hence the qualified call. The models
        // exist only after it, so the pointers and the event handler have to come afterwards.
        SmallModelsTest::Load(Blocks({{"region", regionBlock}}));
        model = context->Get<RegionModel>();
        fake = context->Get<FakeKeysAndWarehouse>();
        context->EventAggregator()->Register<RegionModelEvents::RegionChangedEvent>(
            Quarrowe::Common::MakeHandler<&RegionModelTest::OnRegionChanged>(this));
    }
    void OnRegionChanged(const RegionModelEvents::RegionChangedEvent&) { ++changed; }

    // Takes the whole command route, so one call exercises the model change, the event and the
    // network send. An exception from the command reaches the caller.
    void Unlock(const std::string& id) { context->CommandProcessor().Process(RegionUnlockInput{RegionId(id)}); }

    static std::vector<std::string> Ids(const std::vector<LocationId>& ids) {
        std::vector<std::string> raw;
        for (const auto& id : ids) raw.push_back(id.Id());
        return raw;
    }

    RegionModel* model = nullptr;
    FakeKeysAndWarehouse* fake = nullptr;
    int changed = 0;
};

TEST_F(RegionModelTest, LoadsTheBackendBlock) {
    Load(R"({"Regions": [{"DefinitionId": "region_1", "UnlockedAt": "2026-01-02T03:04:05Z", "CompletedStoryJobCount": 4,
                          "CompletedLocomotiveMegaJobCount": 2}, {"DefinitionId": "region_2", "UnlockedAt": "2026-02-01T00:00:00Z"}]})");

    ASSERT_EQ(model->GetData().Regions.size(), 2u);
    const RegionData* first = model->GetRegionData(RegionId("region_1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->UnlockedAt, System::DateTime(2026, 1, 2, 3, 4, 5));
    // 4 story jobs and 2 locomotive mega jobs make 6. The second region's block names neither
    // count, and both then read as zero.
    EXPECT_EQ(first->CompletedJobsCount(), 6);
    EXPECT_EQ(model->GetRegionData(RegionId("region_2"))->CompletedJobsCount(), 0);
    EXPECT_TRUE(model->IsRegionUnlocked(RegionId("region_2")));
}

TEST_F(RegionModelTest, WithoutItsBlockNoRegionIsUnlocked) {
    Load("");
    // A missing block is a valid start: the queries answer with empty lists, false or null instead
    // of throwing.
    EXPECT_TRUE(model->GetData().Regions.empty());
    EXPECT_FALSE(model->IsRegionUnlocked(RegionId("region_1")));
    EXPECT_EQ(model->GetRegionData(RegionId("region_1")), nullptr);
    EXPECT_TRUE(model->GetUnlockableLocationIds().empty());
}

TEST_F(RegionModelTest, UnlockPaysTheRewardRecordsTheServerTimeAndGoesToTheBackend) {
    Load("");
    Unlock("region_2");

    // The 500 money comes from the reward of region_2 in the definition tables; the command's
    // input carries only the region id.
    EXPECT_EQ(fake->added, (std::vector<std::string>{"money 500"}));
    const RegionData* region = model->GetRegionData(RegionId("region_2"));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->UnlockedAt, Start);
    EXPECT_EQ(region->CompletedJobsCount(), 0);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].Name, "Region:Unlock");
    // Only the region id is sent; neither the reward nor the local unlock time goes along.
    EXPECT_EQ(network.sent[0].Parameters, (Json{{"RegionDefinitionId", "region_2"}}));
}

TEST_F(RegionModelTest, ARegionWithAnEmptyRewardUnlocksWithoutReward) {
    Load("");
    Unlock("region_3");
    EXPECT_TRUE(fake->added.empty());
    EXPECT_TRUE(model->IsRegionUnlocked(RegionId("region_3")));
}

TEST_F(RegionModelTest, ASecondUnlockOfTheSameRegionIsRefusedAndPaysNothing) {
    Load("");
    Unlock("region_2");
    // Moves the clock so that a second recording would show: UnlockedAt would become 13:00 instead
    // of staying at 12:00.
    now = Start + System::TimeSpan::FromHours(1);
    Unlock("region_2");

    EXPECT_EQ(fake->added, (std::vector<std::string>{"money 500"}));
    EXPECT_EQ(model->GetData().Regions.size(), 1u);
    EXPECT_EQ(model->GetRegionData(RegionId("region_2"))->UnlockedAt, Start);
    // The refusal happens locally: the list still holds just the command of the first unlock, and
    // no second event was raised.
    EXPECT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(changed, 1);
}

TEST_F(RegionModelTest, AnUnknownRegionFailsWithNotFoundAndChangesNothing) {
    Load("");
    // The definition is looked up before anything is recorded or sent, so the exception leaves no
    // half-done unlock behind.
    EXPECT_THROW(Unlock("region_nowhere"), ::Definitions::DefinitionNotFoundException);
    EXPECT_TRUE(model->GetData().Regions.empty());
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(RegionModelTest, UnlockableLocationsAreThoseWithKeysAllOwnedInUnlockedRegions) {
    Load(R"({"Regions": [{"DefinitionId": "region_1", "UnlockedAt": "2026-01-01T00:00:00Z"},
                         {"DefinitionId": "region_2", "UnlockedAt": "2026-01-01T00:00:00Z"}]})");
    // location_start has no keys; location_b needs both of its keys; location_d lies in a locked region.
    fake->owned = {"key_location_a", "key_location_b", "key_location_d"};
    // Only location_a passes: location_b has one of its two keys, and the owned key of location_d
    // does not help while its region is locked.
    EXPECT_EQ(Ids(model->GetUnlockableLocationIdsByRegionId(RegionId("region_1"))),
              (std::vector<std::string>{"location_a"}));
    // Nothing in region_2 can be opened yet, because the key of location_c is not owned.
    EXPECT_TRUE(model->GetUnlockableLocationIdsByRegionId(RegionId("region_2")).empty());

    auto all = model->GetUnlockableLocationIds();
    ASSERT_EQ(all.size(), 1u) << "a region with nothing to unlock is left out";
    EXPECT_EQ(Ids(all.at(RegionId("region_1"))), (std::vector<std::string>{"location_a"}));

    // The second key completes location_b, and the key of location_c gives region_2 its first
    // entry, so the map grows from one region to two. The lists are worked out anew on each query;
    // no reload or event is needed after the keys change.
    fake->owned.push_back("key_location_b2");
    fake->owned.push_back("key_location_c");
    all = model->GetUnlockableLocationIds();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(Ids(all.at(RegionId("region_1"))), (std::vector<std::string>{"location_a", "location_b"}));
    EXPECT_EQ(Ids(all.at(RegionId("region_2"))), (std::vector<std::string>{"location_c"}));
    EXPECT_FALSE(all.contains(RegionId("region_3")));
}

// Opens the definition tables without a model context. Disposing in the destructor keeps the
// cached lists from reaching the next test.
class RegionDefinitionsTest : public ::testing::Test {
protected:
    RegionDefinitionsTest() : definitions("1", CORVALE_FIXTURE_DEFINITIONS) {}
    ~RegionDefinitionsTest() override { definitions.Dispose(); }

    static std::vector<std::string> Ids(const RegionDefinitions& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows) ids.push_back(row->IdRaw);
        return ids;
    }

    ::Definitions::GameDefinitions definitions;
};

TEST_F(RegionDefinitionsTest, RowsParseTheirKeysAndReward) {
    const auto region = definitions.Get<::Definitions::RegionDefinition>("region_2");
    EXPECT_EQ(region->EraId(), EraId("era_1"));
    EXPECT_EQ(region->UnlockByKeys(), (std::vector<UnlockKeyId>{UnlockKeyId("key_region_2")}));
    ASSERT_TRUE(region->Reward().has_value());
    ASSERT_EQ(region->Reward()->Items()->size(), 1u);
    EXPECT_EQ(region->Reward()->Items()->at(0).Amount, 500);
    // A region may have no reward at all, so callers have to test has_value before they read the
    // items.
    EXPECT_FALSE(definitions.Get<::Definitions::RegionDefinition>("region_1")->Reward().has_value());

    const auto location = definitions.Get<::Definitions::LocationDefinition>("location_c");
    EXPECT_EQ(location->RegionId(), RegionId("region_2"));
    // Lock keys and unlock keys are separate lists: location_c is locked by key_lock_location_c,
    // but opened by key_location_c in the model tests.
    EXPECT_EQ(location->LockByKeys(), (std::vector<UnlockKeyId>{UnlockKeyId("key_lock_location_c")}));
    EXPECT_TRUE(definitions.Get<::Definitions::LocationDefinition>("location_start")->UnlockByKeys().empty());
    EXPECT_TRUE(definitions.Get<::Definitions::LocationDefinition>("location_b")->UnlockOnTap);
}

TEST_F(RegionDefinitionsTest, QueriesReturnFreshListsInTableOrder) {
    auto all = RegionDefinitionExtension::GetRegionDefinitions(definitions);
    EXPECT_EQ(Ids(all), (std::vector<std::string>{"region_1", "region_2", "region_3", "region_spring", "region_coast",
                                                  "region_hills"}));
    // Empties the caller's list to prove that it is a copy: the table must still hold its 6 rows
    // afterwards.
    all.clear();
    EXPECT_EQ(definitions.Get<::Definitions::RegionDefinition>()->size(), 6u) << "the cached table is untouched";

    EXPECT_EQ(Ids(RegionDefinitionExtension::GetRegionDefinitionsByEra(definitions, EraId("era_1"))),
              (std::vector<std::string>{"region_1", "region_2"}));
    // An era without regions gives an empty list, unlike the lookup of an unknown id, which
    // throws.
    EXPECT_TRUE(RegionDefinitionExtension::GetRegionDefinitionsByEra(definitions, EraId("era_9")).empty());
    EXPECT_EQ(Ids(RegionDefinitionExtension::GetRegionDefinitionsWithAutoUnlock(definitions)),
              (std::vector<std::string>{"region_1"}));
}

TEST_F(RegionDefinitionsTest, RegionGraphicsOfLocations) {
    using Set = std::unordered_set<LocationId, LocationIdHash>;
    // Having graphics is an "any of" question, so the empty set answers false.
    EXPECT_FALSE(RegionDefinitionExtension::HasRegionGraphics(definitions, Set{}));
    EXPECT_FALSE(RegionDefinitionExtension::HasRegionGraphics(definitions,
                                                              Set{LocationId("location_a"), LocationId("location_c")}));
    // One location is enough: location_a alone does not give true, as the check before shows, so
    // the result comes from location_d.
    EXPECT_TRUE(RegionDefinitionExtension::HasRegionGraphics(definitions,
                                                             Set{LocationId("location_a"), LocationId("location_d")}));
    // An unknown location is an error and is not skipped as one without graphics.
    EXPECT_THROW(RegionDefinitionExtension::HasRegionGraphics(definitions, Set{LocationId("location_nowhere")}),
                 ::Definitions::DefinitionNotFoundException);
}

} // namespace
} // namespace Game::Model::Region
