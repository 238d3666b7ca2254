/*
 * Pins how deep JsonReader lets a document nest and how it reports text it refuses. Two helpers
 * build text of an exact depth, and the tests feed such text to Parse, which throws, and to
 * TryParse, which hands back a discarded value instead. The depth cases run for ordered_json, the
 * default, and for nlohmann::json.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/JsonReader.h"

namespace {

using Engine::JsonReader;
using Json = nlohmann::ordered_json;

// The innermost array is empty, so depth 2 gives "[[]]".
std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// {"a":{"a":...{"a":1}...}} with depth objects.
std::string NestedObjects(int depth) {
    std::string text;
    // Each pass opens one object, so depth 2 gives {"a":{"a":1}}; the number at the core adds no
    // level.
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(depth, '}');
    return text;
}

TEST(JsonReaderTest, NestingUpToTheLimitReadsAndDeeperIsRefused) {
    const struct {
        const char* name;
        std::string text;
        bool reads;
    } cases[] = {
        {"arrays at the limit", NestedArrays(JsonReader::MaxDepth), true},
        {"objects at the limit", NestedObjects(JsonReader::MaxDepth), true},
        {"arrays one deeper", NestedArrays(JsonReader::MaxDepth + 1), false},
        {"objects one deeper", NestedObjects(JsonReader::MaxDepth + 1), false},
        {"objects and arrays one deeper", "[" + NestedObjects(JsonReader::MaxDepth) + "]", false},
        {"arrays a hundred thousand deep", NestedArrays(100000), false},
        {"objects a hundred thousand deep", NestedObjects(100000), false},
        {"unclosed arrays a hundred thousand deep", std::string(100000, '['), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ways of reading must agree on every case, so a limit applied to only one of them
        // would show here.
        if (c.reads) {
            EXPECT_NO_THROW(JsonReader::Parse(c.text));
            EXPECT_FALSE(JsonReader::TryParse(c.text).is_discarded());
            EXPECT_FALSE(JsonReader::TryParse<nlohmann::json>(c.text).is_discarded());
        } else {
            EXPECT_THROW(JsonReader::Parse(c.text), Json::parse_error);
            EXPECT_THROW(JsonReader::Parse<nlohmann::json>(c.text), nlohmann::json::parse_error);
            EXPECT_TRUE(JsonReader::TryParse(c.text).is_discarded());
            EXPECT_TRUE(JsonReader::TryParse<nlohmann::json>(c.text).is_discarded());
        }
    }
}

TEST(JsonReaderTest, ReadsAsTheLibraryDoesAndKeepsMemberOrder) {
    const std::string text = R"({"b":[1,2.5,"x",null],"a":{"c":true}})";
    const Json read = JsonReader::Parse(text);
    EXPECT_EQ(read, Json::parse(text));
    // The text has no spaces and puts "b" before "a", so it comes back identical only if members
    // keep their order; a key-sorting type would write "a" first.
    EXPECT_EQ(read.dump(), text);
}

TEST(JsonReaderTest, ANumberBeyondADoubleIsAnOutOfRangeError) {
    // The largest double is about 1.8e308, so 1e400 is valid JSON grammar with an unrepresentable
    // value, hence a different error type from malformed text.
    EXPECT_THROW(JsonReader::Parse("1e400"), Json::out_of_range);
    EXPECT_THROW(JsonReader::Parse(R"({"a":[-1e400]})"), Json::out_of_range);
    EXPECT_TRUE(JsonReader::TryParse("1e400").is_discarded());
}

TEST(JsonReaderTest, TextThatIsNotJsonIsAParseError) {
    for (const char* text : {"", "{", "[1,]", "{} trailing", "nope"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(JsonReader::Parse(text), Json::parse_error);
        EXPECT_TRUE(JsonReader::TryParse(text).is_discarded());
    }
}

} // namespace
