#include "Scripts/Game/Model/UnlockKey/UnlockKeyModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../SmallModelsFixture.h"
#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineModel.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Factory/FactoryModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/Region/RegionModel.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModelEvents.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyServices.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace Game::Model::UnlockKey {
namespace {

using Quarrowe::Common::Backend::Json;
using Quarrowe::Common::Utils::TypeList;
using namespace Identifiers;

// What the commands issued by the engine reach, in order: wire names of forwarded commands and
// the event model's unlocks.
std::vector<std::string>& Issued() {
    // The list outlives a single test because it is a function-local static. SetUp clears it,
    // otherwise entries of an earlier test in the same process would show up in the next
    // comparison.
    static std::vector<std::string> issued;
    return issued;
}

// Carries no data, and its from_json ignores the input, so reading this type from JSON accepts
// whatever content it is given.
struct EraAndEventsSessionData {};
inline void from_json(const Json&, EraAndEventsSessionData&) {}

// The era and event models are built elsewhere; only their answers to the engine matter here.
class FakeEraAndEvents final : public ModelBase<EraAndEventsSessionData>,
                               public IUnlockKeyEraModel,
                               public IUnlockKeyEventModel {
public:
    QUARROWE_TYPE_NAME(FakeEraAndEvents, "Tests.FakeEraAndEvents");
    static constexpr ModelAttribute Model{"test_era_events"};
    using RegistryBases = TypeList<IUnlockKeyEraModel, IUnlockKeyEventModel>;

    // The default matches the era that key_era_2 opens, so that key works unless a test sets
    // another era here.
    EraId nextEra{"era_2"};
    EraId GetNextEraId() const override { return nextEra; }
    // Only counts and leaves nextEra as it is. The "Era:UnlockNext" entry in Issued() therefore
    // comes from the network recorder, and this counter shows separately that the command reached
    // the model.
    void UnlockNextEra() override { ++erasUnlocked; }
    int erasUnlocked = 0;
    // An event unlock arrives as a direct call and not as a command. The "event " prefix keeps it
    // apart from wire names, as in "event event_run_1".
    void UnlockEventByKey(const EventRunId& id) override { Issued().push_back("event " + id.Id()); }
};

const ModelRegistry& UnlockModels() {
    // Built on first use and kept for the whole run, because Models() hands out a reference to it.
    static const ModelRegistry registry =
        ModelRegistry::Of<UnlockKeyModel, Region::RegionModel, MaterialAvailability::MaterialAvailabilityModel,
                          Location::LocationModel, SupplyDepot::SupplyDepotModel,
                          CargoAutomation::CargoAutomationLineModel, PassengerAutomation::PassengerAutomationDepotModel,
                          Factory::FactoryModel, FakeEraAndEvents>();
    return registry;
}

// Stand-ins for the unlock commands of models not built yet; each records itself when it runs.
#define UNLOCK_TEST_COMMAND(Name, Input, Wire)                                                                  \
    class Name final : public Quarrowe::Common::CommandBase<GameModelContext, Input> {                          \
        QUARROWE_COMMAND(Name, "Tests." #Name, Quarrowe::Common::CommandAttribute(Wire));                       \
                                                                                                                \
    protected:                                                                                                  \
        const Quarrowe::Common::ICommandOutputData* Execute(Input) override { return CommandOutput::Server(); } \
    }
// The wire name given here is what IssuingNetwork later writes to Issued(). Execute changes no
// model, so tests can see these four unlocks only through that name.
UNLOCK_TEST_COMMAND(TestLocationUnlock, LocationUnlockInput, "Location:Unlock");
UNLOCK_TEST_COMMAND(TestLocationDisable, LocationDisableInput, "Location:Disable");
UNLOCK_TEST_COMMAND(TestMegaJobUnlock, LocomotiveMegaJobUnlockInput, "LocomotiveMegaJob:Unlock");
UNLOCK_TEST_COMMAND(TestSupplyDepotUnlock, SupplyDepotUnlockInput, "SupplyDepot:Unlock");
#undef UNLOCK_TEST_COMMAND

const Quarrowe::Common::CommandRegistry<GameModelContext>& TestCommands() {
    // Has to be static too, as the caller gets a reference.
    static const auto registry =
        Quarrowe::Common::CommandRegistry<GameModelContext>::Of<TestLocationUnlock, TestLocationDisable,
                                                                TestMegaJobUnlock,
                                                                TestSupplyDepotUnlock>();
    return registry;
}

class IssuingNetwork final : public Quarrowe::Common::INetworkCommandProcessor {
public:
    // Input and output are ignored; the attribute alone supplies the recorded name. Since an entry
    // is made only when a command gets this far, an empty Issued() also proves that a command was
    // refused before it was sent.
    void Process(const Quarrowe::Common::CommandInput&, const Quarrowe::Common::ICommandOutputData&,
                 const Quarrowe::Common::CommandAttribute& attribute) override {
        Issued().emplace_back(attribute.CommandName());
    }
};

// Ties the recorder, the model under test and an event counter to one context. Tests either call
// CheckKeys themselves or let the scheduler do it through Advance.
class UnlockKeyModelTest : public Testing::SmallModelsTest {
protected:
    // A fixed start makes validity times exact: 13:00 in a JSON block is one hour after it.
    static inline const System::DateTime Start{2026, 3, 1, 12, 0, 0};

    void SetUp() override {
        // The base SetUp has to run before the recorder is injected, because the context is used
        // right after it.
        Issued().clear();
        SmallModelsTest::SetUp();
        // In place of the fixture's recorder: forwarded commands join Issued().
        context->CommandProcessor().InjectNetworkProcessor(&issuing);
    }
    System::DateTime StartTime() const override { return Start; }
    const ModelRegistry& Models() const override { return UnlockModels(); }

    // Blocks as the backend sends them; an empty text leaves the block out.
    void Load(const std::string& keyBlock, const std::string& regionBlock = "", bool withStandIns = true) {
        SmallModelsTest::Load(Blocks({{"unlock_key", keyBlock}, {"region", regionBlock}}));
        // Has to follow the base Load and precede the first check, which looks for commands to
        // run.
        if (withStandIns) context->CommandProcessor().AddCommandsFromAssembly(TestCommands());
        // Fetched after loading, so the pointer belongs to the model built from the given blocks.
        model = context->Get<UnlockKeyModel>();
        // Registered only after loading, so the counter covers what the test itself causes.
        context->EventAggregator()->Register<UnlockKeyModelEvents::UnlockKeyModelKedChangedEvent>(
            Quarrowe::Common::MakeHandler<&UnlockKeyModelTest::OnChanged>(this));
    }
    // Server time and the scheduler's clock move together; the application ticks its scheduler.
    void Advance(double seconds) {
        // Server time moves first, so a check that runs during the tick already compares ValidFrom
        // with the new time. Tests that only change now leave the scheduler alone and call
        // CheckKeys by hand.
        now = now + System::TimeSpan::FromSeconds(seconds);
        RunFrame(seconds);
        app->TickUpdate();
    }
    void OnChanged(const UnlockKeyModelEvents::UnlockKeyModelKedChangedEvent&) { ++changed; }

    // Writes straight into the session data and bypasses the reward path. No check gets scheduled
    // this way, so the test has to start one. With the default delay the key is valid at once.
    void Own(const std::string& key, System::TimeSpan delay = System::TimeSpan::Zero) {
        model->Data().UnlockKeys.emplace_back(UnlockKeyId(key), now + delay);
    }
    // Lists each stored entry in stored order, duplicates and keys that are not valid yet
    // included, so comparisons also cover the order.
    std::vector<std::string> OwnedIds() const {
        std::vector<std::string> ids;
        for (const auto& entry : model->Data().UnlockKeys) ids.push_back(entry.DefinitionId.Id());
        return ids;
    }
    static std::vector<UnlockKeyId> Keys(std::initializer_list<const char*> ids) {
        std::vector<UnlockKeyId> keys;
        for (const char* id : ids) keys.emplace_back(id);
        return keys;
    }

    IssuingNetwork issuing;
    // Null until Load has run; Own and OwnedIds dereference it without a test.
    UnlockKeyModel* model = nullptr;
    // Starts at zero for each test because GoogleTest builds a new fixture object each time,
    // unlike the static list behind Issued().
    int changed = 0;
};

TEST_F(UnlockKeyModelTest, LoadsKeysFromTheBlockOrStartsEmpty) {
    Load(R"({"UnlockKeys": [{"DefinitionId": "key_a", "ValidFrom": "2026-03-01T13:00:00Z", "IsUsed": false}]})");
    ASSERT_EQ(model->Data().UnlockKeys.size(), 1u);
    EXPECT_EQ(model->Data().UnlockKeys[0].DefinitionId, UnlockKeyId("key_a"));
    EXPECT_EQ(model->Data().UnlockKeys[0].ValidFrom, Start + System::TimeSpan::FromHours(1));
    // Both interface lookups have to lead to the same object, so that rewards land in the model
    // that runs the checks.
    EXPECT_EQ(context->GetReadOnly<IUnlockKeyModel>(), model);
    EXPECT_EQ(context->GetReadOnly<Rewards::IUnlockKeyRewardTarget>(), model);
}

TEST_F(UnlockKeyModelTest, WithoutBlockOwnsNothingAndAChecksIssuesNothing) {
    Load("");
    EXPECT_TRUE(model->Data().UnlockKeys.empty());
    model->CheckKeys();
    EXPECT_TRUE(Issued().empty());
    // The events come even when no key is owned, so the total says how many passes ran and not how
    // many unlocks happened.
    EXPECT_EQ(changed, 12) << "one event per content type's pass";
}

// The result is true when the number of matches between valid owned entries and listed keys equals
// the length of the list. With key_a owned twice, {key_a} gives 2 matches against 1 and fails,
// while {key_a, key_b} gives 2 against 2 and passes. An empty list compares 0 with 0.
TEST_F(UnlockKeyModelTest, HasAllKeysCountsValidPairs) {
    Load("");
    Own("key_a");
    Own("key_a");
    Own("key_c", System::TimeSpan::FromHours(1));
    struct Case {
        std::vector<UnlockKeyId> keys;
        bool expected;
    };
    const Case cases[] = {
        {{}, true},
        {Keys({"key_a"}), false},         // two matching pairs for one listed key
        {Keys({"key_a", "key_b"}), true}, // duplicates count for the missing key
        {Keys({"key_c"}), false},         // not valid yet
        {Keys({"key_b"}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.size());
        EXPECT_EQ(model->HasAllKeys(c.keys), c.expected);
    }
    // Lands exactly on ValidFrom, which shows that the start moment itself already counts as
    // valid.
    now += System::TimeSpan::FromHours(1);
    EXPECT_TRUE(model->HasAllKeys(Keys({"key_c"})));
}

// A key counts as missing only if no entry for it exists; one that becomes valid in an hour is not
// missing. The result keeps the order of the question, hence key_c before key_a.
TEST_F(UnlockKeyModelTest, GetMissingKeysIgnoresValidity) {
    Load("");
    Own("key_b", System::TimeSpan::FromHours(1));
    EXPECT_TRUE(model->GetMissingKeys({}).empty());
    EXPECT_TRUE(model->GetMissingKeys(Keys({"key_b"})).empty());
    const auto missing = model->GetMissingKeys(Keys({"key_c", "key_b", "key_a"}));
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0], UnlockKeyId("key_c"));
    EXPECT_EQ(missing[1], UnlockKeyId("key_a"));
}

TEST_F(UnlockKeyModelTest, BothFactoryKeysUnlockOnceAndAreConsumed) {
    Load("");
    Own("key_factory_a");
    Own("key_factory_b");
    Own("key_factory_b", System::TimeSpan::FromHours(1));
    model->CheckKeys();
    // Three entries match the two keys, yet the command goes out once. Consumption goes by id and
    // not by entry.
    EXPECT_EQ(Issued(), std::vector<std::string>{"Factory:Unlock"});
    EXPECT_TRUE(OwnedIds().empty()) << "a duplicate not valid yet goes too";
}

TEST_F(UnlockKeyModelTest, AKeyNotValidYetWaitsForALaterCheck) {
    Load("");
    Own("key_factory_a");
    Own("key_factory_b", System::TimeSpan::FromHours(1));
    model->CheckKeys();
    EXPECT_TRUE(Issued().empty());
    EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"key_factory_a", "key_factory_b"}));
    // An incomplete set leaves no trace: the valid half stays in the list and is not marked as
    // used, so the later check can still count it.
    EXPECT_FALSE(model->Data().UnlockKeys[0].IsUsed);
    now += System::TimeSpan::FromHours(1);
    model->CheckKeys();
    EXPECT_EQ(Issued(), std::vector<std::string>{"Factory:Unlock"});
    EXPECT_TRUE(OwnedIds().empty());
}

// The owned order must not influence the result, so the keys go in backwards and the commands are
// expected in the order of the passes.
TEST_F(UnlockKeyModelTest, ContentTypesAreCheckedInTheFixedOrder) {
    Load("");
    // Owned in the reverse of the check order.
    for (const char* key : {"key_supply_depot", "key_event_run", "key_passenger_line", "key_cargo_line",
                            "key_wagon_job", "key_mega_job_1", "key_factory_a", "key_factory_b", "key_lock_location_c",
                            "key_location_a", "key_region_3", "key_era_2", "key_c"}) {
        Own(key);
    }
    model->CheckKeys();
    // Thirteen keys give eleven entries: the two factory keys share one command, and the wagon job
    // key produces only a warning.
    EXPECT_EQ(Issued(),
              (std::vector<std::string>{
                  "MaterialAvailability:Unlock", "Era:UnlockNext", "Region:Unlock", "Location:Unlock",
                  "Location:Disable", "Factory:Unlock", "LocomotiveMegaJob:Unlock", "CargoAutomationLine:Unlock",
                  "PassengerAutomationDepot:UnlockLine", "event event_run_1", "SupplyDepot:Unlock"}));
    EXPECT_TRUE(
        context->Get<MaterialAvailability::MaterialAvailabilityModel>()->IsMaterialUnlocked(MaterialId("diesel")));
    EXPECT_TRUE(context->Get<Region::RegionModel>()->IsRegionUnlocked(RegionId("region_3")));
    EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"key_event_run", "key_wagon_job"})) << "never consumed here";
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning), std::vector<std::string>{"ToDo: Implement: mega_job_wagon"});
    EXPECT_EQ(changed, 12);
    // The wagon key stays and warns again on every pass.
    model->CheckKeys();
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning).size(), 2u);
}

TEST_F(UnlockKeyModelTest, AnEraThatIsNotNextKeepsItsKey) {
    Load("");
    // key_era_2 opens era_2, so with era_1 next no command is issued and the key has to stay
    // unused.
    context->Get<FakeEraAndEvents>()->nextEra = EraId("era_1");
    Own("key_era_2");
    model->CheckKeys();
    EXPECT_TRUE(Issued().empty());
    ASSERT_EQ(OwnedIds(), std::vector<std::string>{"key_era_2"});
    EXPECT_FALSE(model->Data().UnlockKeys[0].IsUsed);
}

TEST_F(UnlockKeyModelTest, ALocationThatUnlocksOnTapWaitsForTheTap) {
    Load("");
    Own("key_location_b");
    Own("key_location_b2");
    model->CheckKeys();
    EXPECT_TRUE(Issued().empty());
    EXPECT_EQ(OwnedIds().size(), 2u);
    // Owning both keys is not enough for this location. The tap completes the condition and issues
    // the command itself, without a further CheckKeys, and one command uses up both keys.
    model->AddLocationToTapped(LocationId("location_b"));
    EXPECT_EQ(Issued(), std::vector<std::string>{"Location:Unlock"});
    EXPECT_TRUE(OwnedIds().empty());
}

TEST_F(UnlockKeyModelTest, KeysOfARefusedUnlockAreKept) {
    // region_3 is already unlocked, so "Region:Unlock" fails validation and is never sent.
    Load("", R"({"Regions": [{"DefinitionId": "region_3", "UnlockedAt": "2026-01-01T00:00:00Z"}]})");
    // Keys are given up only once the command has gone through. Dropping them earlier would lose
    // the key without opening the region.
    Own("key_region_3");
    model->CheckKeys();
    EXPECT_TRUE(Issued().empty());
    ASSERT_EQ(OwnedIds(), std::vector<std::string>{"key_region_3"});
    EXPECT_FALSE(model->Data().UnlockKeys[0].IsUsed);
}

// The era's own command runs what the engine issues, without the test commands.
TEST_F(UnlockKeyModelTest, TheEraCommandMovesOnWhenTheEngineIssuesIt) {
    Load("", "", false);
    Own("key_era_2");
    model->CheckKeys();
    EXPECT_EQ(Issued(), std::vector<std::string>{"Era:UnlockNext"});
    EXPECT_EQ(context->Get<FakeEraAndEvents>()->erasUnlocked, 1);
    EXPECT_TRUE(OwnedIds().empty());
}

TEST_F(UnlockKeyModelTest, GrantedKeysCauseOneCheckTwoSecondsAfterTheFirst) {
    Load("");
    // A reward of three keys, the last with a one-second delay.
    GameModelExtensions::AddReward(
        *context, ValueObjects::ItemCollectionVO({
                      ValueObjects::Item(::Definitions::ItemCategoryEnum::unlock_key, "key_factory_a", 0),
                      ValueObjects::Item(::Definitions::ItemCategoryEnum::unlock_key, "key_factory_b", 1),
                      ValueObjects::Item(::Definitions::ItemCategoryEnum::unlock_key, "key_c", 0),
                  }));
    ASSERT_EQ(OwnedIds().size(), 3u);
    // The amount of an unlock_key item is its delay in seconds: amount 1 makes key_factory_b valid
    // one second after Start.
    EXPECT_EQ(model->Data().UnlockKeys[1].ValidFrom, Start + System::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(model->IsCheckPending());
    // One event for each granted key; the check has not run yet.
    EXPECT_EQ(changed, 3);

    // The two steps enclose the two-second mark: nothing at 1.9, the check at 2.1. By then
    // key_factory_b has been valid for about a second, so the factory unlocks in the same check.
    Advance(1.9);
    EXPECT_TRUE(Issued().empty());
    Advance(0.2);
    EXPECT_EQ(Issued(), (std::vector<std::string>{"MaterialAvailability:Unlock", "Factory:Unlock"}));
    EXPECT_FALSE(model->IsCheckPending());
    EXPECT_EQ(changed, 3 + 12) << "one check only";
    // Three grants must not leave further checks queued, so a long wait adds no events.
    Advance(10.0);
    EXPECT_EQ(changed, 3 + 12);
}

TEST_F(UnlockKeyModelTest, BadDefinitionsFailTheCheck) {
    Load("");
    for (const char* key : {"key_unknown", "key_factory_missing"}) {
        SCOPED_TRACE(key);
        // Removes the key of the previous round, which would otherwise still be there and could
        // cause the exception by itself.
        model->Data().UnlockKeys.clear();
        Own(key);
        EXPECT_THROW(model->CheckKeys(), ::Definitions::DefinitionNotFoundException);
    }
    model->Data().UnlockKeys.clear();
    Own("key_bad_type");
    // EXPECT_THROW also accepts derived types, so this asks only for some System::Exception.
    EXPECT_THROW(model->CheckKeys(), System::Exception);
}

TEST_F(UnlockKeyModelTest, FindsTheLocationAKeyOpens) {
    Load("");
    // No key is owned here: the lookup works from the definitions. Either key of a location with
    // several is enough to find it, and a key that opens something else gives an empty result
    // instead of an exception.
    const auto info = model->GetLocationDefinitionsByUnlockKey(UnlockKeyId("key_location_b2"));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Id, LocationId("location_b"));
    EXPECT_TRUE(info->UnlockOnTap);
    EXPECT_EQ(info->UnlockByKeys.size(), 2u);
    EXPECT_FALSE(model->GetLocationDefinitionsByUnlockKey(UnlockKeyId("key_factory_a")).has_value());
}

} // namespace
} // namespace Game::Model::UnlockKey
