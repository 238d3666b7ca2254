/*
 * Exercises JsonUtils in both directions and checks what it logs on failure. Marked carries the
 * IsSerializable flag and Unmarked lacks it, which decides whether TrySerialize accepts the
 * struct. nlohmann finds their to_json and from_json through argument-dependent lookup, so these
 * functions must stay in the structs' namespace. Failed calls return false and leave an empty
 * string or a default value behind, which several tests prove by starting from stale values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport/LogCapture.h"
#include "Quarrowe.Common.Utils/JsonUtils.h"

namespace JsonTests {

struct Marked {
    static constexpr bool IsSerializable = true;
    int Count = 0;
    std::string Name;
};
inline void to_json(nlohmann::json& j, const Marked& m) { j = nlohmann::json{{"Count", m.Count}, {"Name", m.Name}}; }
inline void from_json(const nlohmann::json& j, Marked& m) {
    j.at("Count").get_to(m.Count);
    j.at("Name").get_to(m.Name);
}

struct Unmarked {
    int Count = 0;
};
// Unmarked still has a writer, so its refusal comes from the missing flag and not from a missing
// conversion.
inline void to_json(nlohmann::json& j, const Unmarked& m) { j = nlohmann::json{{"Count", m.Count}}; }

} // namespace JsonTests

namespace {

using namespace JsonTests;
using Quarrowe::Common::Utils::JsonUtils;

TEST(JsonUtils, MarkedValuesRoundTrip) {
    std::string json;
    ASSERT_TRUE(JsonUtils::TrySerialize(Marked{3, "a"}, json));
    // Keys come out sorted, since nlohmann::json keeps object members in a sorted map by default.
    EXPECT_EQ(json, R"({"Count":3,"Name":"a"})");
    Marked back;
    ASSERT_TRUE(JsonUtils::TryDeserialize(json, back));
    EXPECT_EQ(back.Count, 3);
    EXPECT_EQ(back.Name, "a");

    ASSERT_TRUE(JsonUtils::TrySerialize(std::vector<int>{1, 2}, json));
    EXPECT_EQ(json, "[1,2]");
}

TEST(JsonUtils, UnmarkedTypeIsRefusedWithOneRecord) {
    TestSupport::LogCapture log;
    std::string json = "stale";
    EXPECT_FALSE(JsonUtils::TrySerialize(Unmarked{1}, json));
    EXPECT_EQ(json, "");
    const auto errors = log.Conditions(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[JsonUtils] Can't serialize type 'Unmarked' to json. Type is not serializable!");
}

TEST(JsonUtils, WritingFailureIsReported) {
    TestSupport::LogCapture log;
    std::string json;
    // The lone byte 0xFF is not valid UTF-8, so nlohmann throws while writing the text.
    EXPECT_FALSE(JsonUtils::TrySerialize(std::string("\xFF"), json));
    EXPECT_EQ(json, "");
    ASSERT_EQ(log.Conditions(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("[JsonUtils] Failed to serialize object '\xFF'. Reason: "));
}

TEST(JsonUtils, BadJsonGivesTheDefault) {
    TestSupport::LogCapture log;
    Marked value{5, "x"};
    EXPECT_FALSE(JsonUtils::TryDeserialize("{\"Count\":", value));
    EXPECT_EQ(value.Count, 0);
    EXPECT_EQ(value.Name, "");
    // Well-formed JSON this time, but get_to throws because Count is a string, so a second error
    // is logged.
    EXPECT_FALSE(JsonUtils::TryDeserialize(R"({"Count":"three","Name":"a"})", value));
    const auto errors = log.Conditions(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("Failed to deserialize object of type 'T'. Reason: ", 0), 0u);
    EXPECT_NE(errors[0].find(" | Json: {\"Count\":"), std::string::npos);
}

// A number its target cannot hold exactly is a failure, in a map as at the top: the caller falls
// back to its default instead of reading 2 for 2.5.
TEST(JsonUtils, ANumberTheTargetCannotHoldIsRefused) {
    TestSupport::LogCapture log;
    // An int ends at 2147483647, so 3e9 is out of range whatever its notation; 7.0 passes since
    // its fraction is zero.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"3e9", std::nullopt},
        {"1e12", std::nullopt},
        {"2.5", std::nullopt},
        {"-1e10", std::nullopt},
        {"3000000000", std::nullopt},
        {"7", 7},
        {"7.0", 7},
        {"-2147483648", INT32_MIN},
    };
    for (const auto& [number, expected] : cases) {
        SCOPED_TRACE(number);
        // A failed read must also drop the entry that was there before, so the map ends up empty.
        std::map<std::string, int> map{{"stale", 1}};
        EXPECT_EQ(JsonUtils::TryDeserialize(std::string(R"({"a":)") + number + "}", map), expected.has_value());
        EXPECT_EQ(map, expected ? (std::map<std::string, int>{{"a", *expected}}) : (std::map<std::string, int>{}));
        int plain = 5;
        EXPECT_EQ(JsonUtils::TryDeserialize(number, plain), expected.has_value());
        EXPECT_EQ(plain, expected.value_or(0));
        std::vector<int> list;
        EXPECT_EQ(JsonUtils::TryDeserialize(std::string("[1,") + number + "]", list), expected.has_value());
    }
    float single = 0;
    EXPECT_FALSE(JsonUtils::TryDeserialize("1e300", single));
    // 0.1 is accepted although a float holds it only rounded; 1e300 fails because it exceeds the
    // largest float, about 3.4e38.
    EXPECT_TRUE(JsonUtils::TryDeserialize("0.1", single));
    EXPECT_EQ(single, 0.1f);
}

} // namespace
