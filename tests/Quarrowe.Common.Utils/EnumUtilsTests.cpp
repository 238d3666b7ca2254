#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Quarrowe.Common.Utils/EnumUtils.h"

namespace CacheTests {
// Each test uses its own enumeration: the caches live for the whole process.
enum class TrainTypeEnum : int { None = 0, Cargo = 1, Passenger = 2 };
SYSTEM_ENUM(TrainTypeEnum, None, Cargo, Passenger)
enum class MissTestEnum : int { None = 0, Cargo = 1 };
SYSTEM_ENUM(MissTestEnum, None, Cargo)
enum class FlagsTestEnum : int { None = 0, Red = 1, Green = 2, Blue = 4 };
SYSTEM_FLAGS_ENUM(FlagsTestEnum, None, Red, Green, Blue)
enum class ThreadTestEnum : int { Zero = 0, One = 1, Two = 2, Three = 3 };
SYSTEM_ENUM(ThreadTestEnum, Zero, One, Two, Three)
enum class ErrorTestEnum : int { None = 0, Cargo = 1 };
SYSTEM_ENUM(ErrorTestEnum, None, Cargo)
} // namespace CacheTests

namespace {

using namespace CacheTests;
using Quarrowe::Common::Utils::EnumCache;
using Quarrowe::Common::Utils::EnumUtils;

TEST(EnumCache, MatchesIgnoringCaseAndKeysEachTextAsGiven) {
    TrainTypeEnum value = TrainTypeEnum::None;
    EXPECT_TRUE(EnumUtils::TryToEnum("CARGO", value, TrainTypeEnum::Passenger));
    EXPECT_EQ(value, TrainTypeEnum::Cargo);
    EXPECT_EQ(EnumCache<TrainTypeEnum>::ParseCount(), 1u);

    EXPECT_TRUE(EnumUtils::TryToEnum("CARGO", value, TrainTypeEnum::Passenger));
    EXPECT_EQ(EnumCache<TrainTypeEnum>::ParseCount(), 1u) << "a second read is served from the cache";

    EXPECT_TRUE(EnumUtils::TryToEnum("cargo", value, TrainTypeEnum::Passenger));
    EXPECT_EQ(value, TrainTypeEnum::Cargo);
    EXPECT_EQ(EnumCache<TrainTypeEnum>::CachedCount(), 2u);
}

TEST(EnumCache, UnknownTextFailsToTheDefaultAndIsParsedOnce) {
    MissTestEnum value = MissTestEnum::None;
    EXPECT_FALSE(EnumUtils::TryToEnum("Truck", value, MissTestEnum::Cargo));
    EXPECT_EQ(value, MissTestEnum::Cargo);
    value = MissTestEnum::None;
    EXPECT_FALSE(EnumUtils::TryToEnum("Truck", value, MissTestEnum::Cargo));
    EXPECT_EQ(value, MissTestEnum::Cargo);
    EXPECT_EQ(EnumCache<MissTestEnum>::ParseCount(), 1u);
    EXPECT_EQ(EnumCache<MissTestEnum>::MissingCount(), 1u);

    EXPECT_FALSE(EnumUtils::TryToEnum("", value, MissTestEnum::Cargo));
    EXPECT_EQ(value, MissTestEnum::Cargo);
    EXPECT_EQ(EnumCache<MissTestEnum>::MissingCount(), 1u) << "an empty text adds nothing";
    EXPECT_EQ(EnumCache<MissTestEnum>::ParseCount(), 1u);
}

TEST(EnumCache, TakesNumbersAndCommaListsOfNames) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"7", true, 7},   {" 2 ", true, 2},         {"red, blue", true, 5}, {"Green,Blue", true, 6},
        {"-1", true, -1}, {"Red,Purple", false, 0}, {"1.5", false, 0},      {"99999999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FlagsTestEnum value = FlagsTestEnum::Red;
        EXPECT_EQ(EnumUtils::TryToEnum(c.text, value, FlagsTestEnum::None), c.ok);
        EXPECT_EQ(static_cast<int>(value), c.value);
    }
}

TEST(EnumUtils, ToEnumRaisesItsFixedMessages) {
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const System::Exception& e) {
            return e.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { EnumUtils::ToEnum<ErrorTestEnum>(static_cast<const char*>(nullptr)); }),
              "ToEnum doesn't support null value! id: ");
    EXPECT_EQ(message([] { EnumUtils::ToEnum<ErrorTestEnum>("", "row 4"); }),
              "ToEnum doesn't support empty string as value! id: row 4");
    EXPECT_EQ(message([] { EnumUtils::ToEnum<ErrorTestEnum>("Truck"); }),
              "Failed to parse value: Truck to enum: CacheTests.ErrorTestEnum! id: ");
    EXPECT_EQ(EnumUtils::ToEnum<ErrorTestEnum>("cargo"), ErrorTestEnum::Cargo);
}

TEST(EnumUtils, GetValuesListsEveryMemberByValue) {
    EXPECT_EQ(EnumUtils::GetValues<FlagsTestEnum>(),
              (std::vector<FlagsTestEnum>{FlagsTestEnum::None, FlagsTestEnum::Red, FlagsTestEnum::Green,
                                          FlagsTestEnum::Blue}));
}

TEST(EnumCache, IsSafeUnderConcurrentUse) {
    const std::vector<std::string> texts = {"Zero", "one", "TWO", "three", "Four", "2", "one,two", "x"};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                const auto& text = texts[static_cast<std::size_t>(i + t) % texts.size()];
                ThreadTestEnum value{};
                const bool ok = EnumUtils::TryToEnum(text, value, ThreadTestEnum::Zero);
                const bool expected = text != "Four" && text != "x";
                if (ok != expected) ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(EnumCache<ThreadTestEnum>::ParseCount(), texts.size()) << "each distinct text is parsed once";
    EXPECT_EQ(EnumCache<ThreadTestEnum>::CachedCount(), 6u);
    EXPECT_EQ(EnumCache<ThreadTestEnum>::MissingCount(), 2u);
}

} // namespace
