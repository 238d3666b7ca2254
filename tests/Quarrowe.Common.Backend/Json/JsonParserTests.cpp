/*
 * Runs two JSON parsers over one small record and expects them to write the same text, read the
 * same values and refuse the same input. The reading tests loop over a list of both parsers and
 * call them through their shared interface, while the mapping declared beside the record ties its
 * members to keys. Where text is not JSON at all, one parser is held to a fixed exception type and
 * the other only to throwing.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/Json/JsonParser.h"
#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "System/DateTime.h"
#include "System/Exception.h"

namespace BackendTests {

struct Timetable {
    std::optional<std::string> Line;
    int Stops = 0;
    System::DateTime Departure;
};
QUARROWE_BACKEND_JSON(Timetable, Line, Stops, Departure)

namespace {

using Quarrowe::Common::Backend::DeserializeObject;
using Quarrowe::Common::Backend::IJsonParser;
using Quarrowe::Common::Backend::JsonParser;
using Quarrowe::Common::Backend::JsonParserPolymorph;
using Quarrowe::Common::Backend::SerializeObject;

struct Named {
    const char* name;
    std::shared_ptr<const IJsonParser> parser;
};

std::vector<Named> BothParsers() {
    return {{"JsonParser", std::make_shared<JsonParser>()},
            {"JsonParserPolymorph", std::make_shared<JsonParserPolymorph>()}};
}

TEST(JsonParserTest, WritesRecordsAsThePolymorphParserDoes) {
    // The 789 milliseconds are there to be lost, since the written form stops at whole seconds.
    // The empty Line must leave no key at all, not a null.
    const Timetable record{std::nullopt, 4, System::DateTime(2026, 12, 20, 13, 41, 55, 789, System::DateTimeKind::Utc)};
    const std::string text = SerializeObject(JsonParser(), record);
    EXPECT_EQ(text, R"({"Stops":4,"Departure":"2026-12-20T13:41:55Z"})");
    EXPECT_EQ(text, SerializeObject(JsonParserPolymorph(), record));
}

TEST(JsonParserTest, ReadsRecordsWithTheRecordsOwnMapping) {
    for (const Named& p : BothParsers()) {
        SCOPED_TRACE(p.name);
        // The keys line and STOPS differ from the members only in case and must still find them.
        const auto read =
            DeserializeObject<Timetable>(*p.parser, R"({"line":"North","STOPS":2,"Departure":"2026-12-20T13:41:55Z"})");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Line, "North");
        EXPECT_EQ(read->Stops, 2);
        EXPECT_EQ(read->Departure, System::DateTime(2026, 12, 20, 13, 41, 55, System::DateTimeKind::Utc));
    }
}

TEST(JsonParserTest, BlankOrNullTextGivesNoRecord) {
    for (const Named& p : BothParsers()) {
        for (const char* text : {"", "  \n", "null"}) {
            SCOPED_TRACE(std::string(p.name) + " [" + text + "]");
            EXPECT_TRUE(p.parser->Parse(text).is_null());
            // Blank text and null are no failure: the result is empty, so it has to be tested
            // before it is used.
            EXPECT_FALSE(DeserializeObject<Timetable>(*p.parser, text));
        }
    }
}

TEST(JsonParserTest, TextThatIsNotJsonThrows) {
    const JsonParser parser;
    // The byte \xff cannot occur in UTF-8, so that text is refused for its encoding although its
    // quotes and brackets match.
    const std::string texts[] = {"{", "<html>", "[1,]", "{\"Line\":\"\xff\"}",
                                 // A number beyond a double, and nesting past the reader's limit.
                                 "1e400", R"({"Stops":-1e400})", std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& text : texts) {
        // Cut short because the last text is 200,000 brackets long and would flood the trace of a
        // failure.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_THROW(parser.Parse(text), System::ArgumentException);
        EXPECT_THROW(JsonParserPolymorph().Parse(text), std::exception);
    }
}

TEST(JsonParserTest, AValueOfTheWrongTypeFailsTheRead) {
    for (const Named& p : BothParsers()) {
        SCOPED_TRACE(p.name);
        EXPECT_ANY_THROW(DeserializeObject<Timetable>(*p.parser, R"({"Stops":"many"})"));
        EXPECT_ANY_THROW(DeserializeObject<Timetable>(*p.parser, R"({"Departure":"yesterday"})"));
    }
}

} // namespace
} // namespace BackendTests
