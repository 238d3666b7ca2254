// The remote log against the local test backend: records of admitted messages with the 13 keys,
// de-duplicated errors, the command history they carry, and what never reaches the backend
// (tokens, passwords, e-mail addresses), also with verbose backend logging.
#include <cctype>
#include <source_location>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"
#include "Scripts/CV2Application/Networking/CommandProcessorWithCommandHistory.h"
#include "Scripts/CV2Application/Networking/KibanaLogHandler.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "System/String.h"

namespace CV2Application::Networking {
namespace {

using Quarrowe::Common::CommandAttribute;
using Quarrowe::Common::CommandInput;
using Quarrowe::Common::Logger::LogLevel;
using Quarrowe::Common::Logger::Writer;

// Has one member of each kind whose printed form is checked. The values 7, 1.5, true and "Blue"
// appear in the history as "Int32=7, Single=1.5, Boolean=True, String=Blue, ", with the type in
// place of the member's name.
struct RemoteLogMoveInput {
    QUARROWE_COMMAND_INPUT(RemoteLogMoveInput, "Tests.RemoteLogMoveInput", TrainId, Speed, Fast, Name);
    std::int32_t TrainId = 0;
    float Speed = 0.0F;
    bool Fast = false;
    std::string Name;
};

// Three members that must be masked and one that must stay readable, so that a history masking
// everything would fail too.
struct RemoteLogSecretInput {
    QUARROWE_COMMAND_INPUT(RemoteLogSecretInput, "Tests.RemoteLogSecretInput", SessionToken, Password, Email, Note);
    std::string SessionToken;
    std::string Password;
    std::string Email;
    std::string Note;
};

struct RemoteLogTextInput {
    QUARROWE_COMMAND_INPUT(RemoteLogTextInput, "Tests.RemoteLogTextInput", Text);
    std::string Text;
};

// An output without events, reported as a null list and not as an empty one.
class NoEvents final : public Quarrowe::Common::ICommandOutputData {
public:
    const std::vector<std::shared_ptr<Quarrowe::Common::IEventLog>>* Events() const override { return nullptr; }
};

constexpr CommandAttribute MoveCommand("Train:Move");
constexpr CommandAttribute TextCommand("Game:Text");

class RemoteLogTest : public BackendTests::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // The command history and the set of errors already sent are static and outlive a handler
        // or processor. Without these resets, an error sent by one test would be suppressed in the
        // next, and the history counts would start too high.
        CommandProcessorWithCommandHistory::ResetForTests();
        KibanaLogHandler::ResetAlreadyLoggedErrorsForTests();
    }
    void TearDown() override {
        // The handler may hold the raw processor pointer it was injected with, so it is disposed
        // before the processor goes. Received() may have disposed it already, so Dispose has to
        // bear a second call.
        if (handler) handler->Dispose();
        handler.reset();
        processor.reset();
        CommandProcessorWithCommandHistory::ResetForTests();
        KibanaLogHandler::ResetAlreadyLoggedErrorsForTests();
        BackendTest::TearDown();
    }

    KibanaLogHandler& Handler(LogLevel level = LogLevel::Debug) {
        // `level` matters only in the call that creates the handler; later calls return the
        // existing one whatever they pass. A test that needs another level has to ask for it
        // first.
        if (!handler) handler = Writer::Create<KibanaLogHandler>(level, Facade(), model, [this] { ++restarts; });
        return *handler;
    }
    CommandProcessorWithCommandHistory& Processor(std::int32_t memory = 50) {
        if (!processor) {
            // The senders are set up first, so that the facade has a commands sender by the time
            // the processor passes commands on. As with the handler, `memory` counts only on
            // creation.
            Facade().InitSenders();
            processor = std::make_unique<CommandProcessorWithCommandHistory>(Facade(), memory);
        }
        return *processor;
    }
    // The first call also creates the processor, which writes its "Game init" line, so a history
    // of one command has two entries.
    template <class T>
    void Process(const T& input, const CommandAttribute& attribute) {
        Processor().Process(CommandInput::View(input), NoEvents(), attribute);
    }

    // Everything the backend received, after the facade's disposal has flushed the queue.
    std::vector<TestBackend::Json> Received() {
        // The handler is disposed first so that nothing more is added, then the facade flushes. At
        // least one batch must arrive, so a test has to log something that is admitted, and the
        // sender may still be busy with the last one, hence the Drive. Handler() must have been
        // called before, and this call belongs at the end of a test.
        handler->Dispose();
        Facade().Dispose();
        EXPECT_TRUE(Server().Logs().WaitForBatches(1));
        Drive([&] { return !Facade().GetLogSender().IsSending(); });
        return Server().Logs().Records();
    }
    // The records whose message is the one given.
    std::vector<TestBackend::Json> ReceivedWith(const std::string& message) {
        std::vector<TestBackend::Json> found;
        for (const auto& record : Received()) {
            if (record.value("message", "") == message) found.push_back(record);
        }
        return found;
    }

    // Commands of that name in the collection the facade's sender has open.
    int CommandsNamed(const std::string& name) {
        int count = 0;
        // Without InitSenders there is no sender and the count is 0. The open collection holds
        // commands that have not been sent yet, so no login is needed to look at them.
        if (const auto* sender = Facade().GetCommandsSender()) {
            for (const auto& command : sender->OpenCollection().Commands) count += command.Command == name ? 1 : 0;
        }
        return count;
    }

    // A message as the engine delivers it, with the stack text given.
    static void Deliver(Engine::LogType type, const std::string& text, const std::string& stack) {
        // Goes round the logger, so that a test can choose the stack text that ends up in the
        // record and in the de-duplication.
        Engine::Application::LogMessageReceivedThreaded().Invoke(text, stack, type);
    }

    // The default location is evaluated where Emit is called, so calls on different lines differ
    // in it. Pass one location explicitly to make repeated messages alike.
    static void Emit(Engine::LogType type, const std::string& text,
                     std::source_location location = std::source_location::current()) {
        Engine::Debug::DefaultLogger().Log(type, text, location);
    }

    Engine::ConsoleCapture quiet;
    Game::Model::GameModelContext model;
    std::shared_ptr<KibanaLogHandler> handler;
    std::unique_ptr<CommandProcessorWithCommandHistory> processor;
    int restarts = 0;
};

TEST_F(RemoteLogTest, ARecordCarriesTheThirteenKeysInOrderWithTheUnknownPlayerBeforeLogin) {
    ASSERT_TRUE(Discover());
    Handler();
    Deliver(Engine::LogType::Warning, "[Boot] disk almost full", "Game.Boot:Check () (at Boot.cpp:12)\n");

    const auto records = ReceivedWith("disk almost full");
    ASSERT_EQ(records.size(), 1u);
    std::vector<std::string> keys;
    // The keys are walked in the order they stand in the record, which is not alphabetical, so the
    // comparison covers their order as well as their names.
    for (auto it = records[0].begin(); it != records[0].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"logType", "tag", "message", "stack", "clientStore", "clientVersion",
                                              "clientTime", "deviceId", "deviceInfo", "operatingSystem", "playerId",
                                              "gameAccessToken", "actions"}));
    const auto& record = records[0];
    EXPECT_EQ(record["logType"], "Warning");
    EXPECT_EQ(record["tag"], "Boot");
    EXPECT_EQ(record["clientStore"], "test_store");
    EXPECT_EQ(record["clientVersion"], "1.2.3");
    EXPECT_EQ(record["deviceId"], "device-1");
    EXPECT_EQ(record["deviceInfo"], "Headless Linux");
    EXPECT_EQ(record["operatingSystem"], "Linux 6.1 headless");
    // No login has taken place and no processor was injected, hence the placeholder player and the
    // empty actions. The access token is blank here and stays blank after a login too, as the
    // verbose test checks.
    EXPECT_EQ(record["playerId"], "As-yet-unknown");
    EXPECT_EQ(record["gameAccessToken"], "");
    EXPECT_EQ(record["actions"], "");
    EXPECT_EQ(record["stack"], "Game.Boot:Check () (at Boot.cpp:12)\n");
    System::DateTime parsed;
    EXPECT_TRUE(System::DateTime::TryParseExact(record["clientTime"].get<std::string>(),
                                                "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffzzz", parsed))
        << record["clientTime"];
    EXPECT_EQ(restarts, 0);
}

TEST_F(RemoteLogTest, TagAndMessageAreSplitOnlyForALeadingBracket) {
    ASSERT_TRUE(Discover());
    Handler();
    Emit(Engine::LogType::Log, "[Shop] opened market");
    // The bracket does not open the line, so it stays in the message and the tag is empty.
    Emit(Engine::LogType::Log, "plain line [not a tag]");

    const auto records = Received();
    // Both flags start as false, so a message that never arrives fails just like one with the
    // wrong tag.
    bool tagged = false;
    bool plain = false;
    for (const auto& record : records) {
        if (record["message"] == "opened market") tagged = record["tag"] == "Shop";
        if (record["message"] == "plain line [not a tag]") plain = record["tag"] == "";
    }
    EXPECT_TRUE(tagged);
    EXPECT_TRUE(plain);
}

TEST_F(RemoteLogTest, ErrorsAndExceptionsAreSentOncePerTagTextAndStack) {
    ASSERT_TRUE(Discover());
    Handler();
    // For each type three deliveries are made, two alike and one with another stack, so two
    // records remain: six go in and four come out. The type is part of the text, which keeps the
    // two rounds apart.
    for (auto type : {Engine::LogType::Error, Engine::LogType::Exception}) {
        const std::string text = std::string("[Model] broken ") + Engine::ToString(type);
        Deliver(type, text, "A:One () (at a.cpp:1)\n");
        Deliver(type, text, "A:One () (at a.cpp:1)\n");
        Deliver(type, text, "B:Two () (at b.cpp:2)\n");
    }
    // An exception logged twice with its own stack text.
    System::InvalidOperationException failure("state lost");
    // The two log calls below stand on different lines, yet only one record is expected: the
    // exception's own stack text decides, not the place that logged it.
    failure.SetStackTrace("Game.Model:Load () (at Model.cpp:40)");
    Engine::Debug::DefaultLogger().LogException(failure);
    Engine::Debug::DefaultLogger().LogException(failure);
    const auto records = Received();
    for (const char* message : {"broken Error", "broken Exception"}) {
        int count = 0;
        for (const auto& record : records) count += record["message"] == message ? 1 : 0;
        EXPECT_EQ(count, 2) << message;
    }
    int exceptions = 0;
    for (const auto& record : records) {
        if (record["logType"] != "Exception" ||
            record["message"].get<std::string>().find("state lost") == std::string::npos)
            continue;
        ++exceptions;
        EXPECT_NE(record["stack"].get<std::string>().find("Model.cpp:40"), std::string::npos);
    }
    EXPECT_EQ(exceptions, 1);
}

TEST_F(RemoteLogTest, AnErrorSentBeforeARestartIsNotSentByTheNextSessionsHandler) {
    ASSERT_TRUE(Discover());
    Handler();
    Deliver(Engine::LogType::Error, "[Model] once per process", "A:One () (at a.cpp:1)\n");
    // Acts as the end of a session. The set of sent errors is static and survives, so the new
    // handler drops the same error and one record remains for both sessions.
    handler->Dispose();
    handler.reset();

    Handler();
    Deliver(Engine::LogType::Error, "[Model] once per process", "A:One () (at a.cpp:1)\n");
    EXPECT_EQ(ReceivedWith("once per process").size(), 1u);
}

// A warning repeated ten times: ten records at level Warning, none at level Error.
TEST_F(RemoteLogTest, WarningsAreNeverDeduplicated) {
    ASSERT_TRUE(Discover());
    Handler(LogLevel::Warning);
    // One fixed location makes the ten warnings alike in tag, text and origin, which is just the
    // repetition that would be reduced to one record for errors.
    const auto here = std::source_location::current();
    for (int i = 0; i < 10; ++i) Emit(Engine::LogType::Warning, "[Net] slow answer", here);
    EXPECT_EQ(ReceivedWith("slow answer").size(), 10u);
}

TEST_F(RemoteLogTest, AtLevelErrorWarningsAreNotSent) {
    ASSERT_TRUE(Discover());
    Handler(LogLevel::Error);
    for (int i = 0; i < 10; ++i) Emit(Engine::LogType::Warning, "[Net] slow answer");
    // This record has a second use: Received() waits for a batch, and with the warnings alone
    // there would be none.
    Emit(Engine::LogType::Error, "[Net] an error to upload");
    const auto records = Received();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["message"], "an error to upload");
}

TEST_F(RemoteLogTest, AfterLoginRecordsCarryThePlayerAndHistoryButNoSecretOrEmailInVerboseMode) {
    TestBackend::Player player;
    player.Email = "pat.smith@mail.example.com";
    Server().SetPlayer(player);
    // Verbose mode makes the backend code log its HTTP responses as well. The mode is set and the
    // handler created before discovery and login, so that the lines written during both pass
    // through the handler.
    Facade().Configuration().LogMode = Quarrowe::Common::Backend::LogMode::Verbose;
    Handler();
    ASSERT_TRUE(Discover());
    ASSERT_TRUE(LoginByDevice().Success);
    handler->InjectComaCommandProcessorWithHistory(&Processor());
    // The same values take three routes into the log: as members of a command input, as free text
    // in a message, and as JSON inside a message. Each route needs its own masking.
    Process(RemoteLogSecretInput{player.GameAccessToken, "hunter2-password", player.Email, "note"}, TextCommand);
    Emit(Engine::LogType::Warning, "[Account] mail is " + player.Email + " token " + player.RememberMeToken);
    Emit(Engine::LogType::Log,
         std::string("[Json] {\"Email\":\"") + player.Email + "\",\"Password\":\"hunter2-password\"}");

    const auto records = Received();
    ASSERT_FALSE(records.empty());
    bool sawResponseLog = false;
    for (const auto& record : records) {
        // The record is searched as a whole, so a value hidden under any key is found and not just
        // one in the message.
        const std::string text = record.dump();
        EXPECT_EQ(text.find(player.GameAccessToken), std::string::npos) << text;
        EXPECT_EQ(text.find(player.RememberMeToken), std::string::npos) << text;
        EXPECT_EQ(text.find("hunter2-password"), std::string::npos) << text;
        EXPECT_EQ(text.find(player.Email), std::string::npos) << text;
        EXPECT_EQ(record["gameAccessToken"], "");
        if (record["message"].get<std::string>().rfind("HttpResponse", 0) == 0) sawResponseLog = true;
        // The player and the history are checked on this record only; the lines logged during
        // discovery and login were written before either was known.
        if (record["tag"] != "Account") continue;
        EXPECT_EQ(record["playerId"], player.PlayerId);
        const std::string actions = record["actions"];
        EXPECT_NE(actions.find("Game:Text -> String=***, String=***, String=***, String=note, "), std::string::npos)
            << actions;
    }
    // Without this check the searches above would also pass if the response lines had never
    // reached the handler.
    EXPECT_TRUE(sawResponseLog);
}

TEST_F(RemoteLogTest, RecordsLoggedOnWorkerThreadsAllArriveWithThePlayerTheMainThreadSaw) {
    ASSERT_TRUE(Discover());
    ASSERT_TRUE(LoginByDevice().Success);
    Handler();
    handler->InjectComaCommandProcessorWithHistory(&Processor());
    // Runs before the threads start, so the history already holds this command when the workers
    // log.
    Process(RemoteLogMoveInput{7, 1.5F, true, "Blue"}, MoveCommand);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // `t` is captured by value, because the loop changes it while the threads are running.
        threads.emplace_back([t] {
            for (int i = 0; i < 25; ++i)
                Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning,
                                                   "[Worker] line " + std::to_string(t) + "-" + std::to_string(i));
        });
    }
    // All workers have to finish first, as Received() disposes the handler.
    for (auto& thread : threads) thread.join();

    int count = 0;
    for (const auto& record : Received()) {
        if (record["tag"] != "Worker") continue;
        ++count;
        EXPECT_EQ(record["playerId"], Server().CurrentPlayer().PlayerId);
        EXPECT_NE(
            record["actions"].get<std::string>().find("Train:Move -> Int32=7, Single=1.5, Boolean=True, String=Blue, "),
            std::string::npos);
    }
    // 8 threads with 25 lines each make 200; a lower count means records lost between threads, a
    // higher one records sent twice.
    EXPECT_EQ(count, 200);
}

// ---- The command history ----------------------------------------------------------------------

TEST_F(RemoteLogTest, ProcessedCommandsGoToTheBackendAsWithoutHistory) {
    Process(RemoteLogMoveInput{3, 0.5F, false, "Red"}, MoveCommand);
    EXPECT_EQ(CommandsNamed("Train:Move"), 1);
    // Two entries for one command: the "Game init 1" line from the processor's creation and the
    // command itself.
    EXPECT_EQ(CommandProcessorWithCommandHistory::HistoryCount(), 2u);
}

TEST_F(RemoteLogTest, TheDumpListsTheNewestFirstAndFiftyCommandsPushOutTheGameInitLine) {
    Processor();
    Process(RemoteLogTextInput{"first"}, TextCommand);
    std::string dump = Processor().GetProcessedPastCommands();
    const auto lines = System::String::Split(dump, '\n');
    // Each entry ends with a newline, so the split also yields an empty last element; the test
    // asks for at least two lines and reads only those it knows.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find(" Game:Text -> String=first, "), std::string::npos) << dump;
    EXPECT_NE(lines[1].find(" Game init 1"), std::string::npos) << dump;
    EXPECT_EQ(dump.back(), '\n');
    // Below a minute the time reads "ss.fff".
    const std::string& time = lines[1];
    // Guards the fixed positions read below. A time such as "07.125" takes positions 0 to 5 with
    // the point at 2, and the space at 6 begins " Game init 1".
    ASSERT_GT(time.size(), 7u);
    for (int i : {0, 1, 3, 4, 5}) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(time[i]))) << time;
    EXPECT_EQ(time[2], '.');
    EXPECT_EQ(time[6], ' ');

    // With "first" these 49 make 50 commands. The init line would be entry 51, and being the
    // oldest it is the one that falls out, while "first" just stays.
    for (int i = 1; i < 50; ++i) Process(RemoteLogTextInput{"n" + std::to_string(i)}, TextCommand);
    dump = Processor().GetProcessedPastCommands();
    EXPECT_EQ(CommandProcessorWithCommandHistory::HistoryCount(), 50u);
    EXPECT_EQ(dump.find("Game init"), std::string::npos) << dump;
    EXPECT_NE(dump.find("String=first, "), std::string::npos);
    // The first and last occurrence are the same, so the command is listed once.
    EXPECT_EQ(dump.rfind("String=n49, "), dump.find("String=n49, "));
    EXPECT_LT(dump.find("String=n49, "), dump.find("String=first, "));
}

TEST_F(RemoteLogTest, MemberTextIsCutTo400CharactersOnACharacterBoundary) {
    struct Case {
        const char* name;
        std::string text;
        int expectedUnits;
    };
    const std::string prefix = "String="; // 7 units before the text
    // The limit counts UTF-16 units and includes the prefix of 7 and the separator of 2: 7 + 391 +
    // 2 is exactly 400. With 392 characters the text stands at 399, so an emoji of two units would
    // need 400 and 401 and is left out whole, giving 399, while a two-byte character of one unit
    // still fits and gives 400.
    const std::vector<Case> cases = {
        {"401 units cut to 400", std::string(401, 'a'), 400},
        {"exactly 400 units with the separator kept", std::string(400 - 7 - 2, 'b'), 400},
        // 392 ASCII units after the prefix, then an emoji (two units) straddling the limit.
        {"a pair across the limit is left out whole", std::string(392, 'c') + "\xF0\x9F\x9A\x82" + "tail", 399},
        {"a two-byte character is kept whole", std::string(392, 'd') + "\xC3\xA9" + "tail", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = CommandHistoryData::MemberText(TestBackend::Json{{"Text", c.text}}, 400);
        EXPECT_EQ(System::String::Utf16Length(text), c.expectedUnits);
        EXPECT_EQ(text.rfind(prefix, 0), 0u);
        EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "no replacement character";
        // What is left is valid UTF-8 that reads back to the same units.
        EXPECT_EQ(System::String::Utf16Substring(text, 0), text);
    }
}

TEST_F(RemoteLogTest, MembersStopOnceTheTextPassesTheLimit) {
    TestBackend::Json members = TestBackend::Json::object();
    members["A"] = std::string(385, 'x'); // 394 units with its type and separator
    members["B"] = 12;                    // passes the limit: the text is cut inside it
    members["C"] = "never";
    // "A" takes 7 + 385 + 2 = 394 units and "Int32=" the next 6, so the cut at 400 falls directly
    // before the 12. "C" is not reached, since the limit has been passed by then.
    const std::string text = CommandHistoryData::MemberText(members, 400);
    EXPECT_EQ(System::String::Utf16Length(text), 400);
    EXPECT_TRUE(text.ends_with(", Int32=")) << text;
    EXPECT_EQ(text.find("never"), std::string::npos);
}

TEST_F(RemoteLogTest, AProcessorWithoutMemoryRecordsNothingAndCountsNoGameStart) {
    Facade().InitSenders();
    // A memory of 0 switches the history off, but the command still goes to the backend. The
    // processor is built by hand here, so the senders have to be set up by hand too.
    CommandProcessorWithCommandHistory none(Facade(), 0);
    none.Process(CommandInput::View(RemoteLogTextInput{"x"}), NoEvents(), TextCommand);
    EXPECT_EQ(CommandProcessorWithCommandHistory::HistoryCount(), 0u);
    EXPECT_EQ(CommandProcessorWithCommandHistory::GameInitCount(), 0);
    EXPECT_EQ(none.GetProcessedPastCommands(), "");
    // CommandsNamed returns 0 for a missing sender, so this check tells that cause apart from a
    // command that was not passed on.
    ASSERT_NE(Facade().GetCommandsSender(), nullptr);
    EXPECT_EQ(CommandsNamed("Game:Text"), 1);
}

// The session makes one processor per start; a restart in the same process makes the second
// over the same history.
TEST_F(RemoteLogTest, ASecondSessionInTheSameProcessAppendsGameInit2ToTheSameHistory) {
    Processor();
    Process(RemoteLogTextInput{"before restart"}, TextCommand);
    // The processor was built on the old facade, so it goes before NewFacade() replaces that. The
    // history is static and stays.
    processor.reset();

    NewFacade();
    Processor();
    Process(RemoteLogTextInput{"after restart"}, TextCommand);
    const std::string dump = Processor().GetProcessedPastCommands();
    const auto lines = System::String::Split(dump, '\n');
    ASSERT_GE(lines.size(), 4u) << dump;
    EXPECT_NE(lines[0].find("String=after restart, "), std::string::npos);
    // The init line lies between the commands of the two sessions, which shows that the second
    // processor added to the history and did not start a new one.
    EXPECT_NE(lines[1].find(" Game init 2"), std::string::npos);
    EXPECT_NE(lines[2].find("String=before restart, "), std::string::npos);
    EXPECT_NE(lines[3].find(" Game init 1"), std::string::npos);
    EXPECT_EQ(CommandProcessorWithCommandHistory::GameInitCount(), 2);
}

TEST_F(RemoteLogTest, AnUnhandledExceptionIsLoggedAsAnErrorWithItsStack) {
    ASSERT_TRUE(Discover());
    Handler();
    System::InvalidOperationException failure("queue broken");
    failure.SetStackTrace("Game.Queue:Pop () (at Queue.cpp:9)");
    // A static call that is given no handler; the record still arrives because the handler made
    // above receives what is logged.
    KibanaLogHandler::LogException(std::make_exception_ptr(failure));
    bool found = false;
    for (const auto& record : Received()) {
        const std::string message = record["message"];
        // Other records may be present, so the one of interest is picked by the beginning of its
        // message; `found` then guards against a loop that matched nothing.
        if (message.rfind("Unhandled exception: ", 0) != 0) continue;
        found = true;
        EXPECT_EQ(record["logType"], "Error");
        // The stack text is part of the message itself, following the exception's text after a
        // newline.
        EXPECT_NE(message.find("queue broken\nGame.Queue:Pop () (at Queue.cpp:9)"), std::string::npos) << message;
    }
    EXPECT_TRUE(found);
}

TEST(KibanaLogHandlerText, EmailAddressesAreMaskedWhereverTheyStand) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A full stop that ends the sentence is not taken as part of the address, so it stands after
    // the mask. A text with nothing before the at sign, a host without a dot and a host that
    // begins with a dot are not addresses and stay as they are.
    for (const Case c :
         {Case{"mail a.b+c@x-y.example.org now", "mail *** now"}, Case{R"({"Email":"p@q.io"})", R"({"Email":"***"})"},
          Case{"two: a@b.cd, e@f.gh.", "two: ***, ***."},
          Case{"not an address: @home, user@localhost, a@.b", "not an address: @home, user@localhost, a@.b"}}) {
        EXPECT_EQ(KibanaLogHandler::MaskEmailAddresses(c.text), c.expected) << c.text;
    }
}

} // namespace
} // namespace CV2Application::Networking
