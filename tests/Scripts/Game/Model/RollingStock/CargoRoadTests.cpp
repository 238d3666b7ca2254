// The cargo road end to end, headless: the player's blocks come from the test backend's
// initial-data route, every command goes through the game's command pipeline and over loopback
// HTTP to the test backend, and the backend's server commands come back through the executor.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Commands/CommandsExecutor.h"
#include "Quarrowe.Common.Backend/Commands/CommandsProcessor.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Scripts/Game/Model/CargoJobDispatchingWizard/CargoJobDispatchingWizardCommands.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/Job/JobCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveUtils.h"
#include "Scripts/Game/Model/RollingStock/RollingStockFixture.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoCommands.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/MainThread.h"
#include "System/TimeSpan.h"
#include "TestBackend/TestBackend.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using namespace Quarrowe::Common::Backend;
using System::TimeSpan;
using TestBackend::CommandEndpoints;

// Loaded together with the game's own registry, so the economy the models talk to is the one whose
// stock the test can set and read.
const ModelRegistry& StandIns() {
    static const ModelRegistry registry = ModelRegistry::Of<EconomyStandIn>();
    return registry;
}

// Passes the successful answers on to the game's executor.
class ChainHandler : public ResponseDataHandler {
public:
    // Records each outcome, failed ones included, before anything is passed on. A failed answer
    // stops here, so its commands never reach the executor.
    void HandleResponseData(const ResponseData& responseData) override {
        Handled.push_back(responseData.Success);
        if (responseData.Success) PassToSuccessor(responseData);
    }
    std::vector<bool> Handled;
};

// Owns both ends of the connection and the game between them. SetUp starts the server and the
// application, StartSession logs in and joins them, and the tests then advance time by hand
// through Step.
class CargoRoadTest : public TestSupport::EngineTest {
protected:
    // The same name is used to queue server commands and to read back what arrived; with two
    // different names the test would look at the wrong collection.
    static constexpr const char* Collections = "command_processing_collection";
    // In UTC and equal to the 10:00:00Z used in the blocks and schedules below, so game time and
    // backend time start level.
    static System::DateTime T0() { return System::DateTime(2026, 3, 10, 10, 0, 0, System::DateTimeKind::Utc); }

    void SetUp() override {
        EngineTest::SetUp();
        // Preferences and the log's secrets outlive a single test, so what an earlier one left is
        // cleared before the application is built.
        Engine::Preferences::ResetForTests();
        BackendLog::ResetSecretsForTests();
        // Has to be set before the first request, so that the client accepts the test server's
        // certificate.
        HttpClientSendBehaviour::SetAdditionalCaFile(TestBackend::TestCertificates::Instance().CaFile());
        server = std::make_unique<TestBackend::Server>();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        now = T0();
        // Reads the member on each call, so assigning to now moves the server clock at once and no
        // test has to wait for a train in real time.
        context->SetServerTimeSource([this] { return now; });
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
    }
    // Takes things down from user to used: the context holds a raw pointer to the processor, the
    // processor refers to the facade, and the facade talks to the server. Another order would
    // leave one of them pointing at a destroyed object.
    void TearDown() override {
        app->Dispose();
        app.reset();
        processor.reset();
        facade.reset();
        server.reset();
        // The setting is process-wide, so it is cleared for tests that follow.
        HttpClientSendBehaviour::SetAdditionalCaFile({});
        EngineTest::TearDown();
    }

    // Runs frames until the condition holds or 20 seconds of real time have passed, and then asks
    // it once more, so a timeout gives false instead of hanging. Game time moves by 0.5 s a frame
    // only while main-thread work is pending; otherwise it stands still, and waiting for HTTP does
    // not set off game timers.
    template <class Done>
    bool Until(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            Step(System::MainThread::PendingCount() > 0 ? 0.5 : 0.0);
        return done();
    }
    // Frame first, then the facade with the same time step. The facade is null until StartSession
    // creates it.
    void Step(double dt) {
        RunFrame(dt);
        if (facade) facade->Update(static_cast<float>(dt));
    }
    // Keeps running frames instead of blocking on the task, since answers are worked off by the
    // very thread that waits here.
    template <class T>
    T Await(System::Task<T> task) {
        Until([&] { return task.IsCompleted(); });
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    // Discovery, login, the player's blocks from the rolling-stock table, the pipeline.
    void StartSession() {
        // The addresses and the blocks have to be in place before discovery, because the facade
        // learns from the server where to fetch the initial data.
        server->SetInitialDataUrls({{server->InitialDataUrl("rolling_stock")}});
        server->InitialData().SetPart("rolling_stock",
                                      TestBackend::RollingStockBlocks::CargoRoadEnvelopes("2026-03-10T10:00:00Z"));
        handler = std::make_shared<ChainHandler>();
        facade =
            std::make_unique<BackendFacade>("http://127.0.0.1:1/default-logs",
                                            ClientInformation("test_store", "1.2.3", std::nullopt), handler, nullptr);
        facade->SetDeviceId("device-1");
        facade->Configuration().LogMode = LogMode::None;
        ASSERT_TRUE(Await(facade->GetEndpointsAsync(server->DiscoveryUrl())).Success);
        ASSERT_TRUE(Await(facade->LoginAsync(LoginRequestData{LoginType::DeviceId, facade->DeviceId(), std::nullopt,
                                                              std::nullopt, Quarrowe::Common::Backend::Json()}))
                        .Success);
        auto data = std::make_shared<InitialData>();
        ASSERT_TRUE(Await(facade->LoadInitialData(data)));
        const std::vector<const ModelRegistry*> assemblies{&GameModels(), &StandIns()};
        ASSERT_TRUE(context->LoadData(data.get(), &assemblies));
        // Connected only now, because server commands act on the models, and these exist only
        // after LoadData. The converter has to follow before the first command is sent, or the
        // answer's command data could not be read.
        handler->SetSuccessor(context->CommandsExecutor());
        facade->RequestSender().SetCommandDataConverter(context->CommandsExecutor()->Converter());
        facade->InitSenders();
        processor = std::make_unique<CommandsProcessor>(*facade);
        // The context gets a bare pointer; the fixture remains the owner and must keep the
        // processor until the application is gone.
        context->CommandProcessor().InjectNetworkProcessor(processor.get());
        economy = context->Get<EconomyStandIn>();
        // Starting point of the amounts checked later: fuel ends at 43, ore at 80 and money at
        // 1400.
        economy->stock = {{"train_fuel", 50}, {"ore", 0}, {"money", 1000}};
    }

    // Every command the backend received so far, in order, but the diagnostics.
    std::vector<std::pair<std::string, Json>> Received(std::vector<std::string>* diagnostics = nullptr) {
        std::vector<std::pair<std::string, Json>> commands;
        for (const auto& collection : server->Commands().Received(Collections)) {
            for (const auto& command : collection.at("Commands")) {
                const std::string name = command.at("Command").get<std::string>();
                // Heartbeats carry diagnostics rather than player commands. Counting them would
                // upset the totals Flush waits for, so only their messages are collected, and only
                // on request.
                if (name == "Game:Heartbeat") {
                    if (diagnostics && command.contains("Parameters") && command.at("Parameters").contains("Message")) {
                        diagnostics->push_back(command.at("Parameters").at("Message").get<std::string>());
                    }
                    continue;
                }
                commands.emplace_back(name, command.contains("Parameters") ? command.at("Parameters") : Json());
            }
        }
        return commands;
    }
    // Frames of a quarter second while nothing is on its way, so the automatic send comes round.
    void Flush(std::size_t expected) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Arrival at the server is not enough: the sender must be idle too, or the answer to the
        // last batch could still be on its way.
        const auto done = [&] { return Received().size() >= expected && !facade->GetCommandsSender()->IsSending(); };
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Time stands still while a request is out and the main thread has nothing pending;
            // else it moves by 0.25 s, which brings the automatic send closer.
            Step(facade->GetCommandsSender()->IsSending() && System::MainThread::PendingCount() == 0 ? 0.0 : 0.25);
        }
        ASSERT_TRUE(done()) << "received " << Received().size() << " of " << expected;
    }

    // Looks the locomotive up anew on each call, so the checks read its present state rather than
    // an older reference.
    Locomotive::LocomotiveData& Loco() {
        return context->Get<Locomotive::LocomotiveModel>()->RequireLocomotive(LocomotiveReferenceId("loco_ref_1"));
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<TestBackend::Server> server;
    std::shared_ptr<ChainHandler> handler;
    std::unique_ptr<BackendFacade> facade;
    std::unique_ptr<CommandsProcessor> processor;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Both model pointers belong to the application and are valid only until TearDown resets it.
    GameModelContext* context = nullptr;
    EconomyStandIn* economy = nullptr;
    System::DateTime now;
};

TEST_F(CargoRoadTest, ARawMaterialTrainGoesOutComesBackUnloadsAndClaimsItsJob) {
    StartSession();
    auto& jobs = *context->Get<Job::JobModel>();
    // The job stands at 60 of 60 ore, so it can be claimed as soon as the train is back. Its 500
    // money is the reward checked at the end.
    jobs.AddJob(Job::JobData{JobId("job_ore_raw"), ValueObjects::MaterialProgress(MaterialId("ore"), 60, 60),
                             ValueObjects::ItemCollectionVO(std::vector<ValueObjects::Item>{
                                 ValueObjects::Item(::Definitions::ItemCategoryEnum::material, "money", 500)}),
                             T0(), 9, 100, 3});
    auto& commands = context->CommandProcessor();
    const LocomotiveReferenceId loco("loco_ref_1");
    const std::vector<WagonDepot::WagonData> wagons{{WagonId("hopper_large"), 2}};

    // The backend answers the dispatch with its own schedule and the ore it loads.
    const std::string arrival = "2026-03-10T10:00:20Z";
    // Queued before the dispatch, so it is ready when the commands arrive. The backend's trip of
    // 20 s differs on purpose from the local one of about 9.6 s, which makes the replaced schedule
    // visible.
    server->Commands().QueueServerCommands(
        Collections, {CommandEndpoints::ServerCommand(
                          "TrainRoute:Schedule", "sc-1",
                          {{"TrainRoute",
                            {{"TrainReference", {{"Reference", "loco_ref_1"}, {"Type", "Cargo"}, {"TrainTypeEnum", 0}}},
                             {"JobDefinitionId", "job_ore_raw"},
                             {"Schedule", {{"DepartureAt", "2026-03-10T10:00:00Z"}, {"ArrivalAt", arrival}}}}}}),
                      CommandEndpoints::ServerCommand("TrainCargo:Load", "sc-2",
                                                      {{"TrainCargo",
                                                        {{"Reference", "loco_ref_1"},
                                                         {"MaterialAmount", {{"DefinitionId", "ore"}, {"Amount", 80}}},
                                                         {"LoadedAt", "2026-03-10T10:00:00Z"},
                                                         {"UnloadedAt", "0001-01-01T00:00:00Z"}}}})});

    commands.Process(CargoJobDispatchingWizard::CargoJobDispatchingWizardSetupJobDefinitionInput{JobId("job_ore_raw")});
    commands.Process(
        CargoJobDispatchingWizard::CargoJobDispatchingWizardSetupTrainInput{loco, wagons, WagonCategoryId("hopper")});
    // The ore amount is 0 because the dispatch itself loads nothing here; the 80 ore arrive with
    // the backend's TrainCargo:Load.
    commands.Process(CargoJobDispatchingWizard::CargoJobDispatchingWizardCompleteInput{
        JobId("job_ore_raw"), loco, ValueObjects::Material(MaterialId("ore"), 0), wagons,
        WagonDefaultLevelId("hopper_level_1")});

    // At once, before any answer: fuel 9 - 2, the wagons out of the depot, durability worn, the
    // local route: 2 x 100 / (75 x 1000 / 3600) seconds in single precision.
    EXPECT_EQ(economy->Amount("train_fuel"), 43);
    const auto& depot = *context->Get<WagonDepot::WagonDepotModel>();
    EXPECT_EQ(depot.GetData().Wagons.front().AvailableAmount, 0);
    EXPECT_EQ(Loco().Wagons, wagons);
    // The two chosen wagons give 2 x 30 and two more give 2 x 10, which makes a capacity of 80
    // over 4 wagons although only 2 were picked.
    EXPECT_EQ(Loco().WagonCapacity, 2 * 30 + 2 * 10);
    EXPECT_EQ(Loco().WagonsCount, 4);
    EXPECT_EQ(Loco().Durability, 7);
    const float trip = Locomotive::LocomotiveUtils::TravelTimeInSeconds(100, 75);
    // Guards the test itself: if single and double precision gave the same float, the schedule
    // checks below could not tell which one the model used.
    ASSERT_NE(trip, static_cast<float>(2.0 * 100 / (75 * 1000.0 / 3600.0)))
        << "the case must tell the precisions apart";
    const auto* route = context->Get<TrainRoute::TrainRouteModel>()->GetTrainRouteByTrainReference(loco);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->Schedule.ArrivalAt, T0() + *Locomotive::SecondsToTimeSpan(trip));
    // The regeneration clock is set to the arrival and not to the departure, so the trip does not
    // count as rest.
    EXPECT_EQ(*Loco().DurabilityRegeneratedAt, T0() + *Locomotive::SecondsToTimeSpan(trip));

    // Three commands are due: the job setup, the train setup and the completion.
    Flush(3);
    // The cargo appears only once the server command has run on the model, which may be some
    // frames after the commands were received.
    ASSERT_TRUE(Until([&] { return context->Get<TrainCargo::TrainCargoModel>()->GetTrainCargoData(loco) != nullptr; }));
    // Fetched again, because the backend's schedule may have replaced the record the earlier
    // pointer referred to.
    route = context->Get<TrainRoute::TrainRouteModel>()->GetTrainRouteByTrainReference(loco);
    EXPECT_EQ(route->Schedule.ArrivalAt, T0() + TimeSpan::FromSeconds(20)) << "the backend's schedule replaces ours";
    EXPECT_TRUE(context->Get<TrainRoute::TrainRouteModel>()->TrainIsInUse(loco));

    // A power upgrade on the way: the wagons must be recomputed once the train is back.
    economy->stock["money"] = 1000;
    commands.Process(Locomotive::LocomotiveUpgradePowerStatInput{loco});
    // The upgrade only marks the train while it is away; the wagons keep their capacity until the
    // cargo is unloaded.
    EXPECT_TRUE(Loco().ReassembleAvailable);

    // Arrival on the server clock.
    now = T0() + TimeSpan::FromSeconds(20);
    // The comparison is strict: at exactly 20 s the train has not arrived, one second later it
    // has.
    EXPECT_FALSE(context->Get<TrainRoute::TrainRouteModel>()->TrainHasArrivedAtStation(route->Schedule));
    now = T0() + TimeSpan::FromSeconds(21);
    EXPECT_TRUE(context->Get<TrainRoute::TrainRouteModel>()->TrainHasArrivedAtStation(route->Schedule));
    // Arrival alone frees the train, even with the cargo still aboard.
    EXPECT_FALSE(context->Get<TrainRoute::TrainRouteModel>()->TrainIsInUse(loco));

    // Unloading all 80 removes the cargo record and starts the delayed reassembly.
    commands.Process(TrainCargo::TrainCargoUnloadInput{loco, 80});
    EXPECT_EQ(economy->Amount("ore"), 80);
    EXPECT_EQ(context->Get<TrainCargo::TrainCargoModel>()->GetTrainCargoData(loco), nullptr);
    EXPECT_EQ(Loco().WagonCapacity, 80) << "the reassembly waits 0.1 s";
    // 0.05 s stays below the delay of 0.1 s, and with the next 0.06 s the sum of 0.11 s passes it.
    Step(0.05);
    EXPECT_TRUE(Loco().ReassembleAvailable);
    Step(0.06);
    // A frame without game time gives work that came due in the frame before a chance to finish.
    Step(0.0);
    EXPECT_FALSE(Loco().ReassembleAvailable);
    // The upgraded power pulls one more wagon of 10, so the capacity rises from 80 to 90.
    EXPECT_EQ(Loco().WagonCapacity, 2 * 30 + 3 * 10);

    EXPECT_TRUE(context->Get<Locomotive::LocomotiveModel>()->DidTrainCompleteJob(loco, JobId("job_ore_raw")));
    commands.Process(Job::JobCompleteInput{JobId("job_ore_raw"), now});
    EXPECT_EQ(jobs.GetJobData(JobId("job_ore_raw")), nullptr);
    // 1000 at the start, less 100 for the power upgrade, plus the reward of 500.
    EXPECT_EQ(economy->Amount("money"), 1000 - 100 + 500);
    // The three dispatch commands plus upgrade, unload, reassembly and job completion make seven.
    Flush(7);

    // The regeneration clock counts from the arrival: the first point a whole S after it.
    EXPECT_EQ(Loco().Durability, 7);
    // Counts from the local arrival at about 9.6 s, although the backend's schedule says 20 s.
    // Counted from the latter, only about 350 of the 360 s would have passed and the durability
    // would still be 7.
    now = T0() + *Locomotive::SecondsToTimeSpan(trip) + TimeSpan::FromSeconds(360);
    context->Get<Locomotive::LocomotiveModel>()->RegenerateDurability();
    EXPECT_EQ(Loco().Durability, 8);

    std::vector<std::string> diagnostics;
    const auto received = Received(&diagnostics);
    using Json = Quarrowe::Common::Backend::Json;
    // The test never issues Locomotive:ReassembleTrain itself: the game sends it once the delay is
    // over, which puts it between the unload and the job completion. CompleteAt is the clock's
    // value at that moment, 21 s after the start.
    const std::vector<std::pair<std::string, Json>> expected{
        {"CargoJobDispatchingWizard:SetupJobDefinition", Json::parse(R"({"JobDefinitionId":"job_ore_raw"})")},
        {"CargoJobDispatchingWizard:SetupTrain",
         Json::parse(R"({"LocomotiveReference":"loco_ref_1","WagonAmounts":[{"DefinitionId":"hopper_large","Amount":2}],
                        "WagonCategoryDefinitionId":"hopper"})")},
        {"CargoJobDispatchingWizard:Complete",
         Json::parse(R"({"JobDefinitionId":"job_ore_raw","LocomotiveReference":"loco_ref_1",
                        "Material":{"DefinitionId":"ore","Amount":0},
                        "WagonsData":[{"DefinitionId":"hopper_large","Amount":2}],"WagonDefaultLevelId":"hopper_level_1"})")},
        {"Locomotive:UpgradePowerStat", Json::parse(R"({"Reference":"loco_ref_1"})")},
        {"TrainCargo:Unload", Json::parse(R"({"TrainCargoReference":"loco_ref_1","Amount":80})")},
        {"Locomotive:ReassembleTrain", Json::parse(R"({"LocomotiveReference":"loco_ref_1"})")},
        {"Job:Complete", Json::parse(R"({"JobDefinitionId":"job_ore_raw","CompleteAt":"2026-03-10T10:00:21Z"})")},
    };
    // Equal sizes are required before the loop, which indexes both lists with one counter.
    ASSERT_EQ(received.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(received[i].first, expected[i].first);
        EXPECT_EQ(received[i].second, expected[i].second);
    }
    ASSERT_FALSE(diagnostics.empty());
    // Applying the backend's schedule is reported back in a heartbeat message, with dates written
    // month first.
    EXPECT_EQ(diagnostics[0],
              "TrainRoute:Schedule: TrainReference: loco_ref_1, JobDefinitionId: job_ore_raw, "
              "DepartureAt: 03/10/2026 10:00:00, ArrivalAt: 03/10/2026 10:00:20");
}

} // namespace
} // namespace Game::Model::Testing
