// The read straight from the text against the read over the JSON library's value: the same
// records for every text, and for every text the usual read refuses, the same refusal.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Http/BackendConfiguration.h"
#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"
#include "Quarrowe.Common.Backend/Http/NuvoRequestSender.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataConverter.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "Quarrowe.Common.Backend/Json/OnDemandJson.h"
#include "Quarrowe.Common.Backend/Responses/ResponseData.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "System/DateTime.h"
#include "System/MainThread.h"

namespace BackendTests {

using Quarrowe::Common::Backend::Json;

struct Wagon {
    std::string Code;
    std::int32_t Seats = 0;
};
QUARROWE_BACKEND_JSON(Wagon, Code, Seats)

// A member of every kind the reader handles itself, and one (a map) read through its fragment.
struct Consist {
    // The defaults here are mostly not the empty or zero value of their type. A member that a read
    // leaves alone therefore looks different in the dump from one that a null cleared: Name stays
    // "unnamed" when its key is absent and becomes empty when the key holds null.
    std::optional<std::string> Name = "unnamed";
    std::string Depot = "north";
    std::int32_t Length = 7;
    std::int64_t Mileage = -1;
    std::uint32_t Serial = 3;
    double Load = 0.5;
    bool Active = true;
    std::vector<Wagon> Wagons{Wagon{"first", 1}};
    std::shared_ptr<Wagon> Engine = std::make_shared<Wagon>(Wagon{"engine", 2});
    Wagon Tender{"tender", 4};
    System::DateTime Built;
    std::optional<System::DateTime> Serviced;
    std::map<std::string, std::int32_t> Counts{{"kept", 1}};
    Json Extra;
};
QUARROWE_BACKEND_JSON(Consist, Name, Depot, Length, Mileage, Serial, Load, Active, Wagons, Engine, Tender, Built,
                      Serviced, Counts, Extra)

namespace {

using namespace Quarrowe::Common::Backend;

// Writes the record through its own mapping, so that one comparison of texts covers every mapped
// member and a failure prints both records in full.
std::string Dump(const Consist& value) {
    Json j;
    to_json(j, value);
    return j.dump();
}

// The usual read: the parse into the JSON library's value, then from_json.
std::string UsualRead(const std::string& text) {
    // The word none cannot be mistaken for a dumped record, which starts with a brace. Text that
    // is not JSON throws here instead of giving none, so this is called only for text that the
    // usual read accepts.
    const auto read = DeserializeObject<Consist>(JsonParserPolymorph(), text);
    return read ? Dump(*read) : "none";
}

struct ReadCase {
    const char* name;
    std::string text;
    // Whether the text is one the fast read takes on itself (otherwise it gives up, and the
    // usual read is what counts).
    bool readsOnDemand;
};

// Each case reads on demand or not as it says, and what it reads is what the usual read gives.
void ExpectEachReadAsTheUsualRead(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, because members without a key in the text keep what the
        // record held before, and values from the last case would show up in this one.
        Consist fast;
        const bool readOnDemand = OnDemandJson::TryRead(c.text, fast);
        EXPECT_EQ(readOnDemand, c.readsOnDemand);
        // After a read that gave up, neither the record nor the usual read is looked at. Some of
        // those texts, such as the one with the literal nul, would make the usual read throw.
        if (readOnDemand) {
            EXPECT_EQ(Dump(fast), UsualRead(c.text));
        }
    }
}

TEST(OnDemandJsonTest, ReadsEveryRecordAsTheUsualReadDoes) {
    // Several numbers are picked to show a wrong path. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so a detour through one would change Mileage. 4000000000 fits 32 bits
    // only without a sign. 1e12 is whole but far beyond Length's 32 bits. The Serviced time 10:00
    // at +02:00 is 08:00 in UTC. A false flag does not mean that the text is invalid, only that
    // the fast read leaves it to the usual one.
    const std::vector<ReadCase> cases = {
        {"every member",
         R"({"Name":"Express","Depot":"south","Length":12,"Mileage":9007199254740993,"Serial":4000000000,
          "Load":0.1,"Active":false,"Wagons":[{"Code":"a","Seats":40},{"Code":"b"}],"Engine":{"Code":"e9","Seats":1},
          "Tender":{"Seats":9},"Built":"2024-01-31T08:15:00Z","Serviced":"2024-02-01T10:00:00+02:00",
          "Counts":{"x":1,"y":2},"Extra":{"deep":[1,{"a":null}],"s":"t"}})",
         true},
        {"no members leaves every default", "{}", true},
        {"keys in another case",
         R"({"name":"lower","DEPOT":"upper","wagons":[{"code":"c","SEATS":3}],"tender":{"code":"t"}})", true},
        {"the exact key wins over one equal ignoring case that comes after it", R"({"Length":1,"length":2})", true},
        {"the exact key wins over one equal ignoring case that comes before it", R"({"length":2,"Length":1})", false},
        {"a key given twice", R"({"Length":1,"Length":2})", false},
        {"a nested record given twice", R"({"Tender":{"Code":"x"},"Tender":{"Seats":5}})", false},
        {"null resets optionals and pointers, reads empty text and clears lists",
         R"({"Name":null,"Depot":null,"Wagons":null,"Engine":null,"Serviced":null,"Extra":null})", true},
        {"null leaves a date as absent", R"({"Built":null})", true},
        {"whole numbers from whole doubles and booleans, doubles from whole numbers",
         R"({"Length":true,"Mileage":-12.0,"Serial":1e3,"Load":3})", true},
        {"a flag for one of the library's own number types", R"({"Mileage":true})", false},
        {"whole numbers of every length, signs and zeros",
         R"({"Length":-0,"Serial":0 ,"Mileage":-999999999999999999,"Wagons":[{"Seats":10},{"Seats":-7}]})", true},
        {"a whole number longer than eighteen digits", R"({"Mileage":1234567890123456789})", true},
        {"a double beyond the member's range", R"({"Length":1e12})", false},
        {"unknown keys of every kind are stepped over",
         R"({"Skip1":{"a":[1,2,{"b":"\u00e9\n"}]},"Skip2":[[]],"Skip3":-0.0,"Skip4":null,"Skip5":true,"Length":5})",
         true},
        {"an unknown key holding a number beyond 64 bits", R"({"Big":123456789012345678901234567890,"Length":5})",
         false},
        {"escaped keys", R"({"Le\u006egth":8,"\u0044epot":"esc"})", true},
        {"keys that a member's name begins or that are cut short of it",
         R"({"Lengthy":4,"Lengt":3,"Length":5,"Nam":"x","Name":"n"})", true},
        {"an escape right after a member's name", R"({"Length\u0073":4,"Name\"":"q","Length":6})", true},
        {"a flag for text", R"({"Depot":true})", false},
        {"a number for optional text", R"({"Name":5})", false},
        {"a bad literal for text", R"({"Depot":nul})", false},
        {"escaped text", R"({"Depot":"a\"b\\c\u20ac\ud83d\ude82"})", true},
        {"white space around the value", " \n\t{\"Length\" : 3 }\r\n ", true},
        {"a date with an offset", R"({"Built":"2024-06-01T23:30:00-05:00"})", true},
        {"a byte-order mark before the value", "\xEF\xBB\xBF{\"Length\":2}", false},
        {"null text", "null", false},
    };
    ExpectEachReadAsTheUsualRead(cases);
}

// Keys are matched where they are written against the expected member and the one after it
// before any other: members left out, out of order, given twice, or with a key that only looks
// like the next member's, all read (or give up) as they would in declaration order.
TEST(OnDemandJsonTest, ReadsMembersLeftOutOrOutOfOrderAsTheUsualReadDoes) {
    // After Name the expected member is Depot and the one after it is Length, so a text going from
    // Name to Length skips one member and a text going from Name to Mileage skips two. The list's
    // end matters as well: after Serviced the next but one is Extra, the last member, and after
    // Extra there is no next member to try, so Depot must be found by looking further.
    const std::vector<ReadCase> cases = {
        {"one member left out between two", R"({"Name":"a","Length":1,"Mileage":2})", true},
        {"every other member left out", R"({"Name":"a","Length":1,"Serial":2,"Active":false,"Engine":null})", true},
        {"two members left out", R"({"Name":"a","Mileage":2,"Serial":3})", true},
        {"members in reverse order", R"({"Serial":3,"Mileage":2,"Length":1,"Depot":"d","Name":"n"})", true},
        {"the last member, then the second", R"({"Extra":3,"Depot":"z"})", true},
        {"the next but one member is the last", R"({"Serviced":null,"Extra":3})", true},
        {"the next but one member's key escaped", R"({"Name":"a","Lengt\u0068":5})", true},
        {"a key the next but one member's name begins", R"({"Name":"a","Lengthy":5,"Length":6})", true},
        {"the next but one member's key cut short", R"({"Name":"a","Lengt":5,"Length":6})", true},
        {"the next but one member in another case", R"({"Name":"a","length":3})", true},
        {"the next but one member given twice", R"({"Depot":"x","Name":"a","Depot":"y"})", false},
        {"an earlier member given again after the next but one", R"({"Name":"a","Length":1,"Name":"b"})", false},
        {"the next but one member after its key in another case", R"({"Name":"a","length":3,"Length":4})", false},
    };
    ExpectEachReadAsTheUsualRead(cases);
}

// The reader walks the text's tokens itself: every edge of a token or of the nesting (empty and
// nested containers, escapes next to a quote, numbers at the limits of their types, white space
// between any two tokens) reads, or gives up, as the usual read would.
TEST(OnDemandJsonTest, ReadsEveryEdgeOfTheTokensAsTheUsualReadDoes) {
    // The integer limits come in pairs, one value that fits and one that does not. Serial takes
    // 4294967295, which is 2^32 - 1, and gives up on 4294967296. Mileage takes
    // 9223372036854775807, which is 2^63 - 1, and gives up on 18446744073709551615. Any number of
    // eighteen digits fits a signed 64-bit integer, but only some of nineteen digits do, which is
    // why 1000000000000000000 has a case of its own.
    const std::vector<ReadCase> cases = {
        {"empty containers for every kind of member", R"({"Wagons":[],"Tender":{},"Engine":{},"Counts":{},"Extra":[]})",
         true},
        {"nested and empty containers in a skipped member",
         R"({"Unknown":[[],[[]],[{}],{"a":[]},{"b":{"c":[[{}]]}}],"Length":2,"Other":{}})", true},
        {"nested containers in a Json member", R"({"Extra":[[1,[2,[]]],[],{"k":[{}],"e":{}}],"Length":3})", true},
        {"a key given twice inside a Json member and a skipped one",
         R"({"Extra":{"a":1,"a":2},"Unknown":{"b":1,"b":2},"Length":4})", true},
        {"map keys that differ only in case", R"({"Counts":{"a":1,"A":2,"a ":3}})", true},
        {"a key that is a member's name with a space after it", R"({"Length ":4,"Length":5})", true},
        {"an empty key", R"({"":1,"Length":6})", true},
        {"white space between every two tokens", "{ \"Length\" :\n 5 ,\r\n\t\"Wagons\" : [ { \"Code\" : \"a\" } , { } ] }",
         true},
        {"escapes next to the closing quote", R"({"Depot":"a\\","Name":"\"","Wagons":[{"Code":"\\\""}]})", true},
        {"an escaped key next to its closing quote", R"({"Dep\u006ft":"x","Lengt\u0068":3})", true},
        {"an empty text and a NUL character", R"({"Depot":"","Name":"\u0000"})", true},
        {"whole numbers at the limits of 64 bits", R"({"Mileage":-9223372036854775808,"Serial":4294967295})", true},
        {"the largest 64-bit number", R"({"Mileage":9223372036854775807})", true},
        {"a number beyond a signed 64-bit member", R"({"Mileage":18446744073709551615})", false},
        {"a number beyond an unsigned 32-bit member", R"({"Serial":4294967296})", false},
        {"doubles at their limits", R"({"Load":1.7976931348623157e308,"Length":1E1,"Mileage":-0})", true},
        {"the smallest double", R"({"Load":5e-324})", true},
        {"minus zero as a double", R"({"Load":-0.0})", true},
        {"a whole number of nineteen digits", R"({"Mileage":1000000000000000000})", true},
        {"a number right before the closing bracket", R"({"Wagons":[{"Seats":7}],"Length":8})", true},
    };
    ExpectEachReadAsTheUsualRead(cases);
}

// A route whose branches are routes: a list read while a list of its own type is being read.
struct Route {
    std::string Name;
    // A vector may be declared with the type that is still being defined, as long as the type is
    // complete before the vector's members are used.
    std::vector<Route> Branches;
};
QUARROWE_BACKEND_JSON(Route, Name, Branches)

std::string DumpRoute(const Route& value) {
    Json j;
    to_json(j, value);
    return j.dump();
}

TEST(OnDemandJsonTest, ReadsListsWithinListsOfTheSameTypeAndAfterAReadThatGaveUp) {
    // The tree is a with branches b and e, and b with branches c and d. While the list of a is
    // half read, the list of b is read in full, so the two must not mix their elements. Branch c
    // has no list and d has an empty one, and both end up with no branches.
    const std::string text =
        R"({"Name":"a","Branches":[{"Name":"b","Branches":[{"Name":"c"},{"Name":"d","Branches":[]}]},{"Name":"e"}]})";
    const auto usual = DeserializeObject<Route>(JsonParserPolymorph(), text);
    ASSERT_TRUE(usual);
    Route fast;
    ASSERT_TRUE(OnDemandJson::TryRead(text, fast));
    EXPECT_EQ(DumpRoute(fast), DumpRoute(*usual));
    // Giving up inside a list, nested and not, leaves nothing behind for the next read.
    for (const char* broken : {R"({"Branches":[{"Name":"x"},{"Name":5}]})",
                               R"({"Branches":[{"Name":"x","Branches":[{"Name":"y"},{"Name":[]}]}]})"}) {
        SCOPED_TRACE(broken);
        // Both broken texts fail only after at least one element has been read: the first in the
        // second branch, the second one list deeper.
        Route probe;
        EXPECT_FALSE(OnDemandJson::TryRead(broken, probe));
        // The good text is read again into a new record. An element left over from the read that
        // gave up would appear as an extra or misplaced branch in this dump.
        Route again;
        ASSERT_TRUE(OnDemandJson::TryRead(text, again));
        EXPECT_EQ(DumpRoute(again), DumpRoute(*usual));
    }
}

// A text held with room after it is read where it is: what lies past its end never counts.
TEST(OnDemandJsonTest, ReadsATextInPlaceWhateverFollowsItsEnd) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"Name":"n","Depot":"d","Length":12,"Wagons":[{"Code":"a","Seats":3}],"Built":"2024-01-31T08:15:00Z"})",
         true},
        {R"({"Depot":"unclosed)", false},
        {R"({"Length":12)", false},
        {R"({"Length":1)", false},
        {"12", false},
    };
    // Each filler is a character that could carry on or finish a text cut short: a quote would
    // close the open Depot text, a brace would close the object after 12, and a 7 would make the
    // number longer.
    for (const char filler : {'"', '\\', '7', '}', '\0'}) {
        for (const auto& [text, reads] : cases) {
            SCOPED_TRACE(text + " followed by " + std::string(1, filler));
            // The string is first made too long and then cut back. Shrinking it puts a terminator
            // at the new end and leaves the filler in the spare capacity behind that, so the
            // filler starts one character past the end of the text.
            std::string held = text + std::string(2 * OnDemandJson::Padding, filler);
            held.resize(text.size());
            // Reading in place needs at least Padding characters of room after the text. Without
            // this check the test could pass on a string that lacks the room and never try the
            // case it is about.
            ASSERT_GE(held.capacity() - held.size(), OnDemandJson::Padding);
            Consist fast;
            EXPECT_EQ(OnDemandJson::TryRead(held, fast), reads);
            if (reads) {
                // The expected record is read from the plain text, which has no filler behind it.
                EXPECT_EQ(Dump(fast), UsualRead(text));
            }
        }
    }
}

TEST(OnDemandJsonTest, ReadsAListIntoAReusedRecordLongerThenShorter) {
    Consist reused;
    // Only Wagons is named here, so the other members keep their defaults. That lets the reused
    // record be compared below with one that the usual read fills from new.
    ASSERT_TRUE(OnDemandJson::TryRead(std::string(R"({"Wagons":[{"Code":"a"},{"Code":"b"},{"Code":"c"}]})"), reused));
    EXPECT_EQ(reused.Wagons.size(), 3U);
    const std::string shorter = R"({"Wagons":[{"Code":"z","Seats":2}]})";
    ASSERT_TRUE(OnDemandJson::TryRead(shorter, reused));
    // Wagons b and c must be gone, and nothing of wagon a may remain in the one element left.
    EXPECT_EQ(Dump(reused), UsualRead(shorter));
}

// A list of count wagons written as JSON; the wagon at fault (when below count) holds fault as its
// members instead.
std::string Wagons(std::size_t count, std::size_t faultAt = SIZE_MAX, const std::string& fault = "") {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) text += ",";
        // Wagons(2) gives [{"Code":"w0","Seats":0},{"Code":"w1","Seats":1}] and Wagons(0) gives
        // []. The fault is passed without braces, as they are added here. The default faultAt is
        // the largest size, which no index below count reaches, so no element is faulty unless
        // asked for.
        text += i == faultAt ? "{" + fault + "}" : R"({"Code":"w)" + std::to_string(i) + R"(","Seats":)" + std::to_string(i) + "}";
    }
    return text + "]";
}

// Short lists are counted before they are read and longer ones are not: every length either side
// of the bound, nested lists of the same type, and lists with other members around them read as
// the usual read does.
TEST(OnDemandJsonTest, ReadsListsOfEveryLengthAsTheUsualReadDoes) {
    // The small lengths rise one at a time, so a switch between the two ways of reading cannot
    // hide between them, and 9 and 40 add longer lists.
    for (const std::size_t count : {0U, 1U, 2U, 3U, 4U, 5U, 6U, 9U, 40U}) {
        SCOPED_TRACE(count);
        // Length and Engine follow the list, so a reader that stops too early or too late in it
        // also gets these two wrong.
        const std::string text = R"({"Name":"n","Wagons":)" + Wagons(count) + R"(,"Length":4,"Engine":{"Seats":2}})";
        Consist fast;
        ASSERT_TRUE(OnDemandJson::TryRead(text, fast));
        EXPECT_EQ(Dump(fast), UsualRead(text));
        // Checked against the count itself, since two reads that lost the same element would still
        // agree with each other.
        EXPECT_EQ(fast.Wagons.size(), count);
    }
    std::string routes = R"({"Name":"root","Branches":[)";
    for (int i = 0; i < 12; ++i) {
        if (i != 0) routes += ",";
        // Branches 0, 3, 6 and 9 hold one leaf and the other eight hold an empty list, so full and
        // empty inner lists alternate while the outer list is still being read.
        routes += R"({"Name":"b)" + std::to_string(i) + R"(","Branches":[)" + (i % 3 == 0 ? R"({"Name":"leaf"})" : "") + "]}";
    }
    routes += "]}";
    const auto usual = DeserializeObject<Route>(JsonParserPolymorph(), routes);
    ASSERT_TRUE(usual);
    Route fast;
    ASSERT_TRUE(OnDemandJson::TryRead(routes, fast));
    EXPECT_EQ(DumpRoute(fast), DumpRoute(*usual));
}

// An answer that carries the record, read by the sender with and without the read straight from
// the text (a parser that is not the plain parse turns it off).
class AnswerTest : public ::testing::Test {
protected:
    class UsualParser final : public IJsonParser {
    public:
        // Both methods hand over to the plain parser, so the two senders differ in the type of
        // their parser and not in what it parses. Giving this class a behaviour of its own would
        // make the comparisons below meaningless.
        Json Parse(std::string_view text) const override { return JsonParserPolymorph().Parse(text); }
        std::string Serialize(const Json& value) const override { return JsonParserPolymorph().Serialize(value); }
    };

    // Runs after the fixture is built, so both senders already exist when the thread is bound, but
    // before any answer is read.
    void SetUp() override { System::MainThread::Bind(); }

    static std::shared_ptr<NuvoRequestSender> Sender(std::shared_ptr<const IJsonParser> parser) {
        // Every sender gets its own headers, time and configuration, so reading an answer with one
        // cannot change through them what the other reads.
        return std::make_shared<NuvoRequestSender>(std::make_shared<CommonRequestHeaders>(),
                                                   std::make_shared<BackendTime>(), std::move(parser),
                                                   std::make_shared<BackendConfiguration>());
    }

    template <class T>
    std::pair<T, T> ReadBothWays(const std::string& text) {
        const RequestResult result = RequestResult::Ok(text);
        // The fast answer comes first and the usual one second. Callers unpack the pair by
        // position, and as both have the same type, swapping them would still compile.
        return {fast->ProcessResult<T>(result), usual->ProcessResult<T>(result)};
    }

    std::shared_ptr<NuvoRequestSender> fast = Sender(std::make_shared<JsonParserPolymorph>());
    std::shared_ptr<NuvoRequestSender> usual = Sender(std::make_shared<UsualParser>());
};

class ConsistResponse : public ResponseDataOf<Consist> {};

std::string Deep(int levels, const std::string& inner) {
    // Deep(3, "1") gives [[[1]]]. The number of levels must not be negative, as it is converted to
    // an unsigned size.
    return std::string(static_cast<std::size_t>(levels), '[') + inner +
           std::string(static_cast<std::size_t>(levels), ']');
}

TEST_F(AnswerTest, RefusesWhatTheUsualReadRefusesWithTheSameError) {
    // Nearly every object here says Success is true, so a failed answer can come only from the
    // refused read and not from the text itself. Faults in skipped members count as much as those
    // in read ones: a value nobody asked for must still be valid JSON. The two nesting cases both
    // open 257 containers: the answer and 256 lists, or the answer, its record and 255 lists.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated", R"({"Success":true,"Data":{"Length":1)"},
        {"truncated inside a text", R"({"Success":true,"Data":{"Depot":"nor)"},
        {"trailing garbage", R"({"Success":true,"Data":{}} x)"},
        {"a second value", R"({"Success":true,"Data":{}}{})"},
        {"a bad escape in a skipped member", R"({"Success":true,"Unknown":"\x","Data":{}})"},
        {"a lone surrogate in a skipped member", R"({"Success":true,"Unknown":"\ud800","Data":{}})"},
        {"a control character in a text", "{\"Success\":true,\"Data\":{\"Depot\":\"a\x01\"}}"},
        {"mismatched brackets in a skipped member", R"({"Success":true,"Unknown":[1,2},"Data":{}})"},
        {"a leading zero in a skipped member", R"({"Success":true,"Unknown":01,"Data":{}})"},
        {"a leading zero in a read member", R"({"Success":true,"Data":{"Length":012}})"},
        {"a minus without digits", R"({"Success":true,"Data":{"Length":-}})"},
        {"a letter after the digits", R"({"Success":true,"Data":{"Length":12x}})"},
        {"a bad literal in a skipped member", R"({"Success":true,"Unknown":nul,"Data":{}})"},
        {"a number beyond a double", R"({"Success":true,"Data":{"Load":1e400}})"},
        {"a missing comma", R"({"Success":true "Data":{}})"},
        {"a trailing comma", R"({"Success":true,"Data":{"Wagons":[{"Code":"a"},]}})"},
        {"nested one level too deep in a skipped member", R"({"Success":true,"Unknown":)" + Deep(256, "1") + "}"},
        {"nested one level too deep in a Json member", R"({"Success":true,"Data":{"Extra":)" + Deep(255, "1") + "}}"},
        {"text for a whole number", R"({"Success":true,"Data":{"Length":"12"}})"},
        {"a number for a flag", R"({"Success":true,"Data":{"Active":1}})"},
        {"a flag for a 64-bit number", R"({"Success":true,"Data":{"Mileage":false}})"},
        {"an object for a list", R"({"Success":true,"Data":{"Wagons":{}}})"},
        {"a list for a record", R"({"Success":true,"Data":{"Tender":[]}})"},
        {"a number for a date", R"({"Success":true,"Data":{"Built":5}})"},
        {"a text that is no date", R"({"Success":true,"Data":{"Built":"yesterday"}})"},
        {"a number for a map", R"({"Success":true,"Data":{"Counts":5}})"},
        {"a comma before the first member", R"({"Success":true,"Data":{,"Length":1}})"},
        {"a trailing comma in an object", R"({"Success":true,"Data":{"Length":1,}})"},
        {"a missing colon", R"({"Success":true,"Data":{"Length" 1}})"},
        {"a missing value", R"({"Success":true,"Data":{"Length":}})"},
        {"a key that is no text", R"({"Success":true,"Data":{Length:1}})"},
        {"an object closed as a list", R"({"Success":true,"Data":{"Depot":"x"]})"},
        {"a list closed as an object in a Json member", R"({"Success":true,"Data":{"Extra":[[1,2}}})"},
        {"an unclosed list in a skipped member", R"({"Success":true,"Unknown":[[],"Data":{}})"},
        {"a list for a record inside a list", R"({"Success":true,"Data":{"Wagons":[[]]}})"},
        {"letters after a flag", R"({"Success":true,"Data":{"Active":truex}})"},
        {"a flag cut short", R"({"Success":true,"Data":{"Active":tru}})"},
        {"letters after a null", R"({"Success":true,"Data":{"Name":nulls}})"},
        {"a text right after a text", R"({"Success":true,"Data":{"Depot":"a""b"}})"},
        {"letters right after a text", R"({"Success":true,"Data":{"Depot":"a"b}})"},
        {"a list as the answer", "[1,2]"},
        {"a text as the answer", R"("answer")"},
        {"null as the answer", "null"},
        {"blank text", "  \n"},
        {"empty text", ""},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ConsistResponse probe;
        // The fast read is asked directly as well, because equal answers from the two senders
        // would not show whether it refused the text.
        EXPECT_FALSE(OnDemandJson::TryRead(text, probe));
        const auto [fastAnswer, usualAnswer] = ReadBothWays<ConsistResponse>(text);
        EXPECT_FALSE(usualAnswer.Success);
        // The usual answer is held to a fixed code first. Comparing only the two answers would
        // also pass if both went wrong in the same way.
        EXPECT_EQ(usualAnswer.Error.Code, ClientErrorCodes::JsonParseError);
        EXPECT_EQ(fastAnswer.Success, usualAnswer.Success);
        EXPECT_EQ(fastAnswer.Error.Code, usualAnswer.Error.Code);
        EXPECT_EQ(fastAnswer.Error.Message, usualAnswer.Error.Message);
        EXPECT_EQ(fastAnswer.Error.ErrorMessage, usualAnswer.Error.ErrorMessage);
    }
}

// A fault inside a list, in an element counted before it is read or in one after the count
// stopped, is refused as the usual read refuses it.
TEST_F(AnswerTest, RefusesAFaultyListOfAnyLengthWithTheSameError) {
    // Each fault is the inside of an object, without its braces, which is the form that Wagons
    // expects.
    const std::vector<std::pair<const char*, std::string>> faults = {
        {"text for a whole number", R"("Seats":"3")"},
        {"a bad literal", R"("Code":nul)"},
        {"mismatched brackets", R"("Code":[1})"},
        {"a missing comma", R"("Code":"a" "Seats":1)"},
    };
    for (const std::size_t count : {1U, 4U, 5U, 9U, 20U}) {
        // The fault goes into the first, the last and the middle element: 0, 4 and 2 for a list of
        // five. For a list of one, all three are element 0.
        for (const std::size_t at : {std::size_t{0}, count - 1, count / 2}) {
            for (const auto& [name, fault] : faults) {
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(at) + " of " + std::to_string(count));
                const std::string text = R"({"Success":true,"Data":{"Wagons":)" + Wagons(count, at, fault) + "}}";
                ConsistResponse probe;
                EXPECT_FALSE(OnDemandJson::TryRead(text, probe));
                const auto [fastAnswer, usualAnswer] = ReadBothWays<ConsistResponse>(text);
                EXPECT_FALSE(usualAnswer.Success);
                EXPECT_EQ(fastAnswer.Error.Code, usualAnswer.Error.Code);
                EXPECT_EQ(fastAnswer.Error.Message, usualAnswer.Error.Message);
            }
        }
    }
    // Here the list itself is broken and not an element: no comma between two wagons, one closing
    // bracket too many, a comma before the end, and a list cut after 20 characters. The cut falls
    // in the key Seats before its closing quote, so the braces added below become part of an
    // unclosed text.
    const std::vector<std::string> lists = {R"([{"Code":"a"} {"Code":"b"}])", Wagons(5) + "]",
                                            R"([{"Code":"a"},{"Code":"b"},])", Wagons(3).substr(0, 20)};
    for (const std::string& list : lists) {
        SCOPED_TRACE(list);
        const std::string text = R"({"Success":true,"Data":{"Wagons":)" + list + "}}";
        ConsistResponse probe;
        EXPECT_FALSE(OnDemandJson::TryRead(text, probe));
        const auto [fastAnswer, usualAnswer] = ReadBothWays<ConsistResponse>(text);
        EXPECT_FALSE(usualAnswer.Success);
        EXPECT_EQ(fastAnswer.Error.Code, usualAnswer.Error.Code);
        EXPECT_EQ(fastAnswer.Error.Message, usualAnswer.Error.Message);
    }
}

// A number member takes only a number its type holds: a fraction or a value out of range fails
// the answer with the parse error, read either way.
TEST_F(AnswerTest, ANumberItsMemberCannotHoldFailsTheAnswer) {
    struct Case {
        std::string data;
        // Whether the answer succeeds, by either sender. Unlike readsOnDemand above, it does not
        // say which read produced the record.
        bool read;
    };
    // What counts is the value and not how it is written: 7.0 is whole and fits Length, 2.5 is not
    // whole, and 3e9 and 3000000000 both exceed the 32-bit limit of 2147483647. The lowest value,
    // -2147483648, still fits. 9.3e18 is just beyond the 64-bit limit of about 9.22e18. The last
    // two cases place the fraction inside a list element and a map, where it must fail the whole
    // answer too.
    const std::vector<Case> cases = {
        {R"({"Length":1e300})", false},
        {R"({"Length":3e9})", false},
        {R"({"Length":-1e10})", false},
        {R"({"Length":2.5})", false},
        {R"({"Length":7})", true},
        {R"({"Length":7.0})", true},
        {R"({"Length":3000000000})", false},
        {R"({"Length":-2147483648})", true},
        {R"({"Serial":-1})", false},
        {R"({"Mileage":9.3e18})", false},
        {R"({"Wagons":[{"Seats":1.5}]})", false},
        {R"({"Counts":{"a":2.5}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const auto [fastAnswer, usualAnswer] =
            ReadBothWays<ConsistResponse>(R"({"Success":true,"Data":)" + c.data + "}");
        EXPECT_EQ(usualAnswer.Success, c.read);
        EXPECT_EQ(fastAnswer.Success, c.read);
        if (!c.read) {
            EXPECT_EQ(usualAnswer.Error.Code, ClientErrorCodes::JsonParseError);
            EXPECT_EQ(fastAnswer.Error.Message, usualAnswer.Error.Message);
        }
    }
    // The loop compares only success and errors, so the value that 7.0 turns into is checked here.
    const auto [answer, _] = ReadBothWays<ConsistResponse>(R"({"Success":true,"Data":{"Length":7.0}})");
    ASSERT_TRUE(answer.Data);
    EXPECT_EQ(answer.Data->Length, 7);
}

TEST_F(AnswerTest, ReadsTheDeepestNestingTheUsualReadTakes) {
    // The answer, its record and 254 more levels: the 256th open container.
    const std::string text = R"({"Success":true,"Data":{"Extra":)" + Deep(254, "1") + R"(,"Length":3}})";
    ConsistResponse answer;
    EXPECT_TRUE(OnDemandJson::TryRead(text, answer));
    const auto [fastAnswer, usualAnswer] = ReadBothWays<ConsistResponse>(text);
    ASSERT_TRUE(usualAnswer.Success);
    ASSERT_TRUE(fastAnswer.Success);
    EXPECT_EQ(Dump(*fastAnswer.Data), Dump(*usualAnswer.Data));
    EXPECT_EQ(fastAnswer.Data->Length, 3);
}

TEST_F(AnswerTest, ReadsTheEnvelopeAsTheUsualReadDoes) {
    const std::string text =
        R"({"success":true,"Time":"2024-01-31T08:15:00Z","Error":{"Message":"m","Code":7,"Context":{"a":[1]}},)"
        R"("RequestId":"r-1","DebugData":{"RequestTime":"00:00:01"},"Data":{"Length":2}})";
    ConsistResponse answer;
    ASSERT_TRUE(OnDemandJson::TryRead(text, answer));
    const auto [fastAnswer, usualAnswer] = ReadBothWays<ConsistResponse>(text);
    // The whole answers are compared as JSON, since Dump covers only the record inside them and
    // would miss the error, the request id and the debug data.
    Json fastJson;
    Json usualJson;
    to_json(fastJson, fastAnswer);
    to_json(usualJson, usualAnswer);
    EXPECT_EQ(fastJson.dump(), usualJson.dump());
    EXPECT_TRUE(fastAnswer.Success);
    // The text has both a true success, under a lower-case key, and an error with code 7. The code
    // must come through as written even though the answer succeeded.
    EXPECT_EQ(fastAnswer.Error.Code, 7);
}

struct DepotBlock {
    QUARROWE_TYPE_NAME(DepotBlock, "Tests.DepotBlock");
    std::int32_t Level = 0;
    std::vector<Wagon> Wagons;
};
QUARROWE_BACKEND_JSON(DepotBlock, Level, Wagons)

class EnvelopeTest : public AnswerTest {
protected:
    void SetUp() override {
        AnswerTest::SetUp();
        // The map belongs to the converter and not to this fixture, so a name added here would
        // stay for later tests. The copy has to be taken before the add, or restoring it would
        // keep the depot entry.
        _saved = InitialDataConverter::CurrentMap();
        InitialDataConverter::Add("depot", InitialDataConverter::EnvelopeTypeFor<DepotBlock>());
    }
    void TearDown() override { InitialDataConverter::SetMap(_saved); }

    // Each envelope's name, record type and record as text.
    static std::vector<std::string> Describe(const InitialDataResponse& answer) {
        std::vector<std::string> lines;
        // A missing list gets a line of its own, while an empty list gives no lines, so the two
        // cannot be taken for each other.
        if (!answer.Data) return {"no data"};
        for (const auto& envelope : *answer.Data) {
            if (!envelope) {
                // A null envelope keeps its place in the result, so the lines stay in step with
                // the envelopes.
                lines.push_back("null");
                continue;
            }
            // The marker keeps an envelope without a name apart from one whose name is empty text.
            std::string line = envelope->Type.value_or("<none>") + " " + envelope->InitialDataType().name();
            // Only a depot block has its content written out. For any other record the line ends
            // with the type, so a difference inside such a record does not show here.
            if (auto block = envelope->InitialDataAs<DepotBlock>()) {
                Json j;
                to_json(j, *block);
                line += " " + j.dump();
            }
            lines.push_back(line);
        }
        return lines;
    }

private:
    InitialDataConverter::Map _saved;
};

TEST_F(EnvelopeTest, SelectsTheBlockTypeByTheSameDiscriminatorRules) {
    // No expected result is listed, since the rule is only that both reads agree, on refused texts
    // as well as on accepted ones. Several cases put the data before the name, so the type of the
    // block is not yet known when its data is reached. In another, TYPE says other and Type says
    // depot, and the exact key has to decide in both reads.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"the registered name", R"({"Data":[{"Type":"depot","Data":{"Level":3,"Wagons":[{"Code":"w"}]}}]})"},
        {"the data before the name", R"({"Data":[{"Data":{"Level":3},"Type":"depot"}]})"},
        {"the name's key in another case", R"({"Data":[{"type":"depot","Data":{"Level":4}}]})"},
        {"an exact name after one equal ignoring case", R"({"Data":[{"TYPE":"other","Type":"depot","Data":{}}]})"},
        {"an unknown name", R"({"Data":[{"Type":"elsewhere","Data":{"Level":3}}]})"},
        {"no name", R"({"Data":[{"Data":{"Level":3}}]})"},
        {"a null name", R"({"Data":[{"Type":null,"Data":{"Level":3}}]})"},
        {"a null block and a null envelope", R"({"Data":[{"Type":"depot","Data":null},null]})"},
        {"no blocks", R"({"Success":true})"},
        {"null blocks", R"({"Data":null})"},
        {"an escaped name", R"({"Data":[{"Type":"dep\u006ft","Data":{"Level":1}}]})"},
        {"a number for a name", R"({"Data":[{"Type":5,"Data":{}}]})"},
        {"a number for a name equal ignoring case before the exact one",
         R"({"Data":[{"type":5,"Type":"depot","Data":{"Level":2}}]})"},
        {"nested containers before the name",
         R"({"Data":[{"Extra":[[{}],[],{"Type":"other"}],"Data":{"Level":5},"Type":"depot"}]})"},
        {"an empty envelope", R"({"Data":[{}]})"},
        {"an envelope that is no object", R"({"Data":[5]})"},
        {"blocks that are no list", R"({"Data":{"Type":"depot"}})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const auto [fastAnswer, usualAnswer] = ReadBothWays<InitialDataResponse>(text);
        EXPECT_EQ(fastAnswer.Success, usualAnswer.Success);
        EXPECT_EQ(fastAnswer.Error.Message, usualAnswer.Error.Message);
        EXPECT_EQ(Describe(fastAnswer), Describe(usualAnswer));
    }
    InitialDataResponse answer;
    // The loop would also pass if the fast read never took an envelope itself, so the first case
    // is read directly and its block checked by value.
    EXPECT_TRUE(OnDemandJson::TryRead(cases[0].second, answer));
    ASSERT_TRUE(answer.Data);
    // Stops the test unless there is exactly one envelope, as taking the front of an empty list is
    // undefined.
    ASSERT_EQ(answer.Data->size(), 1U);
    EXPECT_EQ(answer.Data->front()->InitialDataAs<DepotBlock>()->Level, 3);
}

} // namespace
} // namespace BackendTests
