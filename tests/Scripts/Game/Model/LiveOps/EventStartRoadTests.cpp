// A due event run end to end, headless: the player's shipped blocks come from the test backend, the
// schedule's "Event:Start" goes over loopback HTTP, and the backend's own "Event:Start" comes back
// through the executor into the event model.
#include <chrono>
#include <map>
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
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/MainThread.h"
#include "TestBackend/TestBackend.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Model::Event {
namespace {

using namespace Identifiers;
using namespace Quarrowe::Common::Backend;
using TestBackend::CommandEndpoints;

// Passes the successful answers on to the game's executor.
class ChainHandler : public ResponseDataHandler {
public:
    // A failed answer ends here without a trace, so a command the backend refused shows up in the
    // test only as a wait that runs out.
    void HandleResponseData(const ResponseData& responseData) override {
        if (responseData.Success) PassToSuccessor(responseData);
    }
};

// Holds both ends of the road. SetUp builds the server and the application, while the test body
// builds the handler, facade and processor, so TearDown must also cope with those three still
// being null.
class EventStartRoadTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Preferences::ResetForTests();
        BackendLog::ResetSecretsForTests();
        // The setting is static and would outlast this test, which is why TearDown puts an empty
        // path back.
        HttpClientSendBehaviour::SetAdditionalCaFile(TestBackend::TestCertificates::Instance().CaFile());
        server = std::make_unique<TestBackend::Server>();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        // Half an hour after spring_run_1's activation time; the shipped player may join events.
        now = System::DateTime(2026, 4, 1, 12, 30, 0, System::DateTimeKind::Utc);
        // The lambda reads the member at each call, so server time stands still at 12:30 however
        // many frames run, and changing the member is enough to move it.
        context->SetServerTimeSource([this] { return now; });
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
    }
    void TearDown() override {
        // The order matters. The application was given a raw pointer to the processor, and the
        // processor was built on a reference to the facade, so each goes before what it leans on.
        // The server goes last of these. Resetting a null pointer does nothing, so a test that
        // stopped early is torn down the same way.
        app->Dispose();
        app.reset();
        processor.reset();
        facade.reset();
        server.reset();
        HttpClientSendBehaviour::SetAdditionalCaFile({});
        EngineTest::TearDown();
    }

    // Runs frames until the condition holds or twenty seconds of real time have passed. The
    // condition is asked once more at the end, so one that came true in the last frame still
    // counts.
    template <class Done>
    bool Until(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Game time moves by fixed steps, not by the clock: four idle frames make one second
            // for whatever counts these steps, however quickly they ran.
            const double dt = System::MainThread::PendingCount() > 0 ? 0.5 : 0.25;
            RunFrame(dt);
            if (facade) facade->Update(static_cast<float>(dt));
        }
        return done();
    }
    // Waits by running frames, not by blocking, because the facade is updated on this same thread
    // and a blocking wait would stop it.
    template <class T>
    T Await(System::Task<T> task) {
        Until([&] { return task.IsCompleted(); });
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<TestBackend::Server> server;
    std::shared_ptr<ChainHandler> handler;
    std::unique_ptr<BackendFacade> facade;
    std::unique_ptr<CommandsProcessor> processor;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Borrowed from the application, so it is valid only as long as that lives.
    GameModelContext* context = nullptr;
    System::DateTime now;
};

TEST_F(EventStartRoadTest, TheScheduleAsksTheBackendToStartADueRunAndStoresTheRunItSends) {
    const Json spring = Json::parse(R"({"EventDefinitionId": "event_spring", "EventRunDefinitionId": "spring_run_1",
        "StartedAt": "2026-04-01T12:00:00Z", "PrepareFinishAt": "2026-04-01T13:00:00Z",
        "ProgressionFinishAt": "2026-04-02T13:00:00Z", "ExpireAt": "2026-04-02T15:00:00Z"})");
    server->Commands().Respond("Event:Start", CommandEndpoints::EventStart({{"spring_run_1", spring}}));
    // The name "shipped" ties the address given out here to the part served under it on the next
    // line; both must use the same one.
    server->SetInitialDataUrls({{server->InitialDataUrl("shipped")}});
    server->InitialData().SetPartFromFolder("shipped", CORVALE_INITIAL_DATA);

    handler = std::make_shared<ChainHandler>();
    facade = std::make_unique<BackendFacade>("http://127.0.0.1:1/default-logs",
                                             ClientInformation("test_store", "1.2.3", std::nullopt), handler, nullptr);
    facade->SetDeviceId("device-1");
    facade->Configuration().LogMode = LogMode::None;
    // Each step is awaited before the next begins, and the assertion ends the test at the first
    // that fails.
    ASSERT_TRUE(Await(facade->GetEndpointsAsync(server->DiscoveryUrl())).Success);
    ASSERT_TRUE(Await(facade->LoginAsync(LoginRequestData{LoginType::DeviceId, facade->DeviceId(), std::nullopt,
                                                          std::nullopt, Json()}))
                    .Success);
    auto data = std::make_shared<InitialData>();
    ASSERT_TRUE(Await(facade->LoadInitialData(data)));
    // The senders stand before the models are built, as in the session.
    handler->SetSuccessor(context->CommandsExecutor());
    facade->RequestSender().SetCommandDataConverter(context->CommandsExecutor()->Converter());
    facade->InitSenders();
    processor = std::make_unique<CommandsProcessor>(*facade);
    // Only a raw pointer is handed over; the fixture keeps the ownership.
    context->CommandProcessor().InjectNetworkProcessor(processor.get());
    ASSERT_TRUE(context->LoadData(*data));

    auto* model = context->Get<EventModel>();
    // The test never sends the command itself. Loading the data and running frames must be enough
    // for the schedule to find the run due.
    ASSERT_TRUE(Until([&] { return model->GetEventData(EventRunId("spring_run_1")) != nullptr; }));
    // 12:30 lies between the run's start at 12:00 and the end of its preparation at 13:00.
    EXPECT_TRUE(model->IsEventInPreparation(EventRunId("spring_run_1")));
    // Sent at once, in a collection of its own (with the heartbeat) or alone.
    std::vector<std::string> starts;
    // The parameters are kept as dumped text, so the comparison below also fails on an extra
    // parameter.
    const auto note = [&](const Json& command) {
        if (command.value("Command", std::string()) == "Event:Start") starts.push_back(command.at("Parameters").dump());
    };
    // Both endpoints feed one list, so it does not matter which way the command went, and a second
    // start by either way would make the list too long.
    for (const auto& body : server->Commands().Received("command_processing")) note(body);
    for (const auto& body : server->Commands().Received("command_processing_collection")) {
        for (const auto& command : body.at("Commands")) note(command);
    }
    EXPECT_EQ(starts, std::vector<std::string>{R"({"EventRunDefinitionId":"spring_run_1"})"});
    EXPECT_EQ(model->ConfigData().size(), 4u) << "its three phase ends and spring_run_2's start";
}

} // namespace
} // namespace Game::Model::Event
