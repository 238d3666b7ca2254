/*
 * Gives the command tests a small game to work with. SetUp creates only the server and the error
 * handler; StartSession must follow before commands can flow, as it builds the facade, finds the
 * endpoints and connects the executor, the sender and the command processor. Client input goes
 * through Commands and Processor into the facade, and answers come back through Errors to
 * Executor, whose commands write to Context.Ran. Step, Until, Advance and Await all run frames,
 * and differ in how simulated time moves.
 */
#pragma once
// Commands out and in against the local test backend over real loopback HTTP, on the engine
// fixture's simulated clock: a game context stand-in with client and server commands, the game's
// handler chain (an error handler passing successful answers to the executor), and frame helpers
// that keep simulated time still while requests are on their way.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Preferences.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Commands/CommandsExecutor.h"
#include "Quarrowe.Common.Utils/CommandRegistry.h"
#include "Quarrowe.Common.Backend/Commands/CommandsProcessor.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataConverter.h"
#include "System/MainThread.h"
#include "TestBackend/TestBackend.h"
#include "TestSupport/EngineTest.h"

namespace CommandsTests {

using namespace Quarrowe::Common::Backend;
namespace Common = Quarrowe::Common;

struct GameContext : Common::ModuleContext<> {
    void Dispose() override {}
    void Init() override {}
    // One line for each server command that ran, in order; the tests compare it whole.
    std::vector<std::string> Ran;

    static const Common::CommandRegistry<GameContext>& Commands();
    static const BackendCommandRegistry<GameContext>& BackendCommands();
};

// ---- Server commands -----------------------------------------------------------------------

struct ScheduleData : ICommandData {
    QUARROWE_TYPE_NAME(ScheduleData, "Game.Model.Trains.ScheduleData");
    std::string Route;
    // Stays 0 when the command's data has no Seats, which tests rely on in texts such as "schedule
    // B 0".
    std::int32_t Seats = 0;
};
QUARROWE_BACKEND_JSON(ScheduleData, Route, Seats)

struct FailData : ICommandData {
    QUARROWE_TYPE_NAME(FailData, "Game.Model.FailData");
    std::optional<std::string> Reason;
};
QUARROWE_BACKEND_JSON(FailData, Reason)

struct TimedData : ICommandData, IDebugData {
    QUARROWE_TYPE_NAME(TimedData, "Game.Model.TimedData");
    std::optional<std::string> Note;
    // Not among the JSON fields below: it is filled by SetDebugData, from the answer around the
    // command and not from the command's own data.
    std::optional<DebugData> Received;
    void SetDebugData(const DebugData& debugData) override { Received = debugData; }
};
QUARROWE_BACKEND_JSON(TimedData, Note)

class ScheduleCommand : public BackendCommandBase<GameContext, ScheduleData> {
    QUARROWE_BACKEND_COMMAND(ScheduleCommand, "Game.Model.Trains.ScheduleCommand",
                             BackendCommandAttribute("TrainRoute:Schedule"));

protected:
    void Execute(const std::shared_ptr<ScheduleData>& data) override {
        Context()->Ran.push_back("schedule " + data->Route + " " + std::to_string(data->Seats));
    }
};

class FailCommand : public BackendCommandBase<GameContext, FailData> {
    QUARROWE_BACKEND_COMMAND(FailCommand, "Game.Model.FailCommand", BackendCommandAttribute("Test:Fail"));

protected:
    void Execute(const std::shared_ptr<FailData>& data) override {
        // Recorded before the throw, so a test can tell a command that failed from one that never
        // ran.
        Context()->Ran.push_back("fail");
        throw System::InvalidOperationException(data->Reason.value_or("failed"));
    }
};

// Implements the interface itself: its data type comes from the attribute.
class TimedCommand : public IBackendCommand<GameContext> {
    QUARROWE_BACKEND_COMMAND(TimedCommand, "Game.Model.TimedCommand",
                             BackendCommandAttribute("Test:Timed", CommandDataTypeOf<TimedData>()));

public:
    void Execute(GameContext* context, const std::shared_ptr<ICommandData>& inputData) override {
        // The interface hands over the base type. Wrong or missing data gives null here and counts
        // as no debug data.
        auto data = std::dynamic_pointer_cast<TimedData>(inputData);
        context->Ran.push_back(std::string("timed ") +
                               (data && data->Received ? "with debug data" : "without debug data"));
    }
};

// ---- Client commands -----------------------------------------------------------------------

class Output final : public Common::ICommandOutputData {
public:
    explicit Output(bool withEvents = false) : _withEvents(withEvents) {}
    // Null and an empty list differ on the wire: null leaves the Events key out, an empty list is
    // sent as an empty array.
    const std::vector<std::shared_ptr<Common::IEventLog>>* Events() const override {
        return _withEvents ? &_events : nullptr;
    }

private:
    bool _withEvents;
    std::vector<std::shared_ptr<Common::IEventLog>> _events;
};

struct CollectInput {
    QUARROWE_COMMAND_INPUT(CollectInput, "Game.Model.Factories.CollectInput", FactoryId);
    std::int32_t FactoryId{};
};
class CollectCommand : public Common::CommandBase<GameContext, CollectInput> {
    QUARROWE_COMMAND(CollectCommand, "Game.Model.Factories.CollectCommand",
                     Common::CommandAttribute("Factory:Collect"));

protected:
    const Common::ICommandOutputData* Execute(CollectInput) override {
        // Static because only a pointer is returned, and the object has to outlive the call.
        static const Output output;
        return &output;
    }
};

struct ClaimInput {
    QUARROWE_COMMAND_INPUT(ClaimInput, "Game.Model.Crates.ClaimInput", CrateId);
    std::string CrateId;
};
class ClaimCommand : public Common::CommandBase<GameContext, ClaimInput> {
    // SetSendImmediately closes the open collection at once, provided no other one is queued and
    // no transaction is open.
    QUARROWE_COMMAND(ClaimCommand, "Game.Model.Crates.ClaimCommand",
                     Common::CommandAttribute("Crate:Claim").SetSendImmediately(true));

protected:
    const Common::ICommandOutputData* Execute(ClaimInput) override {
        static const Output output(true);
        return &output;
    }
};

// Asynchronous, and asking for timing data.
struct RenameInput {
    QUARROWE_COMMAND_INPUT(RenameInput, "Game.Model.Players.RenameInput", Name);
    // A setting of the type, not a parameter: only Name is listed as a field above.
    static constexpr bool IncludeDebugData = true;
    // The name used when the input is sent directly through SendApiCommandAsync, where no command
    // class is involved. It has to agree with the attribute of RenameCommand.
    static constexpr AsyncCommandAttribute AsyncCommand{"Player:ChangeName"};
    std::string Name;
};
class RenameCommand : public Common::CommandBase<GameContext, RenameInput> {
    QUARROWE_COMMAND(RenameCommand, "Game.Model.Players.RenameCommand",
                     Common::CommandAttribute("Player:ChangeName").SetIsAsync(true).SetSendImmediately(true));

protected:
    const Common::ICommandOutputData* Execute(RenameInput) override {
        static const Output output;
        return &output;
    }
};

struct LocalInput {
    QUARROWE_COMMAND_INPUT(LocalInput, "Game.Model.LocalInput");
};
class LocalCommand : public Common::CommandBase<GameContext, LocalInput> {
    // No name, so the command runs on the client and is not sent.
    QUARROWE_COMMAND(LocalCommand, "Game.Model.LocalCommand", Common::CommandAttribute());

protected:
    const Common::ICommandOutputData* Execute(LocalInput) override {
        static const Output output;
        return &output;
    }
};

// ---- The chain and the session ---------------------------------------------------------------

// The game's first link: sees every answer, passes the successful ones on, catches what the
// executor throws.
class ErrorHandler : public ResponseDataHandler {
public:
    // Copies the two values the tests check, so that nothing refers to the answer after the call.
    struct Seen {
        bool Success;
        std::int64_t Code;
    };
    void HandleResponseData(const ResponseData& responseData) override {
        // Recorded before anything else, so failed answers and those whose commands throw are
        // counted too.
        Handled.push_back({responseData.Success, responseData.Error.Code});
        // A failed answer ends here and does not reach the executor.
        if (!responseData.Success) return;
        try {
            PassToSuccessor(responseData);
        } catch (const System::Exception& e) {
            // The exception goes no further, which is why a throwing server command leaves the
            // sender active.
            Caught.push_back(e.Message());
        }
    }
    std::vector<Seen> Handled;
    std::vector<std::string> Caught;
};

class CommandsTest : public TestSupport::EngineTest {
protected:
    static constexpr const char* Collections = "command_processing_collection";
    static constexpr const char* Singles = "command_processing";
    static constexpr const char* ServerStart = "2024-01-31T08:15:00Z";

    void SetUp() override {
        EngineTest::SetUp();
        // Preferences would otherwise carry values from one test into the next.
        Engine::Preferences::ResetForTests();
        // The initial-data envelope map is process-wide: every test starts from an empty one.
        InitialDataConverter::SetMap({});
        _server = std::make_unique<TestBackend::Server>();
        _server->SetServerTime(ServerStart);
        Errors = std::make_shared<ErrorHandler>();
    }
    void TearDown() override {
        // From the user to the used: Commands holds a raw pointer to Processor, Processor a
        // reference to the facade, and the facade talks to the server.
        Commands.reset();
        Processor.reset();
        _facade.reset();
        _server.reset();
        InitialDataConverter::SetMap({});
        EngineTest::TearDown();
    }

    TestBackend::Server& Server() { return *_server; }
    // Valid only after MakeFacade or StartSession; before that there is nothing to refer to.
    BackendFacade& Facade() { return *_facade; }
    // The senders must exist as well, which takes InitSenders.
    const CommandsSender& Sender() { return *_facade->GetCommandsSender(); }

    // Discovery and senders: a session as the game starts it, with the pipeline installed.
    BackendFacade& MakeFacade() {
        // The callback writes into the fixture's Warnings, so the facade must not outlive the
        // fixture.
        _facade = std::make_unique<BackendFacade>("http://127.0.0.1:1/default-logs",
                                                  ClientInformation("test_store", "1.2.3", std::nullopt), Errors,
                                                  [this](System::DateTime time) { Warnings.push_back(time); });
        _facade->SetDeviceId("device-1");
        _facade->Configuration().LogMode = LogMode::None;
        return *_facade;
    }
    BackendFacade& StartSession() {
        // A second call in one test replaces the facade and everything built on it below.
        MakeFacade();
        const ResponseData discovered = Await(_facade->GetEndpointsAsync(_server->DiscoveryUrl()));
        EXPECT_TRUE(discovered.Success);
        Executor = std::make_shared<CommandsExecutorOf<GameContext>>(&Context, false);
        Errors->SetSuccessor(Executor);
        // Answers have to be read with the converter of the executor that runs them, or its
        // commands would get no typed data. Set before InitSenders, so that it is in place for the
        // first answer.
        _facade->RequestSender().SetCommandDataConverter(Executor->Converter());
        _facade->InitSenders();
        Processor = std::make_unique<CommandsProcessor>(*_facade);
        Commands = std::make_unique<Common::CommandProcessor<GameContext>>(&Context);
        // Passed as a raw pointer; Processor keeps the ownership and must stay alive as long as
        // Commands.
        Commands->InjectNetworkProcessor(Processor.get());
        return *_facade;
    }

    // One frame of dt, then the facade's per-frame step, as the session drives it.
    void Step(double dt = 0.0) {
        RunFrame(dt);
        // Without a facade the frame still runs, so Step also works before a session.
        if (_facade) _facade->Update(static_cast<float>(dt));
    }
    // Frames that keep simulated time still until done, bounded in real time; with timers, a
    // frame advances half a second while a back-off wait is pending.
    template <class Done>
    bool Until(Done done, bool timers = false) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Zero-length frames let real network traffic finish while the game clock stands
            // still. Only a pending timer needs simulated time to pass, or it would never run out.
            Step(timers && System::MainThread::PendingCount() > 0 ? 0.5 : 0.0);
        }
        // Asks once more, so done may be called again after it was true; the result is false when
        // the deadline passed first.
        return done();
    }
    // Frames of dt for the given simulated seconds; after each, any collection in flight is
    // answered (its back-off waits included) before the next. A dt above the engine's maximum
    // delta time would advance game time by less.
    void Advance(double seconds, double dt = 0.25) {
        // The small margin avoids an extra frame from rounding: 3.0 s in steps of 0.25 is 12
        // frames.
        for (double passed = 0; passed < seconds - 1e-9; passed += dt) {
            Step(dt);
            // An answer held by the server makes each of these waits last until its deadline; such
            // tests call Step themselves.
            if (_facade && _facade->GetCommandsSender())
                Until([&] { return !_facade->GetCommandsSender()->IsSending(); }, true);
        }
    }
    template <class T>
    T Await(System::Task<T> task, bool timers = false) {
        Until([&] { return task.IsCompleted(); }, timers);
        // Reports the timeout but does not end the test, so GetResult below is still reached.
        EXPECT_TRUE(task.IsCompleted()) << "the task did not finish";
        return task.GetResult();
    }

    // For sending through the facade directly, past Commands: no game command runs and the
    // attribute plays no part.
    static CommandData Collect(std::int32_t factoryId) {
        CommandData command;
        command.Command = "Factory:Collect";
        command.Parameters = Common::CommandInput::Box(CollectInput{factoryId});
        return command;
    }

    // The command names of the collections the backend received.
    std::vector<std::vector<std::string>> ReceivedNames() {
        // One inner list for each collection, in the order of arrival, so the grouping can be
        // compared as well as the names.
        std::vector<std::vector<std::string>> names;
        for (const auto& collection : _server->Commands().Received(Collections)) {
            std::vector<std::string> list;
            for (const auto& command : collection.at("Commands"))
                list.push_back(command.at("Command").get<std::string>());
            names.push_back(list);
        }
        return names;
    }

    // Declared before its users and therefore destroyed after them; Executor and Commands keep its
    // address.
    GameContext Context;
    std::shared_ptr<ErrorHandler> Errors;
    std::shared_ptr<CommandsExecutorOf<GameContext>> Executor;
    std::unique_ptr<CommandsProcessor> Processor;
    std::unique_ptr<Common::CommandProcessor<GameContext>> Commands;
    std::vector<System::DateTime> Warnings;

private:
    // Declared before the facade, so that even without TearDown the facade goes first and the
    // server it talks to last.
    std::unique_ptr<TestBackend::Server> _server;
    std::unique_ptr<BackendFacade> _facade;
};

} // namespace CommandsTests
