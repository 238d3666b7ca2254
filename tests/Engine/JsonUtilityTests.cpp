/*
 * Checks JsonUtility's conversion between C++ values and JSON text. A small record supplies its
 * own to_json and from_json, which the library finds by argument-dependent lookup, so ToJson and
 * FromJson reach the mapping through the record's type. Unreadable text surfaces as
 * System::ArgumentException, while errors raised by the mapping itself pass through unchanged.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/JsonUtility.h"
#include "System/Exception.h"

using Engine::JsonUtility;
using Json = JsonUtility::Json;

namespace JsonUtilityRecords {

struct Station {
    std::string Name;
    int Platforms = 0;
    std::optional<std::string> Code;
};

void to_json(Json& j, const Station& value) {
    // Starting from an empty object fixes the member order as Name, Platforms, Code.
    j = Json::object();
    j["Name"] = value.Name;
    j["Platforms"] = value.Platforms;
    // An empty Code is left out altogether rather than written as null.
    if (value.Code) j["Code"] = *value.Code;
}

void from_json(const Json& j, Station& value) {
    // Tested first so that arrays and null fail with this exception and not with one of the
    // library's own from at().
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for Station.");
    value.Name = j.at("Name").get<std::string>();
    // Platforms may be absent and then reads as 0, whereas at() makes Name compulsory.
    value.Platforms = j.value("Platforms", 0);
    // The contains test is needed because operator[] on a const object requires the key to exist.
    if (j.contains("Code")) value.Code = j["Code"].get<std::string>();
}

} // namespace JsonUtilityRecords

namespace {

using JsonUtilityRecords::Station;

TEST(JsonUtilityTest, WritesARecordThroughItsOwnMappingAndReadsItBack) {
    const Station station{"Harbour", 3, std::nullopt};
    const std::string text = JsonUtility::ToJson(station);
    EXPECT_EQ(text, R"({"Name":"Harbour","Platforms":3})");

    // Members arrive in another order than to_json writes them; the lookup is by name, so that
    // makes no difference.
    const Station read = JsonUtility::FromJson<Station>(R"({"Platforms":2,"Name":"Mill","Code":"ML"})");
    EXPECT_EQ(read.Name, "Mill");
    EXPECT_EQ(read.Platforms, 2);
    EXPECT_EQ(read.Code, "ML");
}

TEST(JsonUtilityTest, PrettyPrintIndentsByFourSpaces) {
    EXPECT_EQ(JsonUtility::ToJson(Station{"A", 1, "X"}, true),
              "{\n    \"Name\": \"A\",\n    \"Platforms\": 1,\n    \"Code\": \"X\"\n}");
}

TEST(JsonUtilityTest, ReadsAndWritesPlainJsonValuesUnchanged) {
    const Json value = JsonUtility::FromJson<Json>(R"({"b":1,"a":[true,null]})");
    EXPECT_EQ(JsonUtility::ToJson(value), R"({"b":1,"a":[true,null]})");
}

TEST(JsonUtilityTest, TextThatIsNotJsonIsAnArgumentError) {
    const std::string texts[] = {"", "   ", "{", "nope", "[1,]", "{\"Name\":\"\xff\"}", "{} trailing",
                                 // A number beyond a double, and nesting past the reader's limit.
                                 "1e400", R"({"Platforms":1e400})",
                                 std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& text : texts) {
        // The last text is 200000 characters long, so the trace shows just its beginning.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_THROW(JsonUtility::FromJson<Json>(text), System::ArgumentException);
        EXPECT_THROW(JsonUtility::FromJson<Station>(text), System::ArgumentException);
    }
}

TEST(JsonUtilityTest, AValueOfTheWrongShapeFailsAsTheRecordsMappingFails) {
    EXPECT_THROW(JsonUtility::FromJson<Station>("[1,2]"), System::FormatException);
    EXPECT_THROW(JsonUtility::FromJson<Station>("null"), System::FormatException);
    // This value is an object, so it passes the shape check, and the library's type_error comes
    // from reading 5 as a string.
    EXPECT_THROW(JsonUtility::FromJson<Station>(R"({"Name":5})"), Json::type_error);
}

TEST(JsonUtilityTest, InvalidUtf8IsReplacedWhenWriting) {
    // The lone byte 0xFF cannot occur in UTF-8, so it is written as U+FFFD, whose encoding is EF
    // BF BD.
    EXPECT_EQ(JsonUtility::ToJson(Station{"a\xff", 0, std::nullopt}), "{\"Name\":\"a\xEF\xBF\xBD\",\"Platforms\":0}");
}

} // namespace
