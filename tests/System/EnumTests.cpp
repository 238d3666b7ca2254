/*
 * Registers several enums through macros and checks how their values turn into text and back.
 * Plain enums print a single name, flags enums print a joined list, and a value that names cannot
 * cover falls back to its number. Parsing takes the same forms in reverse and either throws or,
 * through TryParse, returns false. The sample enums differ in underlying type, sign and gaps
 * because padding, overflow, ordering and fallback depend on these.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "System/Enum.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game {

enum class TrainTypeEnum : int { Cargo = 0, Passenger = 1 };
SYSTEM_ENUM(TrainTypeEnum, Cargo, Passenger)

enum class ProcessLinkAction : int { Custom = -1, OpenURL = 0, CopyToClipboard = 1 };
SYSTEM_ENUM(ProcessLinkAction, Custom, OpenURL, CopyToClipboard)

enum class Access : unsigned char { None = 0, Read = 1, Write = 2, Execute = 4, ReadWrite = 3 };
// ReadWrite equals Read | Write (1 + 2 = 3), so it overlaps two single-bit members, and it is
// declared after Execute although its value is smaller. The printing and ordering tests rely on
// both.
SYSTEM_FLAGS_ENUM(Access, None, Read, Write, Execute, ReadWrite)

enum class Layers : int { Ground = 1, Rails = 2, Trains = 8 };
// Has no member for 0 and leaves bits such as 16 unnamed, which gives the tests values that names
// cannot express.
SYSTEM_FLAGS_ENUM(Layers, Ground, Rails, Trains)

class Screen {
public:
    enum class Kind : int { Station = 0, Map = 1, Depot = 2 };
    SYSTEM_NESTED_ENUM(Kind, Station, Map, Depot)
    enum class Flag : int { A = 1, B = 2 };
    SYSTEM_NESTED_FLAGS_ENUM(Flag, A, B)
};

} // namespace Game

namespace {

using Game::Access;
using Game::Layers;
using Game::ProcessLinkAction;
using Game::TrainTypeEnum;
using System::Enum;

TEST(EnumTests, ValuesPrintAsTheirNamesOrTheirNumber) {
    EXPECT_EQ(Enum::ToString(TrainTypeEnum::Cargo), "Cargo");
    EXPECT_EQ(System::ToString(TrainTypeEnum::Passenger), "Passenger");
    EXPECT_EQ(Enum::ToString(static_cast<TrainTypeEnum>(7)), "7");
    EXPECT_EQ(Enum::ToString(ProcessLinkAction::Custom), "Custom");
    EXPECT_EQ(Enum::ToString(static_cast<ProcessLinkAction>(-5)), "-5");
    EXPECT_EQ(Enum::ToString(ProcessLinkAction::Custom, "D"), "-1");
    // The hex form is padded to the width of the underlying type: -1 in a four-byte int gives
    // eight digits, while Write in a one-byte enum gives two.
    EXPECT_EQ(Enum::ToString(ProcessLinkAction::Custom, "X"), "FFFFFFFF");
    EXPECT_EQ(Enum::ToString(Access::Write, "X"), "02");
    EXPECT_EQ(Enum::ToString(Game::Screen::Kind::Depot), "Depot");
    EXPECT_THROW((void)Enum::ToString(TrainTypeEnum::Cargo, "Q"), System::FormatException);
}

TEST(EnumTests, FlagsPrintAsTheirMembersJoined) {
    EXPECT_EQ(Enum::ToString(Layers::Ground | Layers::Trains), "Ground, Trains");
    EXPECT_EQ(Enum::ToString(Layers::Trains | Layers::Rails | Layers::Ground), "Ground, Rails, Trains");
    // Zero prints as a name only where a member has that value, so Layers gives "0" and Access
    // gives "None".
    EXPECT_EQ(Enum::ToString(static_cast<Layers>(0)), "0");
    EXPECT_EQ(Enum::ToString(Access::None), "None");
    // A combined member wins over its parts.
    EXPECT_EQ(Enum::ToString(Access::Read | Access::Write), "ReadWrite");
    // The value is 7. ReadWrite accounts for 3, which leaves 4 for Execute; Read and Write are not
    // listed again because their bits are already covered.
    EXPECT_EQ(Enum::ToString(Access::Read | Access::Write | Access::Execute), "ReadWrite, Execute");
    // Bits no member covers make the whole value print as its number.
    EXPECT_EQ(Enum::ToString(static_cast<Layers>(1 | 16)), "17");
    // "F" gives the flags form to an enum without the flags table.
    EXPECT_EQ(Enum::ToString(static_cast<TrainTypeEnum>(1), "F"), "Passenger");
    EXPECT_EQ(Enum::ToString(Game::Screen::Flag::A | Game::Screen::Flag::B), "A, B");
}

TEST(EnumTests, FlagOperatorsCombineAndTest) {
    Layers layers = Layers::Ground;
    layers |= Layers::Rails;
    EXPECT_TRUE(Enum::HasFlag(layers, Layers::Rails));
    EXPECT_FALSE(Enum::HasFlag(layers, Layers::Trains));
    // Layers holds 1 | 2 = 3 here; clearing bit 1 leaves 2, which is Rails alone. The toggle below
    // then adds 8.
    layers &= ~Layers::Ground;
    EXPECT_EQ(layers, Layers::Rails);
    layers ^= Layers::Trains;
    EXPECT_EQ(layers, Layers::Rails | Layers::Trains);
    // The complement stays within the one-byte underlying type, so 0 becomes 0xFF.
    EXPECT_EQ(~Access::None, static_cast<Access>(0xFF));
}

TEST(EnumTests, ParseAcceptsNamesNumbersAndLists) {
    EXPECT_EQ(Enum::Parse<TrainTypeEnum>("Passenger"), TrainTypeEnum::Passenger);
    EXPECT_EQ(Enum::Parse<TrainTypeEnum>("  Cargo "), TrainTypeEnum::Cargo);
    EXPECT_EQ(Enum::Parse<TrainTypeEnum>("CARGO", true), TrainTypeEnum::Cargo);
    // A number that fits the underlying type is accepted even when no member has it.
    EXPECT_EQ(Enum::Parse<TrainTypeEnum>("7"), static_cast<TrainTypeEnum>(7));
    EXPECT_EQ(Enum::Parse<ProcessLinkAction>("-1"), ProcessLinkAction::Custom);
    EXPECT_EQ(Enum::Parse<Layers>("Ground, Trains"), Layers::Ground | Layers::Trains);
    EXPECT_EQ(Enum::Parse<Layers>("rails,ground", true), Layers::Rails | Layers::Ground);
    EXPECT_EQ(Enum::Parse<Game::Screen::Kind>("map", true), Game::Screen::Kind::Map);
}

TEST(EnumTests, ParseFailuresThrowTheRuntimesErrors) {
    // Each text fails for its own reason: wrong case without the ignore-case argument, an unknown
    // name, an empty item after the comma, one bad item in a list, and a digit followed by a
    // letter. The message quotes the whole input, not just the bad item.
    const char* notFound[] = {"cargo", "Truck", "Cargo,", "Cargo, Truck", "1x"};
    for (const char* text : notFound) {
        SCOPED_TRACE(text);
        try {
            (void)Enum::Parse<TrainTypeEnum>(text);
            ADD_FAILURE() << "no exception";
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), "Requested value '" + std::string(text) + "' was not found.");
        }
    }
    try {
        (void)Enum::Parse<TrainTypeEnum>("  ");
        ADD_FAILURE() << "no exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Must specify valid information for parsing in the string.");
    }
    // Numbers outside the underlying type raise a different exception from unknown names. The
    // first is too large for int; 256 and -1 fall outside the 0 to 255 of Access.
    EXPECT_THROW((void)Enum::Parse<TrainTypeEnum>("99999999999"), System::OverflowException);
    EXPECT_THROW((void)Enum::Parse<Access>("256"), System::OverflowException);
    EXPECT_THROW((void)Enum::Parse<Access>("-1"), System::OverflowException);
}

TEST(EnumTests, TryParseReportsFailureWithTheZeroValue) {
    // Starts at the non-zero member so that reading Cargo after a failure proves the output was
    // overwritten.
    TrainTypeEnum value = TrainTypeEnum::Passenger;
    EXPECT_FALSE(Enum::TryParse("Truck", value));
    EXPECT_EQ(value, TrainTypeEnum::Cargo);
    value = TrainTypeEnum::Passenger;
    EXPECT_FALSE(Enum::TryParse("", value));
    EXPECT_EQ(value, TrainTypeEnum::Cargo);
    EXPECT_TRUE(Enum::TryParse("passenger", value, true));
    EXPECT_EQ(value, TrainTypeEnum::Passenger);
    EXPECT_FALSE(Enum::TryParse("99999999999", value));
}

TEST(EnumTests, ValuesAndNamesComeInValueOrder) {
    // Values are ordered by their unsigned bit patterns: Custom is -1, which reads as the largest
    // int pattern, so it comes last although it is declared first.
    EXPECT_EQ(Enum::GetValues<ProcessLinkAction>(),
              (std::vector<ProcessLinkAction>{ProcessLinkAction::OpenURL, ProcessLinkAction::CopyToClipboard,
                                              ProcessLinkAction::Custom}));
    EXPECT_EQ(Enum::GetNames<Access>(), (std::vector<std::string>{"None", "Read", "Write", "ReadWrite", "Execute"}));
    EXPECT_TRUE(Enum::IsDefined(TrainTypeEnum::Passenger));
    EXPECT_FALSE(Enum::IsDefined(static_cast<TrainTypeEnum>(2)));
}

TEST(EnumTests, EveryNameReadsBackToItsValue) {
    for (const auto value : Enum::GetValues<Access>()) {
        SCOPED_TRACE(Enum::ToString(value));
        EXPECT_EQ(Enum::Parse<Access>(Enum::ToString(value)), value);
    }
}

} // namespace
