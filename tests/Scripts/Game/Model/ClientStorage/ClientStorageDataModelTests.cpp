/*
 * Checks the player's key and value store, from a setter through its store command to the block
 * read at the next load. A Session starts an application over the fixture definitions, loads an
 * optional block and hands out the model, while RecordingNetwork keeps the commands the model
 * sends. BlockFrom folds those commands into a new block, so a second Session can show what
 * survives a login. The last test sends through the real command sender to a test backend and
 * rebuilds the block from what arrived there.
 */
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.Backend/GameClock.h"
#include "Quarrowe.Common.Backend/Commands/CommandsProcessor.h"
#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataEvents.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataIds.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataStoreCommand.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Model::ClientStorageData {
namespace {

using Quarrowe::Common::Backend::InitialDataResponse;
using Quarrowe::Common::Backend::Json;
using Ids = ClientStorageDataIds;

struct SentCommand {
    std::string Name;
    Json Parameters;
};

// Records commands and gives no answer, so whatever a test reads from the model afterwards is the
// local change and not a reply.
class RecordingNetwork final : public Quarrowe::Common::INetworkCommandProcessor {
public:
    void Process(const Quarrowe::Common::CommandInput& inputData, const Quarrowe::Common::ICommandOutputData&,
                 const Quarrowe::Common::CommandAttribute& attribute) override {
        Sent.push_back({std::string(attribute.CommandName()), inputData.ToJson()});
        // Checked inside the recorder, so the rule covers each command that passes through it,
        // including those sent during the load.
        EXPECT_TRUE(attribute.SendImmediately());
    }
    std::vector<SentCommand> Sent;
};

// A session over the fixture definitions; `block` is the player's "client_storage_data" (none
// when empty).
class Session {
public:
    // With a sender of its own the caller bypasses the recorder, whose list then stays empty. That
    // sender has to outlive the session.
    explicit Session(const std::string& block = {}, Quarrowe::Common::INetworkCommandProcessor* sender = nullptr) {
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        // A fixed time in the afternoon, so that a date cut to midnight differs visibly from the
        // clock.
        context->SetServerTimeSource([] { return System::DateTime(2024, 5, 1, 15, 30, 0, System::DateTimeKind::Utc); });
        // Has to come before LoadData, because loading can itself send stores for a new player.
        context->CommandProcessor().InjectNetworkProcessor(sender != nullptr ? sender : &network);
        InitialData data(GameModels());
        if (!block.empty()) {
            // The block is wrapped as one entry of a login response, so it takes the same parsing
            // path as real initial data. Without a block this step is skipped and the model loads
            // as for a new player.
            data.ParseData(
                Json::parse(R"({"Success": true, "Data": [{"Type": "client_storage_data", "Data": )" + block + "}]}")
                    .get<InitialDataResponse>());
        }
        // An exception, because the fatal assertions of GoogleTest can't be used in a constructor.
        if (!context->LoadData(data)) throw System::InvalidOperationException("load failed");
        model = context->Get<ClientStorageDataModel>();
    }
    ~Session() { app->Dispose(); }

    // Declared before the application and therefore destroyed after it, so the injected pointer
    // stays valid until the application is gone.
    RecordingNetwork network;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // This pointer and the model point into the application and own nothing; they are of no use
    // after Dispose.
    GameModelContext* context = nullptr;
    ClientStorageDataModel* model = nullptr;
};

// What the backend keeps of the store commands: the whole value of each key, the latest winning.
std::string BlockFrom(const std::vector<SentCommand>& sent, Json block = Json{{"ClientData", Json::array()}}) {
    // The order of the commands matters. Stores of 5 and then 6 under one key leave a single entry
    // with 6, since a known key is overwritten in place and a new one is appended.
    for (const SentCommand& command : sent) {
        EXPECT_EQ(command.Name, "ClientDataStorage:Store");
        bool replaced = false;
        for (Json& entry : block["ClientData"]) {
            if (entry["Key"] == command.Parameters["Key"]) {
                entry["Data"] = command.Parameters["Data"];
                replaced = true;
            }
        }
        if (!replaced)
            block["ClientData"].push_back({{"Key", command.Parameters["Key"]}, {"Data", command.Parameters["Data"]}});
    }
    return block.dump();
}

// Registered by address, so it has to be unregistered before it goes out of scope.
struct ChangeCounter {
    void OnChanged(const ClientStorageDataEvents::ClientStorageDataChangedEvent&) { ++Count; }
    int Count = 0;
};

class ClientStorageDataModelTest : public TestSupport::EngineTest {
protected:
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
};

TEST_F(ClientStorageDataModelTest, ANewPlayerMarksTheOpenLocationAndRegionSeenWithOneStoreEach) {
    Session session;
    // Both stores were sent while the Session was being built: without a block, the load itself
    // marks the location first and then the region.
    ASSERT_EQ(session.network.Sent.size(), 2u);
    EXPECT_EQ(session.network.Sent[0].Parameters, (Json{{"Key", "region_location_seen"}, {"Data", "location_start"}}));
    EXPECT_EQ(session.network.Sent[1].Parameters, (Json{{"Key", "region_seen"}, {"Data", "region_1"}}));
    EXPECT_TRUE(session.model->IsRegionSeen(Identifiers::RegionId("region_1")));
    EXPECT_FALSE(session.model->IsRegionSeen(Identifiers::RegionId("region_2")));
}

TEST_F(ClientStorageDataModelTest, SeenListsGrowByOneStoreOfTheWholeValueAndIgnoreRepeats) {
    Session session(R"({"ClientData": [{"Key": "region_seen", "Data": "region_1"},
                                      {"Key": "region_location_seen", "Data": "location_start"}]})");
    EXPECT_TRUE(session.network.Sent.empty()); // nothing new at a later login

    ChangeCounter counter;
    session.context->EventAggregator()->Register<ClientStorageDataEvents::ClientStorageDataChangedEvent>(
        Quarrowe::Common::MakeHandler<&ChangeCounter::OnChanged>(&counter));
    session.model->SetRegionSeen(Identifiers::RegionId("region_2"));
    EXPECT_TRUE(session.model->IsRegionSeen(Identifiers::RegionId("region_2"))); // before any answer
    // The repeat must neither store nor raise the event. Both counts below stay at 1, although the
    // setter ran twice.
    session.model->SetRegionSeen(Identifiers::RegionId("region_2"));
    ASSERT_EQ(session.network.Sent.size(), 1u);
    // A store replaces the value under its key, so the new id travels with the old ones, joined by
    // semicolons. Sending region_2 alone would lose region_1.
    EXPECT_EQ(session.network.Sent[0].Parameters, (Json{{"Key", "region_seen"}, {"Data", "region_1;region_2"}}));
    EXPECT_EQ(counter.Count, 1);
    // The counter was declared after the session and is destroyed first, so its registration must
    // not remain. A second handler built from the same method and object identifies it.
    session.context->EventAggregator()->Unregister<ClientStorageDataEvents::ClientStorageDataChangedEvent>(
        Quarrowe::Common::MakeHandler<&ChangeCounter::OnChanged>(&counter));
}

TEST_F(ClientStorageDataModelTest, CompositeValuesUseTheirOwnParts) {
    Session session;
    const Identifiers::SpecialOfferId offer("offer_x");
    // The number is part of what is remembered: having seen the offer with 2 says nothing about 3,
    // nor about the separate notice that it expires soon.
    session.model->SetSpecialOfferSeen(offer, 2);
    EXPECT_TRUE(session.model->IsSpecialOfferSeen(offer, 2));
    EXPECT_FALSE(session.model->IsSpecialOfferSeen(offer, 3));
    EXPECT_FALSE(session.model->IsSpecialOfferExpireSoonSeen(offer, 2));
    session.model->SetFactoryBuildingUpgradeSeen(Identifiers::FactoryId("f1"), Identifiers::FactoryLevelId("f1_l2"));
    // The factory and the level are joined by three underscores, f1 + ___ + f1_l2. The ids contain
    // single underscores themselves, which would not work as a separator.
    EXPECT_EQ(session.model->GetStorageData(Ids::FACTORY_UPGRADE_SEEN)->Data(), "f1___f1_l2");
    session.model->SetPassengerAutomationIncomeClaimSeen();
    EXPECT_TRUE(session.model->IsPassengerAutomationIncomeClaimSeen());
    EXPECT_EQ(session.model->GetStorageData(Ids::PASSENGER_AUTOMATION_LINE_INCOME_CLAIM_SEEN)->Data(), "1");
}

TEST_F(ClientStorageDataModelTest, AStoreReplacesTheWholeValueAndTheNextTestSplitsItAgain) {
    Session session(R"({"ClientData": [{"Key": "locomotive_seen", "Data": "a;b"}]})");
    EXPECT_TRUE(session.model->IsLocomotiveSeen(Identifiers::LocomotiveId("b")));
    // Goes past the setters straight to the command. The model has already split the old value for
    // the test of b, so the new value must be split afresh or b would still count as seen.
    session.context->CommandProcessor().Process(ClientStorageDataStoreInput("locomotive_seen", "c;;d"));
    EXPECT_FALSE(session.model->IsLocomotiveSeen(Identifiers::LocomotiveId("b")));
    EXPECT_TRUE(session.model->IsLocomotiveSeen(Identifiers::LocomotiveId("d")));
    EXPECT_TRUE(session.model->IsExistInStorageData("locomotive_seen", "")); // empty parts are kept
    const auto& entries = session.model->GetData().ClientData;
    // A store on a known key has to change its entry; a second entry would leave it open which of
    // the two is read.
    EXPECT_EQ(
        std::count_if(entries.begin(), entries.end(), [](const StorageData& e) { return e.Key == "locomotive_seen"; }),
        1);
}

TEST_F(ClientStorageDataModelTest, SettingsAndHintsReadTheirDefaultsAndRejectNonNumbers) {
    Session session(R"({"ClientData": [{"Key": "setting_music", "Data": "0"}, {"Key": "hint_map", "Data": "x"}]})");
    EXPECT_TRUE(session.model->GetBoolSetting(Ids::SETTING_SOUNDS, true));
    // The stored 0 wins over the default of true; the default applies when there is no entry at
    // all.
    EXPECT_FALSE(session.model->GetBoolSetting(Ids::SETTING_MUSIC, true));
    EXPECT_EQ(session.model->GetIntSetting(Ids::SETTING_QUALITY_LEVEL, 3), 3);
    EXPECT_FALSE(session.model->IsHintSet(Ids::HINT_DEPOT));
    // Hints take no default, so a hint that was not stored fails in the same way as one whose text
    // is no number. IsHintSet tells beforehand whether there is one.
    EXPECT_THROW(session.model->GetHint(Ids::HINT_DEPOT), System::FormatException);
    EXPECT_THROW(session.model->GetHint(Ids::HINT_MAP), System::FormatException);

    session.model->SetSetting(Ids::SETTING_SOUNDS, false);
    session.model->SetSetting(Ids::SETTING_QUALITY_LEVEL, 2);
    // Replaces the unreadable x, after which the same getter that threw gives the number.
    session.model->SetHint(Ids::HINT_MAP, 1);
    EXPECT_FALSE(session.model->GetBoolSetting(Ids::SETTING_SOUNDS, true));
    // The default passed here is 0, unlike the earlier 3, so a result of 2 can only come from the
    // store.
    EXPECT_EQ(session.model->GetIntSetting(Ids::SETTING_QUALITY_LEVEL, 0), 2);
    EXPECT_EQ(session.model->GetHint(Ids::HINT_MAP), 1);
}

TEST_F(ClientStorageDataModelTest, TheLowMemoryDateIsTheServerMidnight) {
    Session session;
    // Without an entry the date has 0 ticks, which a caller can take as not set.
    EXPECT_EQ(session.model->GetShitDeviceDateTime().Ticks(), 0);
    session.model->SetShitDeviceDateTime();
    // The session's clock stands at 15:30, and the stored value drops the time of day. It is kept
    // as the decimal text of the ticks.
    EXPECT_EQ(session.model->GetShitDeviceDateTime().Ticks(), System::DateTime(2024, 5, 1).Ticks());
    EXPECT_EQ(session.model->GetStorageData("shit_device_data")->Data(),
              std::to_string(System::DateTime(2024, 5, 1).Ticks()));
}

TEST_F(ClientStorageDataModelTest, SeenListsAndSettingsComeBackAtTheNextLoad) {
    std::string block;
    {
        // The inner scope disposes of the first application before the next one starts; the
        // block's text is all that passes between them.
        Session first;
        first.model->SetLocomotiveSeen(Identifiers::LocomotiveId("loco_1"));
        first.model->SetLocomotiveSeen(Identifiers::LocomotiveId("loco_2"));
        first.model->SetSetting(Ids::SETTING_MUSIC, false);
        first.model->SetSetting(Ids::SETTING_NOTIFICATION_CATEGORY, 5);
        // The second store under the same key, so the rebuilt block must hold 6 and not 5.
        first.model->SetSetting(Ids::SETTING_NOTIFICATION_CATEGORY, 6);
        block = BlockFrom(first.network.Sent);
    }
    Session next(block);
    // The block also contains the two stores of the first load, so the second load finds the
    // location and region already marked and sends nothing.
    EXPECT_TRUE(next.network.Sent.empty());
    EXPECT_TRUE(next.model->IsLocomotiveSeen(Identifiers::LocomotiveId("loco_1")));
    EXPECT_TRUE(next.model->IsLocomotiveSeen(Identifiers::LocomotiveId("loco_2")));
    EXPECT_TRUE(next.model->IsRegionLocationSeen(Identifiers::LocationId("location_start")));
    EXPECT_FALSE(next.model->GetBoolSetting(Ids::SETTING_MUSIC, true));
    EXPECT_EQ(next.model->GetIntSetting(Ids::SETTING_NOTIFICATION_CATEGORY, 0), 6);
}

// The same round trip over loopback: the stores reach the test backend as commands of the
// collection sender, and what it received is the block of the next load.
class ClientStorageBackendTest : public BackendTests::BackendTest {};

TEST_F(ClientStorageBackendTest, StoresReachTheBackendAndComeBackAtTheNextLoad) {
    Engine::ConsoleCapture quiet;
    // The order is fixed: the backend is found, then the device logs in, and the senders are set
    // up before the command processor is built on the facade.
    ASSERT_TRUE(Discover());
    ASSERT_TRUE(LoginByDevice().Success);
    Facade().InitSenders();
    // Declared outside the inner scope, so it outlives the session that sends through it.
    Quarrowe::Common::Backend::CommandsProcessor sender(Facade());
    std::vector<SentCommand> received;
    {
        Session first({}, &sender);
        // Together with the two stores of a new player's load, these three setters make the five
        // that the loop below waits for.
        first.model->SetRegionLocationSeen(Identifiers::LocationId("location_a"));
        first.model->SetSetting(Ids::SETTING_METRIC_UNITS, true);
        first.model->SetSetting(Ids::SETTING_QUALITY_LEVEL, 2);
        // The sender bundles commands, so one received body can hold several. Counting goes by
        // command and not by body, and other commands in a bundle are left out.
        const auto collected = [&] {
            std::size_t count = 0;
            for (const Json& body : Server().Commands().Received("command_processing_collection")) {
                for (const Json& command : body["Commands"]) count += command["Command"] == "ClientDataStorage:Store";
            }
            return count;
        };
        // Frames as the session drives them: the engine's, then the facade's step. Frames while a
        // collection is out do not count (see GameClock): a loaded machine answers late, not never.
        BackendTests::GameClock clock;
        // Ends when the five stores have arrived, after 4000 counted frames, or when the clock
        // gives up. The check after the loop tells the first case from the other two.
        for (int frame = 0; frame < 4000 && collected() < 5 && !clock.Exhausted();) {
            const double next = clock.NextFrame(Facade().GetCommandsSender(), 0.25);
            // While work is queued for the main thread the frame takes no game time, so the queue
            // is run before time moves on.
            const double dt = System::MainThread::PendingPostCount() > 0 ? 0.0 : next;
            RunFrame(dt);
            Facade().Update(static_cast<float>(dt));
            if (!clock.Sending()) ++frame;
        }
        ASSERT_EQ(collected(), 5u);
        // Collected in the order of arrival, because BlockFrom lets the later of two stores under
        // one key win.
        for (const Json& body : Server().Commands().Received("command_processing_collection")) {
            for (const Json& command : body["Commands"]) {
                if (command["Command"] == "ClientDataStorage:Store")
                    received.push_back({command["Command"], command["Parameters"]});
            }
        }
    }
    Session next(BlockFrom(received));
    EXPECT_TRUE(next.network.Sent.empty());
    // location_start comes from the load and location_a from the setter. Both are there because
    // the second store held the whole list, although it replaced the first.
    EXPECT_TRUE(next.model->IsRegionLocationSeen(Identifiers::LocationId("location_start")));
    EXPECT_TRUE(next.model->IsRegionLocationSeen(Identifiers::LocationId("location_a")));
    EXPECT_TRUE(next.model->IsRegionSeen(Identifiers::RegionId("region_1")));
    EXPECT_TRUE(next.model->GetBoolSetting(Ids::SETTING_METRIC_UNITS, false));
    EXPECT_EQ(next.model->GetIntSetting(Ids::SETTING_QUALITY_LEVEL, 0), 2);
}

} // namespace
} // namespace Game::Model::ClientStorageData
