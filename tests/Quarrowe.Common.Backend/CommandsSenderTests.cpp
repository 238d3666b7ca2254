/*
 * Follows client commands from the facade into the open collection, from there into the queue and
 * over HTTP to the test backend. A collection closes by time, by size, by a command that is to be
 * sent immediately or by the end of a transaction; it then stays in the queue until its answer
 * arrives, and collections are posted one at a time. The tests hold, break or delay that answer to
 * see what becomes of the queue, the clock, the lost connection warning and the sender itself.
 * Asynchronous commands take a separate endpoint and bypass the collections.
 */
#include <algorithm>
#include <functional>

#include "CommandsTestSupport.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Commands/HeartbeatSender.h"
#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"
#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "TestSupport/LogCapture.h"

namespace CommandsTests {
namespace {

using TestBackend::Fault;

class CommandsSenderTest : public CommandsTest {};

// True when no fraction of a second is left: 2 s is a multiple of TicksPerSecond, 1.5 s leaves
// half of it as remainder.
bool WholeSeconds(System::DateTime time) { return time.Ticks() % System::TimeSpan::TicksPerSecond == 0; }

TEST_F(CommandsSenderTest, CommandsOfOneFrameLeaveInOneCollectionInExecutionOrder) {
    StartSession();
    Advance(1.5);
    Commands->Process(CollectInput{1});
    // Its command has an attribute without a name, so it runs locally and adds nothing to the
    // collection.
    Commands->Process(LocalInput{});
    Commands->Process(CollectInput{2});
    Commands->Process(CollectInput{3});

    const auto& open = Sender().OpenCollection().Commands;
    // The start's heartbeat and three collects; the local command is absent.
    ASSERT_EQ(open.size(), 4u);
    for (const auto& command : open) {
        EXPECT_TRUE(WholeSeconds(command.Time)) << command.Command;
    }
    EXPECT_EQ(BackendJson::WriteDate(open[0].Time), "2024-01-31T08:15:00Z"); // the heartbeat of the start
    // Given at 1.5 s and cut down to the whole second, not rounded up to 08:15:02.
    EXPECT_EQ(BackendJson::WriteDate(open[1].Time), "2024-01-31T08:15:01Z");

    Advance(3.0);
    ASSERT_EQ(ReceivedNames(), (std::vector<std::vector<std::string>>{
                                   {"Game:Heartbeat", "Factory:Collect", "Factory:Collect", "Factory:Collect"}}));
    const auto collection = Server().Commands().Received(Collections).at(0);
    EXPECT_EQ(collection.at("Id"), 1);
    EXPECT_EQ(collection.at("Transactional"), false);
    // The exact count catches any extra key that would slip into the wire format.
    EXPECT_EQ(collection.size(), 4u) << collection.dump();
    const auto& commands = collection.at("Commands");
    // A command without parameters sends an empty object, not null and not a missing key.
    EXPECT_EQ(commands[0].at("Parameters"), TestBackend::Json::object());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(commands[i].at("Parameters").at("FactoryId"), i);
        EXPECT_EQ(commands[i].at("Time"), "2024-01-31T08:15:01Z");
        // Unset parts are left out altogether. CollectCommand's output returns null for Events; a
        // claim, whose output returns an empty list, does send the key.
        EXPECT_FALSE(commands[i].contains("Events"));
        EXPECT_FALSE(commands[i].contains("Debug"));
        EXPECT_FALSE(commands[i].contains("IncludeDebugData"));
    }
    EXPECT_TRUE(Server().Commands().Violations().empty());
}

TEST_F(CommandsSenderTest, TwentyOneCommandsCloseACollection) {
    StartSession();
    // The start's heartbeat and 20 more make 21.
    for (int i = 1; i <= 21; ++i) Facade().SendCommand(Collect(i));
    // Collects 1 to 20 fill collection 1 behind the heartbeat, and collect 21 becomes the first
    // command of collection 2.
    ASSERT_EQ(Sender().Queue().size(), 1u);
    EXPECT_EQ(Sender().Queue().front().Id, 1);
    EXPECT_EQ(Sender().Queue().front().Commands.size(), 21u);
    EXPECT_EQ(Sender().OpenCollection().Id, 2);
    EXPECT_EQ(Sender().OpenCollection().Commands.size(), 1u);

    // Long enough for both: the full collection goes first and the second one follows after its
    // own wait.
    Advance(7.0);
    const auto names = ReceivedNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].size(), 21u);
    EXPECT_EQ(names[1].size(), 1u);
    EXPECT_EQ(Server().Commands().Received(Collections).at(1).at("Commands").at(0).at("Parameters").at("FactoryId"),
              21);
    EXPECT_TRUE(Server().Commands().Violations().empty());
    // The second collection was not posted until the first had its answer.
    EXPECT_EQ(Server().Commands().MaxCollectionsInFlight(), 1);
}

TEST_F(CommandsSenderTest, ASendImmediatelyCommandGoesOutOnTheNextFrame) {
    StartSession();
    // Empties the queue first, since a claim closes the open collection only when nothing is
    // queued.
    Advance(4.0); // the start's heartbeat left at 3 s
    ASSERT_EQ(Server().RequestCount(Collections), 1u);

    Commands->Process(ClaimInput{"crate-7"});
    ASSERT_EQ(Sender().Queue().size(), 1u) << "closed at once";
    // Step and Until run frames of zero length here, so an unchanged game time proves that the
    // claim did not wait for the send timer.
    const float before = Engine::Time::GameTime();
    Step();
    ASSERT_TRUE(Until([&] { return !Sender().IsSending() && Server().RequestCount(Collections) == 2; }));
    EXPECT_EQ(Engine::Time::GameTime(), before);

    const auto claim = Server().Commands().Received(Collections).at(1).at("Commands").at(0);
    EXPECT_EQ(claim.at("Command"), "Crate:Claim");
    EXPECT_EQ(claim.at("Parameters").at("CrateId"), "crate-7");
    // The queue was empty when the claim was made, hence 0 and an empty id list.
    EXPECT_EQ(claim.at("Debug"), (TestBackend::Json{{"CollectionsInQueue", 0}, {"CollectionsInQueueIds", ""}}));
    // ClaimCommand's output has a list of events with nothing in it, which is sent as an empty
    // array rather than left out.
    EXPECT_EQ(claim.at("Events"), TestBackend::Json::array());
}

TEST_F(CommandsSenderTest, ASendImmediatelyCommandWaitsForTheCollectionInFlight) {
    // While the answer is held, the tests step frames themselves: Advance waits after each frame
    // for the sender to finish and would use up its 20 s of real time every time.
    Server().Commands().HoldAnswers(Collections, 1);
    StartSession();
    Facade().SendCommand(Collect(1));
    Facade().SendCommand(Collect(2));
    while (Engine::Time::GameTime() < 3.0f) Step(0.25);
    ASSERT_TRUE(Until([&] { return Server().RequestCount(Collections) == 1; }));

    Commands->Process(ClaimInput{"crate-8"});
    // Refers into the open collection, so it may only be read before the frames below can move the
    // command on.
    const CommandData& claim = Sender().OpenCollection().Commands.back();
    ASSERT_TRUE(claim.Debug);
    EXPECT_EQ(claim.Debug->CollectionsInQueue, 1);
    // Collection 1 with its 3 commands: the start's heartbeat and the two collects.
    EXPECT_EQ(claim.Debug->CollectionsInQueueIds, "1-3");
    EXPECT_EQ(Sender().Queue().size(), 1u) << "nothing is closed while a collection is queued";
    // Frames alone must not push the claim out; only the answer may.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(Server().RequestCount(Collections), 1u);

    const float before = Engine::Time::GameTime();
    Server().Commands().Release();
    ASSERT_TRUE(Until([&] { return Server().RequestCount(Collections) == 2 && !Sender().IsSending(); }));
    // Once the answer is in, the claim leaves without any wait on the game clock.
    EXPECT_EQ(Engine::Time::GameTime(), before);
    EXPECT_EQ(ReceivedNames().at(1), std::vector<std::string>{"Crate:Claim"});
    // Still the state from when the command was made, although the queue was empty by the time it
    // was sent.
    EXPECT_EQ(
        Server().Commands().Received(Collections).at(1).at("Commands").at(0).at("Debug").at("CollectionsInQueueIds"),
        "1-3");
    EXPECT_TRUE(Server().Commands().Violations().empty());
}

TEST_F(CommandsSenderTest, AnUnansweredCollectionRaisesTheLostConnectionWarningOnce) {
    Server().Commands().HoldAnswers(Collections, 1);
    StartSession();
    while (Engine::Time::GameTime() < 3.0f) Step(0.25);
    ASSERT_TRUE(Until([&] { return Server().RequestCount(Collections) == 1; }));
    // Read while the collection is still queued; it is the start of the span that the warning
    // measures.
    const System::DateTime sent = Sender().Queue().front().SendTime;

    for (int i = 0; i < 14; ++i) Step(1.0);
    EXPECT_TRUE(Warnings.empty());
    // The warning falls somewhere in these ten frames and is not repeated by the later ones.
    for (int i = 0; i < 10; ++i) Step(1.0);
    ASSERT_EQ(Warnings.size(), 1u);
    // The callback receives the time of the warning, which must lie strictly beyond the limit
    // counted from SendTime.
    EXPECT_GT(Warnings[0] - sent, CommandsSender::LostConnectionWarningTime());
    EXPECT_TRUE(Facade().IsLostConnectionWarningSet());

    Server().Commands().Release();
    ASSERT_TRUE(Until([&] { return !Sender().IsSending(); }));
    // The answer clears the flag without calling the callback again.
    EXPECT_FALSE(Facade().IsLostConnectionWarningSet());
    EXPECT_EQ(Warnings.size(), 1u);
}

// One way for a collection to fail, with what the client should make of it.
struct FailureCase {
    // Also becomes part of the test's name, so it may hold letters, digits and underscores only.
    std::string Name;
    // Runs before the session starts, so that the very first collection meets the fault.
    std::function<void(TestBackend::Server&)> Arm;
    // Posts in total, retries included.
    std::size_t Requests;
    // What the error handler gets to see: the backend's own code, or the one the client gives to
    // the failure.
    std::int64_t Code;
};

// GoogleTest finds this by argument type and prints the name; without it a failure would show the
// struct's raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.Name; }

class FailedCollectionTest : public CommandsTest, public ::testing::WithParamInterface<FailureCase> {};

TestBackend::Reply AnswerText(TestBackend::Server& server, const TestBackend::Json& data) {
    return TestBackend::Reply::Of(server.Envelope(data));
}

// Only the HTTP status is worth a retry: 6 requests are the first one and 5 repeats. An answer
// that arrived but reports an error or cannot be read is final after 1 request.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedCollectionTest,
    ::testing::Values(
        FailureCase{"BackendError",
                    [](auto& s) { s.SetFault("command_processing_collection", Fault::Error(1, "Busy")); }, 1, 1},
        FailureCase{"HttpStatusAfterRetries",
                    [](auto& s) { s.SetFault("command_processing_collection", Fault::HttpStatus(500)); }, 6, 3001},
        FailureCase{"MalformedJson",
                    [](auto& s) { s.SetFault("command_processing_collection", Fault::MalformedJson()); }, 1, 3002},
        FailureCase{"NullBody", [](auto& s) { s.SetFault("command_processing_collection", Fault::NullBody()); }, 1,
                    3002},
        FailureCase{"CommandsNotAnArray",
                    [](auto& s) {
                        s.SetHandler("command_processing_collection", [&s](const TestBackend::RecordedRequest&) {
                            return AnswerText(s, {{"Id", 1}, {"Commands", "oops"}});
                        });
                    },
                    1, 3002},
        FailureCase{"ServerCommandDataDoesNotParse",
                    [](auto& s) {
                        // Seats is a number in ScheduleData, so the text does not convert. One
                        // unreadable server command makes the whole answer fail, and none of its
                        // commands run.
                        s.SetHandler("command_processing_collection", [&s](const TestBackend::RecordedRequest&) {
                            return AnswerText(
                                s, {{"Id", 1},
                                    {"Commands", TestBackend::Json::array({TestBackend::CommandEndpoints::ServerCommand(
                                                     "TrainRoute:Schedule", "s1", {{"Seats", "many"}})})}});
                        });
                    },
                    1, 3002}),
    [](const auto& info) { return info.param.Name; });

TEST_P(FailedCollectionTest, StopsTheSenderForGoodAndKeepsTheCollection) {
    TestSupport::LogCapture log;
    GetParam().Arm(Server());
    StartSession();
    Facade().SendCommand(Collect(1));
    Advance(3.0);
    // With timers, as the HTTP status case has back-off waits between its requests.
    ASSERT_TRUE(Until([&] { return Sender().IsStopped(); }, true));

    EXPECT_FALSE(Facade().IsCommandSenderActive());
    EXPECT_EQ(Server().RequestCount(Collections), GetParam().Requests);
    // One entry even after six requests: the chain hears of the final result, not of each attempt.
    ASSERT_EQ(Errors->Handled.size(), 1u);
    EXPECT_FALSE(Errors->Handled[0].Success);
    EXPECT_EQ(Errors->Handled[0].Code, GetParam().Code);
    // Each name is followed by a comma, the last one too.
    EXPECT_TRUE(log.Contains("[Backend] Command collection failed! Commands:Game:Heartbeat,Factory:Collect,"));
    // The failed collection stays at the front with both its commands, so nothing is lost from the
    // queue.
    ASSERT_EQ(Sender().Queue().size(), 1u);
    EXPECT_EQ(Sender().Queue().front().Id, 1);
    EXPECT_EQ(Sender().Queue().front().Commands.size(), 2u);
    EXPECT_TRUE(Context.Ran.empty());

    // Ten minutes on, with new commands: nothing more is posted, and no heartbeat is added.
    Commands->Process(ClaimInput{"late"});
    Facade().SendCommand(Collect(2));
    Advance(600.0, 1.0);
    EXPECT_EQ(Server().RequestCount(Collections), GetParam().Requests);
    // The failed collection still occupies the queue, so the claim does not close the open one.
    EXPECT_EQ(Sender().Queue().size(), 1u);
    std::vector<std::string> open;
    for (const auto& command : Sender().OpenCollection().Commands) open.push_back(command.Command);
    // New commands are still collected in order, but over these 600 steps no Game:Heartbeat joins
    // them.
    EXPECT_EQ(open, (std::vector<std::string>{"Crate:Claim", "Factory:Collect"}));
}

// The test backend answers with a fixed time, so an answer held for a while is older than the
// client's clock.
class AnswerTimeTest : public CommandsTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(NewerCollectionQueued, AnswerTimeTest, ::testing::Bool());

// The parameter says whether a second collection is queued behind the one in flight. The answer's
// time, 08:15:01, is older than both collections, and setting the clock back to it would date new
// commands before queued ones.
TEST_P(AnswerTimeTest, AnOlderAnswerSyncsTheClockToTheNewestQueuedCollection) {
    const bool newerCollectionQueued = GetParam();
    TestSupport::LogCapture log;
    Server().Commands().HoldAnswers(Collections, 1);
    StartSession();
    // Not the discovery's time, to which the clock is already synchronised.
    Server().SetServerTime("2024-01-31T08:15:01Z");
    while (Engine::Time::GameTime() < 3.0f) Step(0.25);
    ASSERT_TRUE(Until([&] { return Server().RequestCount(Collections) == 1; }));
    while (Engine::Time::GameTime() < 12.0f) Step(0.25);
    if (newerCollectionQueued) {
        // The heartbeat left with collection 1, so these 21 fill an empty collection exactly and
        // close it on the spot at 12 s.
        for (int i = 1; i <= 21; ++i) Facade().SendCommand(Collect(i));
        ASSERT_EQ(Sender().Queue().size(), 2u);
    }
    // A collection's time is that of its closing: collection 1 was opened at the start but carries
    // 3 s.
    const System::DateTime newest = Sender().Queue().back().Time;
    EXPECT_EQ(BackendJson::WriteDate(newest), newerCollectionQueued ? "2024-01-31T08:15:12Z" : "2024-01-31T08:15:03Z");

    Server().Commands().Release();
    ASSERT_TRUE(Until([&] { return Errors->Handled.size() >= 1; }));
    // The clock was set to the newest queued collection's time, not the answer's 08:15:01.
    EXPECT_NEAR(Facade().BackendTime().CorrectionDelta(), (Facade().GetTime() - newest).TotalSeconds(), 0.5);
    // With collection 1 alone the clock is about 9 s ahead of it, 12 against 3, which is over the
    // limit and logged. With the collection closed at 12 s the difference is close to 0.
    EXPECT_EQ(log.Contains("[Backend] MaxCorrectionDelta exceeded! correctionDelta="), !newerCollectionQueued);
    // Lets the remaining collection finish before the fixture is taken down.
    ASSERT_TRUE(Until([&] { return !Sender().IsSending(); }));
}

// What the callback returns and the seconds between heartbeats that should follow from it.
struct IntervalCase {
    double CallbackSeconds;
    double ExpectedInterval;
};
void PrintTo(const IntervalCase& c, std::ostream* out) { *out << c.CallbackSeconds << " s"; }

class HeartbeatIntervalTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<IntervalCase> {};

// 10 and 59.5 lie inside the range and are used as they are. Zero, a negative span, 60 itself and
// anything above fall back to 60.
INSTANTIATE_TEST_SUITE_P(Callbacks, HeartbeatIntervalTest,
                         ::testing::Values(IntervalCase{0, 60}, IntervalCase{-5, 60}, IntervalCase{60, 60},
                                           IntervalCase{90, 60}, IntervalCase{10, 10}, IntervalCase{59.5, 59.5}));

TEST_P(HeartbeatIntervalTest, OnlyASpanBetweenZeroAndSixtySecondsShortensTheInterval) {
    auto configuration = std::make_shared<BackendConfiguration>();
    auto time = std::make_shared<BackendTime>();
    auto requests = std::make_shared<NuvoRequestSender>(std::make_shared<CommonRequestHeaders>(), time,
                                                        std::make_shared<JsonParserPolymorph>(), configuration);
    // No URL: the heartbeats stay in the open collection, where they are counted.
    auto sender = std::make_shared<CommandsSender>(configuration, "", time, nullptr, requests, nullptr);
    // Built by hand and updated by the test, since there is no facade to drive it.
    HeartbeatSender heartbeat(sender);
    const double span = GetParam().CallbackSeconds;
    heartbeat.SetAutoSendCallback([span] { return System::TimeSpan::FromSeconds(span); });
    const auto heartbeatsAt = [&](double seconds) {
        // The margin keeps the float sum of many 0.05 s steps from costing one frame more.
        while (Engine::Time::GameTime() < static_cast<float>(seconds) - 1e-3f) {
            RunFrame(0.05);
            heartbeat.Update(0.05f);
        }
        return sender->OpenCollection().Commands.size();
    };
    const double interval = GetParam().ExpectedInterval;
    // The first heartbeat comes at the start, so for an interval of 10 there is 1 at 9.5 s and a
    // second by 10.5 s.
    EXPECT_EQ(heartbeatsAt(interval - 0.5), 1u);
    EXPECT_EQ(heartbeatsAt(interval + 0.5), 2u);
    // Without a callback the interval is 60 again. For a case of 10, the last heartbeat was at
    // about 10 s: 68.5 s is still too early, and 70.5 s is past the 70 at which the third is due.
    heartbeat.SetAutoSendCallback(nullptr);
    EXPECT_EQ(heartbeatsAt(Engine::Time::GameTime() + 58.0), 2u);
    EXPECT_EQ(heartbeatsAt(Engine::Time::GameTime() + 2.0), 3u);
}

TEST_F(CommandsSenderTest, NoCommandLeavesTheQueueBeforeItsCollectionWasAnswered) {
    Server().Commands().HoldAnswers(Collections, 1);
    StartSession();
    Facade().SendCommand(Collect(1));
    while (Engine::Time::GameTime() < 3.0f) Step(0.25);
    ASSERT_TRUE(Until([&] { return Server().RequestCount(Collections) == 1; }));
    Facade().SendCommand(Collect(2));
    for (int i = 0; i < 8; ++i) Step(1.0);
    ASSERT_EQ(Sender().Queue().size(), 1u);
    // The queued collection keeps its heartbeat and first collect while in flight; the later
    // collect goes to the open one instead of joining it.
    EXPECT_EQ(Sender().Queue().front().Commands.size(), 2u);
    EXPECT_EQ(Sender().OpenCollection().Commands.size(), 1u);
    Server().Commands().Release();
    ASSERT_TRUE(Until([&] { return !Sender().IsSending(); }));
    EXPECT_TRUE(Sender().Queue().empty());
}

TEST_F(CommandsSenderTest, ATransactionIsClosedOnlyByItsEnd) {
    StartSession();
    // Also splits off what was open before: the start's heartbeat leaves by itself and is not part
    // of the transaction.
    Facade().BeginTransaction();
    try {
        // The refused call leaves the first transaction running, as the rest of the test relies on
        // it.
        Facade().BeginTransaction();
        ADD_FAILURE() << "a second BeginTransaction must throw";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Already in transaction!");
    }
    // Three things that otherwise close a collection are tried in turn: more than 21 commands, a
    // command to be sent immediately, and time.
    for (int i = 1; i <= 50; ++i) Facade().SendCommand(Collect(i));
    Commands->Process(ClaimInput{"inside"});
    Advance(10.0);
    EXPECT_EQ(ReceivedNames().size(), 1u) << "only the start's heartbeat left";
    Facade().EndTransaction();
    Advance(4.0);
    const auto received = Server().Commands().Received(Collections);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].at("Transactional"), true);
    // The 50 collects and the claim, all in one collection despite the usual size limit.
    EXPECT_EQ(received[1].at("Commands").size(), 51u);

    // The collection opened after the first transaction is empty, so there is nothing to send as a
    // transaction.
    Facade().BeginTransaction();
    try {
        Facade().EndTransaction();
        ADD_FAILURE() << "ending an empty transaction must throw";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Trying to end empty transaction!");
    }
}

TEST_F(CommandsSenderTest, AnIdleClientSendsOneHeartbeatAboutEveryMinute) {
    // Measured on game time, the heartbeat's own clock: backend time also moves with each
    // answer's resynchronisation, by however long the answer took.
    std::vector<float> madeAt;
    // Remembers the last look, so that a heartbeat lying open over many frames is counted once,
    // when it first appears.
    bool heartbeatOpen = false;
    const auto watch = [&] {
        const auto& open = Sender().OpenCollection().Commands;
        const bool nowOpen =
            std::any_of(open.begin(), open.end(), [](const CommandData& c) { return c.Command == "Game:Heartbeat"; });
        if (nowOpen && !heartbeatOpen) madeAt.push_back(Engine::Time::GameTime());
        heartbeatOpen = nowOpen;
    };
    StartSession();
    // Catches the start's heartbeat, which is there before any frame has run.
    watch();
    while (Engine::Time::GameTime() < 200.0f) {
        Step(0.25);
        watch();
        Until(
            [&] {
                // Looks after every waiting frame as well; a heartbeat that came and went between
                // two looks would be missed.
                watch();
                return !Sender().IsSending();
            },
            true);
    }
    const auto received = Server().Commands().Received(Collections);
    // With gaps of at most 81 s, heartbeats fall at 0 s, by 81 s and by 162 s, so three fit into
    // 200 s.
    ASSERT_GE(received.size(), 3u);
    for (const auto& collection : received) {
        ASSERT_EQ(collection.at("Commands").size(), 1u);
        EXPECT_EQ(collection.at("Commands")[0].at("Command"), "Game:Heartbeat");
    }
    // The last heartbeat may have been made but not yet sent, so there can be more of them than
    // collections.
    ASSERT_GE(madeAt.size(), received.size());
    for (std::size_t i = 1; i < madeAt.size(); ++i) {
        const double gap = madeAt[i] - madeAt[i - 1];
        EXPECT_GE(gap, 60.0 - 1e-3);
        // Checked on every 60th frame: at most 20 s of game time at the maximum delta time.
        EXPECT_LE(gap, 60.0 + 20.0 + 1.0);
    }
}

TEST_F(CommandsSenderTest, AsynchronousCommandsGoSinglyAndTheirServerCommandsRun) {
    Server().Commands().QueueServerCommands(
        Singles, {TestBackend::CommandEndpoints::ServerCommand("Test:Timed", "t1", {{"Note", "n"}})});
    StartSession();
    Commands->Process(RenameInput{"Bob"});
    // The rename did not join the open collection, although its attribute also asks to be sent
    // immediately.
    EXPECT_TRUE(Sender().OpenCollection().Commands.size() == 1u) << "only the heartbeat";
    Step();
    ASSERT_TRUE(Until([&] { return !Context.Ran.empty(); }));
    const auto single = Server().Commands().Received(Singles).at(0);
    EXPECT_EQ(single.at("Command"), "Player:ChangeName");
    // An exact match: the static members of RenameInput are settings and do not go out as
    // parameters.
    EXPECT_EQ(single.at("Parameters"), (TestBackend::Json{{"Name", "Bob"}}));
    EXPECT_FALSE(single.contains("Debug"));
    EXPECT_FALSE(single.contains("IncludeDebugData"));
    // Server commands in a single command's answer run through the same executor, and TimedData
    // received the answer's debug data.
    EXPECT_EQ(Context.Ran, std::vector<std::string>{"timed with debug data"});
    Advance(4.0);
    EXPECT_EQ(ReceivedNames(), (std::vector<std::vector<std::string>>{{"Game:Heartbeat"}}));
}

TEST_F(CommandsSenderTest, ADirectApiCommandReturnsItsAnswer) {
    StartSession();
    const auto answer = Await(Facade().SendApiCommandAsync<CommandResponseData>(RenameInput{"Ann"}));
    EXPECT_TRUE(answer.Success);
    EXPECT_EQ(Server().Commands().Received(Singles).at(0).at("Parameters").at("Name"), "Ann");
    EXPECT_EQ(Server().RequestsTo(Singles).at(0).Header("QRWE-Retry-No"), "0");

    // CollectInput has no AsyncCommand to name its command. The error comes back in the task, not
    // as a throw from the call itself.
    auto missing = Facade().SendApiCommandAsync<CommandResponseData>(CollectInput{1});
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.GetResult(), System::InvalidOperationException);
}

TEST_F(CommandsSenderTest, CommandOperationsNeedTheSendersAndDisposeStopsSending) {
    // Only the facade, without InitSenders: there is no command sender yet.
    MakeFacade();
    EXPECT_FALSE(Facade().IsCommandSenderActive());
    EXPECT_FALSE(Facade().IsLostConnectionWarningSet());
    EXPECT_THROW(Facade().SendCommand(Collect(1)), System::NullReferenceException);
    EXPECT_THROW(Facade().SendAsyncCommand(Collect(1)), System::NullReferenceException);
    EXPECT_THROW(Facade().BeginTransaction(), System::NullReferenceException);
    // The heartbeat calls and Update do nothing harmful without senders, while sending and
    // transactions throw.
    Facade().SetHeartbeatAutoSendTimeCallback([] { return System::TimeSpan::FromSeconds(1); });
    Facade().ForceHeartbeat();
    Facade().Update(0.0f);

    StartSession();
    EXPECT_TRUE(Facade().IsCommandSenderActive());
    // Disposed before the first frame, so even the start's heartbeat is never posted.
    Facade().Dispose();
    EXPECT_FALSE(Facade().IsCommandSenderActive());
    Advance(5.0);
    EXPECT_EQ(Server().RequestCount(Collections), 0u);
}

} // namespace
} // namespace CommandsTests
