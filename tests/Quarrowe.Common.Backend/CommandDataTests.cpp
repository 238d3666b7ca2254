/*
 * Checks how a command becomes a CommandData record, how records and collections are written as
 * JSON, and where the processor sends them. CreateCommandData joins an input, an output and the
 * command's attribute, and to_json then writes the wire form that most checks compare. The last
 * test runs Process against a facade that only notes each call, so the route is checked without
 * any request.
 */
#include <gtest/gtest.h>

#include "CommandsTestSupport.h"
#include "Quarrowe.Common.Backend/Commands/CommandCollection.h"

namespace CommandsTests {
namespace {

using Json = TestBackend::Json;

class NamedEvent : public Common::IEventLog {
public:
    const std::string& EventName() const override { return _name; }

private:
    std::string _name = "job_completed";
};

// Events returns a pointer, which lets an output tell "no list" (null) from a list that is empty.
// This one returns a list with one event.
class ListedEvents final : public Common::ICommandOutputData {
public:
    const std::vector<std::shared_ptr<Common::IEventLog>>* Events() const override { return &_events; }
    std::vector<std::shared_ptr<Common::IEventLog>> _events{std::make_shared<NamedEvent>()};
};

Json Written(const CommandData& command) {
    Json json;
    to_json(json, command);
    return json;
}

// Three outputs give three forms of Events: an empty list is written as [], no list leaves the
// member out, and a filled list writes each event as an object with its name.
TEST(CommandDataTest, TheRecordCarriesInputOutputAndFlags) {
    const Output withEmptyList(true), withoutList(false);
    const ListedEvents listed;
    const CollectInput input{9};
    const Common::CommandAttribute attribute("Factory:Collect");

    const CommandData fromEmpty =
        CommandsProcessor::CreateCommandData(Common::CommandInput::View(input), &withEmptyList, attribute);
    Json json = Written(fromEmpty);
    EXPECT_EQ(json.at("Command"), "Factory:Collect");
    EXPECT_EQ(json.at("Parameters"), (Json{{"FactoryId", 9}}));
    EXPECT_EQ(json.at("Events"), Json::array());
    EXPECT_FALSE(json.contains("Debug"));
    EXPECT_FALSE(json.contains("IncludeDebugData"));
    EXPECT_FALSE(fromEmpty.IncludeDebugData);

    EXPECT_FALSE(
        Written(CommandsProcessor::CreateCommandData(Common::CommandInput::View(input), &withoutList, attribute))
            .contains("Events"));
    EXPECT_EQ(Written(CommandsProcessor::CreateCommandData(Common::CommandInput::View(input), &listed, attribute))
                  .at("Events"),
              (Json::array({{{"EventName", "job_completed"}}})));
    // A null output is accepted. The debug flag is read from the record itself, as it is not a
    // member of the JSON.
    EXPECT_TRUE(CommandsProcessor::CreateCommandData(Common::CommandInput::Box(RenameInput{"x"}), nullptr, attribute)
                    .IncludeDebugData);
}

// The view refers to the caller's record, which is changed to 6 and then goes out of scope while
// the command lives on. The 5 read at the end shows that the parameters were copied when the
// command was created.
TEST(CommandDataTest, TheParametersAreAnOwnedCopyOfAViewedRecord) {
    const Output output;
    CommandData kept;
    {
        CollectInput input{5};
        kept = CommandsProcessor::CreateCommandData(Common::CommandInput::View(input), &output,
                                                    Common::CommandAttribute("Factory:Collect"));
        input.FactoryId = 6;
    }
    EXPECT_EQ(Written(kept).at("Parameters").at("FactoryId"), 5);
}

TEST(CommandDataTest, ACollectionWritesOnlyItsWireMembers) {
    // Id 7, not transactional. The asap and debug flags set below are local to the client: the
    // expected text has neither, while Transactional is written even when false.
    CommandCollection collection(7, false);
    collection.Time = System::DateTime(2024, 1, 31, 8, 15, 0, System::DateTimeKind::Utc);
    collection.SetAsapFlag(true);
    collection.SetIncludeDebugData(true);
    CommandData heartbeat;
    heartbeat.Command = "Game:Heartbeat";
    // A parameter record without members is written as {}, not left out.
    heartbeat.Parameters = Common::CommandInput::Box(HeartbeatParameters{});
    heartbeat.Time = collection.Time;
    collection.Commands.push_back(heartbeat);
    Json json;
    to_json(json, collection);
    EXPECT_EQ(json.dump(), R"({"Id":7,"Time":"2024-01-31T08:15:00Z","Commands":[{"Command":"Game:Heartbeat",)"
                           R"("Time":"2024-01-31T08:15:00Z","Parameters":{}}],"Transactional":false})");
    // This has to come after the push, because the mode is locked only once the collection holds a
    // command. The catch is there to compare the message, and an exception of another type would
    // still fail the test.
    try {
        collection.SetTransactionalFlag(true);
        ADD_FAILURE() << "a non-empty collection keeps its mode";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can't change non-empty collection's transactional mode!");
    }
}

// A facade stand-in that records where the processor sends each command.
class RecordingFacade : public IBackendFacade {
public:
    System::DateTime GetTime() override { return {}; }
    Quarrowe::Common::Backend::BackendTime& BackendTime() noexcept override { return _time; }
    // There is no sender to return a reference to, so a call here ends the test program at once.
    NuvoRequestSender& RequestSender() noexcept override { std::abort(); }
    std::string GetUrl(const std::string&) const override { return {}; }
    void BeginTransaction() override {}
    void EndTransaction() override {}
    // The suffix records the route: none for a plain command, " asap" for one to be sent at once,
    // " async" for one that goes through SendAsyncCommand.
    void SendCommand(CommandData commandData, bool sendAsap) override {
        Sent.push_back(commandData.Command + (sendAsap ? " asap" : ""));
    }
    void SendAsyncCommand(CommandData commandData) override { Sent.push_back(commandData.Command + " async"); }
    void Update(float) override {}
    System::Task<ResponseData> GetEndpointsAsync(std::string) override {
        // The tasks are finished from the start, so a caller that awaits one never has to wait for
        // a frame.
        return System::Task<>::FromResult(ResponseData{});
    }
    System::Task<ResponseData> StartGameAsync() override { return System::Task<>::FromResult(ResponseData{}); }
    System::Task<bool> LoadInitialData(std::shared_ptr<IDataParser>) override {
        return System::Task<>::FromResult(true);
    }
    void SendLogAsync(Quarrowe::Common::Backend::Json) override {}
    void SetHeartbeatAutoSendTimeCallback(HeartbeatAutoSendTimeCallback) override {}
    System::Task<RequestResult> SendApiGetRequestAsync(const std::string&) override {
        return System::Task<>::FromResult(RequestResult{});
    }
    std::vector<std::string> Sent;

private:
    Quarrowe::Common::Backend::BackendTime _time;
};

// The async flag wins over sending immediately: A:Single has both and arrives by SendAsyncCommand
// alone. An empty input sends nothing, so A:Nothing is not in the list. The whole list is
// compared, which also fixes the order and rules out a command sent twice.
TEST(CommandsProcessorTest, AsynchronousCommandsNeverEnterACollection) {
    RecordingFacade facade;
    CommandsProcessor processor(facade);
    const Output output;
    const CollectInput input{1};
    processor.Process(Common::CommandInput::View(input), output, Common::CommandAttribute("A:Plain"));
    processor.Process(Common::CommandInput::View(input), output,
                      Common::CommandAttribute("A:Now").SetSendImmediately(true));
    processor.Process(Common::CommandInput::View(input), output,
                      Common::CommandAttribute("A:Single").SetIsAsync(true).SetSendImmediately(true));
    processor.Process(Common::CommandInput(), output, Common::CommandAttribute("A:Nothing"));
    EXPECT_EQ(facade.Sent, (std::vector<std::string>{"A:Plain", "A:Now asap", "A:Single async"}));
}

} // namespace
} // namespace CommandsTests
