/*
 * Downloads initial data in lists of URLs from the test backend and checks what reaches the
 * parser, in which order, and which error is reported when an answer fails. SetUp maps type names
 * to envelope types and prepares the parts A, B and C; UseLists arranges parts into lists, and
 * Load makes the facade, runs discovery and starts the download. RecordingParser writes down what
 * it is given, while the later tests use the library's InitialDataParser and the converter
 * directly.
 */
#include "CommandsTestSupport.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataParser.h"
#include "TestSupport/LogCapture.h"

namespace CommandsTests {
namespace {

using Json = TestBackend::Json;
using TestBackend::InitialDataEndpoints;

struct PlayerData {
    QUARROWE_TYPE_NAME(PlayerData, "Game.Model.Players.PlayerData");
    std::string Name;
    // The default shows in the tests: a block without a Level leaves 0 here.
    std::int32_t Level = 0;
};
QUARROWE_BACKEND_JSON(PlayerData, Name, Level)

struct RegionData {
    QUARROWE_TYPE_NAME(RegionData, "Game.Model.Regions.RegionData");
    std::vector<std::string> Regions;
};
QUARROWE_BACKEND_JSON(RegionData, Regions)

struct SessionData {
    std::shared_ptr<PlayerData> Player;
    std::shared_ptr<RegionData> Region;
    // Ties each data name to the member that InitialDataParser fills from a block of that name.
    static constexpr auto InitialDataFields =
        std::make_tuple(InitialDataField(&SessionData::Player, InitialDataAttribute("player")),
                        InitialDataField(&SessionData::Region, InitialDataAttribute("region")));
};

// Records what reaches it, in order: the data name and the block's player name or region count.
class RecordingParser : public IDataParser {
public:
    // Part A gives "player=Ann", the region block with two names "region=2", and a type without a
    // mapping "mystery (empty)". InitialDataAs yields null for an envelope of another type, so at
    // most one of the two suffixes is added.
    void ParseData(const InitialDataResponse& responseData) override {
        // value_or returns a vector by value, which the loop keeps alive; an answer without Data
        // simply records nothing.
        for (const auto& envelope : responseData.Data.value_or(std::vector<std::shared_ptr<InitialDataEnvelope>>{})) {
            std::string entry = envelope->Type.value_or("<none>");
            if (auto player = envelope->InitialDataAs<PlayerData>()) entry += "=" + player->Name;
            if (auto region = envelope->InitialDataAs<RegionData>())
                entry += "=" + std::to_string(region->Regions.size());
            if (!envelope->InitialData()) entry += " (empty)";
            Seen.push_back(entry);
        }
    }
    std::vector<std::string> Seen;
};

class InitialDataTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        // The map is reached through static calls and some tests replace the "player" entry, so
        // both entries are set again before each test.
        InitialDataConverter::Add("player", InitialDataConverter::EnvelopeTypeFor<PlayerData>());
        InitialDataConverter::Add("region", InitialDataConverter::EnvelopeTypeFor<RegionData>());
        Parser = std::make_shared<RecordingParser>();
        auto& data = Server().InitialData();
        data.SetPart("A", {InitialDataEndpoints::Block("player", {{"Name", "Ann"}, {"Level", 3}})});
        data.SetPart("B", {InitialDataEndpoints::Block("region", {{"Regions", {"north", "south"}}}),
                           InitialDataEndpoints::Block("mystery", {{"Anything", 1}})});
        data.SetPart("C", {InitialDataEndpoints::Block("player", {{"Name", "Bea"}}), Json{{"Data", {{"X", 1}}}},
                           Json{{"Type", nullptr}}});
    }
    // Turns part names into server URLs and keeps the nesting: {{"A", "B"}, {"C"}} becomes a list
    // of two URLs followed by a list of one.
    void UseLists(const std::vector<std::vector<std::string>>& parts) {
        std::vector<std::vector<std::string>> urls;
        for (const auto& list : parts) {
            urls.emplace_back();
            for (const auto& part : list) urls.back().push_back(Server().InitialDataUrl(part));
        }
        Server().SetInitialDataUrls(urls);
    }
    // Discovery must come first, because LoadInitialData throws without it. The result tells
    // whether the whole download succeeded.
    bool Load(std::shared_ptr<IDataParser> parser) {
        MakeFacade();
        EXPECT_TRUE(Await(Facade().GetEndpointsAsync(Server().DiscoveryUrl())).Success);
        return Await(Facade().LoadInitialData(std::move(parser)), true);
    }
    // Gives the position of the first request for the part, or the number of requests if there was
    // none; TheFirstFailedAnswerEndsTheDownload uses that to show that C was never asked for.
    std::size_t RequestIndex(const std::string& part) {
        const auto requests = Server().Requests();
        for (std::size_t i = 0; i < requests.size(); ++i) {
            if (requests[i].Path == "/initial_data/" + part) return i;
        }
        return requests.size();
    }

    std::shared_ptr<RecordingParser> Parser;
};

TEST_F(InitialDataTest, ListsInOrderTheUrlsOfAListTogetherAnswersInUrlOrder) {
    UseLists({{"A", "B"}, {"C"}});
    // Holds A's answer back until B's is out. This works only if both are requested together, and
    // it separates the order of arrival (B, A) from the order of parsing (A, B).
    Server().InitialData().HoldUntilAnswered("A", "B");
    ASSERT_TRUE(Load(Parser));
    EXPECT_EQ(Parser->Seen, (std::vector<std::string>{"player=Ann", "region=2", "mystery (empty)", "player=Bea",
                                                      "<none> (empty)", "<none> (empty)"}));
    EXPECT_EQ(Server().InitialData().AnswerOrder(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_GT(RequestIndex("C"), RequestIndex("A"));
    EXPECT_GT(RequestIndex("C"), RequestIndex("B"));
}

TEST_F(InitialDataTest, TheFirstFailedAnswerEndsTheDownload) {
    UseLists({{"A", "B"}, {"C"}});
    Server().InitialData().FailPart("B");
    EXPECT_FALSE(Load(Parser));
    // A comes before B in the list, so its answer is parsed although B then fails; what was parsed
    // is not taken back.
    EXPECT_EQ(Parser->Seen, std::vector<std::string>{"player=Ann"});
    ASSERT_EQ(Errors->Handled.size(), 1u);
    EXPECT_EQ(Errors->Handled[0].Code, ClientErrorCodes::RequestTimeout);
    EXPECT_EQ(Server().RequestCount(InitialDataEndpoints::Key), 1u + 4u) << "A once, B with its 3 retries";
    EXPECT_EQ(RequestIndex("C"), Server().Requests().size());
}

TEST_F(InitialDataTest, EmptyListsRequestNothing) {
    UseLists({{}, {}});
    EXPECT_TRUE(Load(Parser));
    EXPECT_EQ(Server().RequestCount(InitialDataEndpoints::Key), 0u);
    EXPECT_TRUE(Parser->Seen.empty());
}

TEST_F(InitialDataTest, AMalformedBlockFailsItsAnswerWithoutACrash) {
    UseLists({{"A"}, {"bad"}, {"C"}});
    // Level is a number in PlayerData, so the text "high" cannot be read. The list before it has
    // already been parsed, and the list after it never reaches the parser.
    Server().InitialData().SetPart("bad", {InitialDataEndpoints::Block("player", {{"Level", "high"}})});
    EXPECT_FALSE(Load(Parser));
    EXPECT_EQ(Parser->Seen, std::vector<std::string>{"player=Ann"});
    ASSERT_EQ(Errors->Handled.size(), 1u);
    EXPECT_EQ(Errors->Handled[0].Code, ClientErrorCodes::JsonParseError);

    // Three other shapes that must fail in the same way: Data as an object instead of an array, a
    // block that is a number, and a Type that is a number.
    for (const std::string body : {R"({"Success":true,"Data":{"Type":"player"}})", R"({"Success":true,"Data":[5]})",
                                   R"({"Success":true,"Data":[{"Type":3}]})"}) {
        SCOPED_TRACE(body);
        Server().InitialData().SetRawPart("bad", body);
        // Handled keeps growing, so it is emptied to count only this pass's error. The facade
        // still has its discovery from Load, so the download can be started again directly.
        Errors->Handled.clear();
        EXPECT_FALSE(Await(Facade().LoadInitialData(std::make_shared<RecordingParser>()), true));
        ASSERT_EQ(Errors->Handled.size(), 1u);
        EXPECT_EQ(Errors->Handled[0].Code, ClientErrorCodes::JsonParseError);
    }
}

TEST_F(InitialDataTest, TheDownloadNeedsADiscovery) {
    MakeFacade();
    // The call itself does not throw; the exception is kept in the task and appears at GetResult,
    // here without running a frame.
    auto task = Facade().LoadInitialData(Parser);
    EXPECT_THROW(task.GetResult(), System::InvalidOperationException);
}

TEST_F(InitialDataTest, TheLibraryParserFillsItsFieldsTheLaterBlockWinning) {
    TestSupport::LogCapture log;
    UseLists({{"A", "B"}, {"C"}});
    auto parser = std::make_shared<InitialDataParser<SessionData>>();
    ASSERT_TRUE(Load(parser));
    const SessionData& data = parser->GetData();
    ASSERT_TRUE(data.Player);
    EXPECT_EQ(data.Player->Name, "Bea");
    // Ann's block had Level 3 and Bea's has none. The 0 shows that the later block replaces the
    // whole object and is not merged into the earlier one.
    EXPECT_EQ(data.Player->Level, 0);
    ASSERT_TRUE(data.Region);
    EXPECT_EQ(data.Region->Regions, (std::vector<std::string>{"north", "south"}));
    EXPECT_TRUE(log.Contains("[Backend] Detected unknown envelope 'mystery'!"));
    // A block without a type name is reported under an empty name.
    EXPECT_TRUE(log.Contains("[Backend] Detected unknown envelope ''!"));
}

TEST_F(InitialDataTest, ABlockOfAnotherTypeIsReportedAndSkipped) {
    TestSupport::LogCapture log;
    InitialDataParser<SessionData> parser;
    // Makes the "player" block decode as RegionData while the field of that name still expects
    // PlayerData.
    InitialDataConverter::Add("player", InitialDataConverter::EnvelopeTypeFor<RegionData>());
    InitialDataResponse answer;
    from_json(Json{{"Success", true},
                   {"Data",
                    {InitialDataEndpoints::Block("player", {{"Regions", {"x"}}}),
                     InitialDataEndpoints::Block("region", {{"Regions", {"y"}}})}}},
              answer);
    parser.ParseData(answer);
    EXPECT_TRUE(log.Contains("[Backend] Cannot convert envelope 'player' to field type PlayerData!"));
    EXPECT_FALSE(parser.GetData().Player);
    // The region block follows the mismatched one, so a skipped block does not end the parsing.
    ASSERT_TRUE(parser.GetData().Region);
}

struct NotAnEnvelope {};

TEST_F(InitialDataTest, TheConverterMapsOnlyEnvelopesAndALaterMappingReplaces) {
    TestSupport::LogCapture log;
    InitialDataConverter::Add("player", InitialDataConverter::TypeOf<NotAnEnvelope>());
    EXPECT_TRUE(log.Contains("[Backend] Trying to add wrong type! "));
    // The refused type leaves the earlier mapping in place. The comparison is by address, so
    // EnvelopeTypeFor must return the same object each time for a given type.
    EXPECT_EQ(InitialDataConverter::CurrentMap().at("player"), &InitialDataConverter::EnvelopeTypeFor<PlayerData>());
    InitialDataConverter::Add("player", InitialDataConverter::EnvelopeTypeFor<RegionData>());
    EXPECT_EQ(InitialDataConverter::CurrentMap().at("player"), &InitialDataConverter::EnvelopeTypeFor<RegionData>());
    // The keys are lower case here and capitalised in the blocks above; the converter has to read
    // both.
    const auto read = InitialDataConverter().Read(Json{{"type", "player"}, {"data", {{"Regions", {"z"}}}}});
    ASSERT_TRUE(read->InitialDataAs<RegionData>());
    EXPECT_EQ(read->Type, "player");
}

} // namespace
} // namespace CommandsTests
