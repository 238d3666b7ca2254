/*
 * Checks how MapConverter turns JSON values into typed C++ objects, down to the exact error texts.
 * The structs are conversion targets of different shapes, and the MapTraits specializations below
 * them tell the converter which members to map and under which keys. The fixture resets the
 * converter's cached mappings around each test and captures the log, so a test can compare the
 * resulting object with the errors reported on the way. A member that fails to convert is logged
 * and keeps its default while its siblings are still filled; a value that fails as a whole raises
 * an exception to the caller.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Quarrowe.Common.Utils/MapConverter.h"
#include "System/Exception.h"
#include "TestSupport/LogCapture.h"

namespace MapConverterTests {

// Backed by int, so a value such as 7 that has no enumerator can still be held and compared.
enum class CargoKind : int { None = 0, Coal = 1, Grain = 2 };

struct Coupling {
    QUARROWE_TYPE_NAME(Coupling, "Game.Trains.Coupling");
    int Strength = 0;
    std::string Kind;
};

// Defaults such as 5, "initial" and "none" differ from what zero-filling would give, so a test can
// tell a member that was left alone from one that was overwritten.
struct Wagon {
    QUARROWE_TYPE_NAME(Wagon, "Game.Trains.Wagon");
    int Load = 5;
    std::string Name = "initial";
    double Speed = 0;
    CargoKind Cargo = CargoKind::None;
    // Starts engaged, so a failed conversion that keeps 1 is distinguishable from one that clears
    // the optional.
    std::optional<int> Slot = 1;
    System::DateTime Built;
    std::vector<std::string> Tags;
    std::vector<Coupling> Couplings;
    std::vector<int> Axles;
    Coupling Front;
    std::optional<Coupling> Rear;

    // Mapped as a property under the key "Color". The converter reaches the field below through
    // this setter, not through a field entry.
    void SetColor(const std::string& color) { Color = color; }
    std::string Color = "none";
};

struct Tanker : Wagon {
    QUARROWE_TYPE_NAME(Tanker, "Game.Trains.Tanker");
    float Volume = 0;
};

// Only annotated members are mapped.
struct Signal {
    QUARROWE_TYPE_NAME(Signal, "Game.Trains.Signal");
    int Id = 0;
    int Aspect = -1;
    // Listed in the traits without an attribute, so 7 must survive even when the input has a key
    // of this name.
    int Unmapped = 7;
};

// Two members under one key.
struct Twin {
    QUARROWE_TYPE_NAME(Twin, "Game.Trains.Twin");
    int First = 0;
    int Second = 0;
    int Third = 0;
};

// Has a member, but its traits list none, which is how a class without any mappable member is
// represented here.
struct Bare {
    QUARROWE_TYPE_NAME(Bare, "Game.Trains.Bare");
    int Hidden = 0;
};

} // namespace MapConverterTests

namespace Quarrowe::Common::Utils {
using namespace MapConverterTests;

template <>
struct MapTraits<Coupling> {
    // With this constant present, listed members are mapped without an attribute of their own,
    // each under the name given in the list.
    static constexpr MappedDataAttribute MappedData{};
    static auto Members() {
        return std::vector{MapField<&Coupling::Strength>("Strength"), MapField<&Coupling::Kind>("Kind")};
    }
};

template <>
struct MapTraits<Wagon> {
    static constexpr MappedDataAttribute MappedData{};
    static auto Members() {
        // The order matters: errors are logged in this order for fields, with the property after
        // them, and one test compares the whole log. Moving an entry changes the expected sequence
        // there.
        return std::vector{MapField<&Wagon::Load>("Load"),   MapField<&Wagon::Name>("Name"),
                           MapField<&Wagon::Speed>("Speed"), MapField<&Wagon::Cargo>("Cargo"),
                           MapField<&Wagon::Slot>("Slot"),   MapField<&Wagon::Built>("Built"),
                           MapField<&Wagon::Tags>("Tags"),   MapField<&Wagon::Couplings>("Couplings"),
                           MapField<&Wagon::Axles>("Axles"), MapField<&Wagon::Front>("Front"),
                           MapField<&Wagon::Rear>("Rear"),   MapProperty<&Wagon::SetColor>("Color")};
    }
};

template <>
struct MapTraits<Tanker> {
    using Base = Wagon;
    // There is no MappedData here and Volume carries no attribute. It is mapped because the
    // setting is taken over from Wagon through the Base alias, along with Wagon's members.
    static auto Members() { return std::vector{MapField<&Tanker::Volume>("Volume")}; }
};

// MappedData is left out on purpose of the mapping rule: each member then needs its own attribute.
// A default attribute keeps the member's name as the key, and one with text replaces it.
template <>
struct MapTraits<Signal> {
    static auto Members() {
        return std::vector{MapField<&Signal::Id>("Id", MappedValueAttribute()),
                           MapField<&Signal::Aspect>("Aspect", MappedValueAttribute("aspect_code")),
                           MapField<&Signal::Unmapped>("Unmapped")};
    }
};

template <>
struct MapTraits<Twin> {
    static constexpr MappedDataAttribute MappedData{};
    static auto Members() {
        // Third claims the key "A" through its attribute and so collides with First, which has
        // that key by name.
        return std::vector{MapField<&Twin::First>("A"), MapField<&Twin::Second>("B"),
                           MapField<&Twin::Third>("Third", MappedValueAttribute("A"))};
    }
};

template <>
struct MapTraits<Bare> {
    // The element type is spelled out because it cannot be deduced from an empty list.
    static auto Members() { return std::vector<MapMember<Bare>>{}; }
};

} // namespace Quarrowe::Common::Utils

namespace {

using namespace MapConverterTests;
using nlohmann::json;
using Quarrowe::Common::Utils::MapConverter;

// The mapping cache is reached through static calls and is therefore shared by the tests.
// Resetting it on both sides keeps the counts checked below independent of the order in which
// tests run.
class MapConverterTest : public ::testing::Test {
protected:
    void SetUp() override { MapConverter::ResetForTests(); }
    void TearDown() override { MapConverter::ResetForTests(); }

    std::vector<std::string> Errors() const { return _log.Conditions(Engine::LogType::Error); }

    // Built with the fixture, before SetUp, and destroyed after TearDown. Each test has its own
    // capture, and errors from several conversions in one test add up in it.
    TestSupport::LogCapture _log;
};

TEST_F(MapConverterTest, FillsPresentMembersIgnoresExtraKeysAndKeepsMissingOnes) {
    // "Unknown" matches no member and is passed over without an error. Name, Slot and Color have
    // no key in the input and keep their initial values.
    const auto wagon = MapConverter::ConvertTo<Wagon>(json{{"Load", 9}, {"Speed", 2.5}, {"Unknown", "x"}});
    ASSERT_TRUE(wagon.has_value());
    EXPECT_EQ(wagon->Load, 9);
    EXPECT_EQ(wagon->Speed, 2.5);
    EXPECT_EQ(wagon->Name, "initial");
    EXPECT_EQ(wagon->Slot, 1);
    EXPECT_EQ(wagon->Color, "none");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MapConverterTest, WithoutMappedDataOnlyAnnotatedMembersAreFilledUnderTheirKeys) {
    // Both "Aspect" and "aspect_code" are supplied to show which one counts: the attribute's key
    // wins, giving 4, and the 9 under the member's own name is ignored.
    const auto signal =
        MapConverter::ConvertTo<Signal>(json{{"Id", 3}, {"Aspect", 9}, {"aspect_code", 4}, {"Unmapped", 1}});
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->Id, 3);
    EXPECT_EQ(signal->Aspect, 4);
    EXPECT_EQ(signal->Unmapped, 7);

    // An object is still returned when no key matches; it simply holds its defaults.
    const auto onlyMemberName = MapConverter::ConvertTo<Signal>(json{{"Aspect", 9}});
    EXPECT_EQ(onlyMemberName->Aspect, -1);
}

TEST_F(MapConverterTest, ALaterMemberWithTheSameKeyReplacesTheEarlierInItsPlace) {
    const auto* mapping = MapConverter::GetOrCreateMapping<Twin>();
    ASSERT_NE(mapping, nullptr);
    // Collected in iteration order, because the position is part of the rule: "A" stays in front
    // of "B" although its entry now belongs to Third, the last member listed.
    std::vector<std::string> keys;
    for (const auto& entry : mapping->Fields) keys.push_back(entry.first);
    EXPECT_THAT(keys, ::testing::ElementsAre("A", "B"));

    // The 5 under "A" goes to Third alone. First has lost its entry and stays 0.
    const auto twin = MapConverter::ConvertTo<Twin>(json{{"A", 5}, {"B", 6}});
    EXPECT_EQ(twin->First, 0);
    EXPECT_EQ(twin->Second, 6);
    EXPECT_EQ(twin->Third, 5);
}

TEST_F(MapConverterTest, DerivedClassInheritsMappedDataAndItsBaseMembers) {
    // Volume comes from Tanker's own list and Load from Wagon's, so one call exercises both the
    // inherited setting and the inherited members.
    const auto tanker = MapConverter::ConvertTo<Tanker>(json{{"Volume", 3.5}, {"Load", 8}});
    ASSERT_TRUE(tanker.has_value());
    EXPECT_EQ(tanker->Volume, 3.5f);
    EXPECT_EQ(tanker->Load, 8);
}

TEST_F(MapConverterTest, MappingsAreCachedOnlyWhenProduced) {
    const auto* first = MapConverter::GetOrCreateMapping<Wagon>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name, "Wagon");
    // Color is the one member registered with MapProperty; the rest are kept under Fields.
    EXPECT_EQ(first->Properties.size(), 1u);
    // Field types carry .NET-style full names, and these are the names that later appear in the
    // logged errors. An optional becomes Nullable and a vector becomes List.
    EXPECT_EQ(first->Fields.at("Load").FieldType().FullName, "System.Int32");
    EXPECT_EQ(first->Fields.at("Slot").FieldType().FullName, "System.Nullable`1[System.Int32]");
    EXPECT_EQ(first->Fields.at("Couplings").FieldType().FullName,
              "System.Collections.Generic.List`1[Game.Trains.Coupling]");
    // Comparing addresses proves that the second call hands out the stored mapping instead of
    // building an equal one.
    EXPECT_EQ(MapConverter::GetOrCreateMapping<Wagon>(), first);
    // Still 1 although Wagon contains Coupling members: a nested class gets its mapping when it is
    // needed, not while the outer one is built.
    EXPECT_EQ(MapConverter::CachedMappingCount(), 1u);

    // Scalars and a class with no public member have no mapping; text, dates, enums and lists do.
    EXPECT_EQ(MapConverter::GetOrCreateMapping<int>(), nullptr);
    EXPECT_EQ(MapConverter::GetOrCreateMapping<double>(), nullptr);
    EXPECT_EQ(MapConverter::GetOrCreateMapping<Bare>(), nullptr);
    // The three null results above were not stored, so the count has not moved.
    EXPECT_EQ(MapConverter::CachedMappingCount(), 1u);
    // ConvertTo depends on a mapping and gives none for int, even though ChangeType<int> can
    // convert the same value. The same rule is why a list of int cannot be filled.
    EXPECT_FALSE(MapConverter::ConvertTo<int>(json(5)).has_value());
    EXPECT_FALSE(MapConverter::ConvertTo<Bare>(json{{"Hidden", 1}}).has_value());

    EXPECT_EQ(MapConverter::GetOrCreateMapping<std::string>()->Name, "String");
    EXPECT_EQ(MapConverter::GetOrCreateMapping<std::optional<int>>()->Name, "Nullable`1");
    EXPECT_EQ(MapConverter::GetOrCreateMapping<std::vector<int>>()->Name, "List`1");
    EXPECT_NE(MapConverter::GetOrCreateMapping<CargoKind>(), nullptr);
    EXPECT_NE(MapConverter::GetOrCreateMapping<System::DateTime>(), nullptr);
    // An optional class shares the mapping of the class it wraps, unlike optional<int>, which has
    // one of its own. The mappings added in between have not moved the first one.
    EXPECT_EQ(MapConverter::GetOrCreateMapping<std::optional<Wagon>>(), first);
}

TEST_F(MapConverterTest, NullOrNonMapValuesGiveNoneOrAConvertedScalar) {
    // A null gives none without an exception. A value that is present but cannot become the class,
    // such as the text further down, is thrown to the caller and not logged.
    EXPECT_FALSE(MapConverter::ConvertTo<Wagon>(json()).has_value());
    EXPECT_EQ(MapConverter::ConvertTo<std::string>(json(42)), "42");
    EXPECT_EQ(MapConverter::ConvertTo<std::optional<int>>(json("12")), 12);
    EXPECT_THROW(MapConverter::ConvertTo<Wagon>(json("text")), System::InvalidCastException);
}

TEST_F(MapConverterTest, NestedMapsBecomeNestedObjects) {
    // Each nested map goes through the same conversion as a top-level one, so partial maps are
    // fine: Rear gets a Strength and no Kind, and the second coupling gets a Kind and no Strength.
    const auto wagon = MapConverter::ConvertTo<Wagon>(json{
        {"Front", {{"Strength", 3}, {"Kind", "screw"}}},
        {"Rear", {{"Strength", 4}}},
        {"Couplings", json::array({json{{"Strength", 1}}, json{{"Kind", "buffer"}}})},
    });
    ASSERT_TRUE(wagon.has_value());
    EXPECT_EQ(wagon->Front.Strength, 3);
    EXPECT_EQ(wagon->Front.Kind, "screw");
    ASSERT_TRUE(wagon->Rear.has_value());
    EXPECT_EQ(wagon->Rear->Strength, 4);
    ASSERT_EQ(wagon->Couplings.size(), 2u);
    EXPECT_EQ(wagon->Couplings[0].Strength, 1);
    EXPECT_EQ(wagon->Couplings[1].Kind, "buffer");

    // A null is accepted for both the optional and the plain class member. The first ends without
    // a value and the second as a default Coupling.
    const auto cleared = MapConverter::ConvertTo<Wagon>(json{{"Rear", nullptr}, {"Front", nullptr}});
    EXPECT_FALSE(cleared->Rear.has_value());
    EXPECT_EQ(cleared->Front.Strength, 0);
}

TEST_F(MapConverterTest, ListMembersConvertEachItemAndIgnoreNonLists) {
    // Items are converted one by one to the list's element type. The boolean becomes "True" with a
    // capital letter, as .NET writes it.
    auto wagon = MapConverter::ConvertTo<Wagon>(json{{"Tags", json::array({"a", 7, true})}});
    EXPECT_THAT(wagon->Tags, ::testing::ElementsAre("a", "7", "True"));

    // A value that is not a list leaves the member empty and logs nothing, in contrast to a scalar
    // of the wrong type, which is reported.
    wagon = MapConverter::ConvertTo<Wagon>(json{{"Tags", "not a list"}});
    EXPECT_TRUE(wagon->Tags.empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MapConverterTest, ListOfAScalarCannotBeFilledAndIsLogged) {
    // An item of a type without a mapping converts to none, which a list of a value type refuses.
    const auto wagon = MapConverter::ConvertTo<Wagon>(json{{"Axles", json::array({1, 2})}, {"Load", 3}});
    // The failure ends the whole member: two items were supplied, yet the list is empty and
    // exactly one error is logged. Load is not affected.
    EXPECT_TRUE(wagon->Axles.empty());
    EXPECT_EQ(wagon->Load, 3);
    EXPECT_THAT(Errors(), ::testing::ElementsAre(
                              "Cannot convert 'System.Collections.Generic.List`1[System.Object]' to field type "
                              "System.Collections.Generic.List`1[System.Int32]! field=Axles "
                              "ex=System.ArgumentNullException: Value cannot be null. (Parameter 'item')"));
}

TEST_F(MapConverterTest, DatesAreParsedInvariantlyAndGivenInUtc) {
    struct Case {
        const char* text;
        System::DateTime expected;
    };
    // All three rows mean the same instant. Text without an offset is taken as UTC, 10:15 at
    // +02:00 is moved back two hours to 08:15, and the slashed form is read month first whatever
    // the machine's locale.
    const Case cases[] = {
        {"2024-01-31T08:15:00", System::DateTime(2024, 1, 31, 8, 15, 0, System::DateTimeKind::Utc)},
        {"2024-01-31T10:15:00+02:00", System::DateTime(2024, 1, 31, 8, 15, 0, System::DateTimeKind::Utc)},
        {"01/31/2024 08:15:00", System::DateTime(2024, 1, 31, 8, 15, 0, System::DateTimeKind::Utc)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto wagon = MapConverter::ConvertTo<Wagon>(json{{"Built", c.text}});
        EXPECT_EQ(wagon->Built, c.expected);
        EXPECT_EQ(wagon->Built.Kind(), System::DateTimeKind::Utc);
    }
    EXPECT_TRUE(Errors().empty());

    // A nullable date is converted by ChangeType: parsed as it stands.
    const auto wrapped = MapConverter::ConvertTo<std::optional<System::DateTime>>(json("2024-01-31T08:15:00"));
    ASSERT_TRUE(wrapped.has_value());
    EXPECT_EQ(*wrapped, System::DateTime(2024, 1, 31, 8, 15, 0));
    // The step to UTC belongs to DateTime members. On this route the parsed value keeps the kind
    // its text implies, and without an offset that is Unspecified.
    EXPECT_EQ(wrapped->Kind(), System::DateTimeKind::Unspecified);

    const auto bad = MapConverter::ConvertTo<Wagon>(json{{"Built", "tomorrow"}, {"Load", 2}});
    EXPECT_EQ(bad->Built, System::DateTime());
    EXPECT_EQ(bad->Load, 2);
    ASSERT_EQ(Errors().size(), 1u);
    // Only the start is compared, up to the exception type; the wording of the date parser's own
    // message is left open.
    EXPECT_THAT(Errors()[0], ::testing::StartsWith("Cannot convert 'System.String' to field type System.DateTime! "
                                                   "field=Built ex=System.FormatException: "));
}

TEST_F(MapConverterTest, EnumsConvertByTheirUnderlyingNumber) {
    EXPECT_EQ(MapConverter::ConvertTo<Wagon>(json{{"Cargo", 2}})->Cargo, CargoKind::Grain);
    // Text is accepted when it holds the number. The name of an enumerator is not looked up, so
    // "Grain" fails further down.
    EXPECT_EQ(MapConverter::ConvertTo<Wagon>(json{{"Cargo", "1"}})->Cargo, CargoKind::Coal);
    // 7 matches no enumerator and is still accepted, because the number is converted without a
    // check against the declared values.
    EXPECT_EQ(MapConverter::ChangeType<CargoKind>(json(7)), static_cast<CargoKind>(7));
    EXPECT_EQ(MapConverter::ConvertTo<Wagon>(json{{"Cargo", nullptr}})->Cargo, CargoKind::None);

    const auto byName = MapConverter::ConvertTo<Wagon>(json{{"Cargo", "Grain"}});
    // The log is compared as a whole next and holds this one error, so the null Cargo just above
    // was accepted silently. A null for a double, by contrast, is logged as an error.
    EXPECT_EQ(byName->Cargo, CargoKind::None);
    EXPECT_THAT(Errors(), ::testing::ElementsAre(
                              "Cannot convert 'System.String' to field type MapConverterTests.CargoKind! field=Cargo "
                              "ex=System.FormatException: Input string was not in a correct format."));
}

TEST_F(MapConverterTest, FailingMembersAreLoggedWithTheExactTextWhileTheOthersAreFilled) {
    // Five of the members fail in different ways and Name succeeds. The JSON object sorts its
    // keys, so the input runs Color, Front, Load, Name, Slot, Speed; the errors instead follow the
    // traits: Load, Speed, Slot, Front, Color. 3000000000 exceeds the Int32 maximum of 2147483647,
    // which makes Slot overflow.
    const auto wagon = MapConverter::ConvertTo<Wagon>(json{
        {"Load", "heavy"},
        {"Name", "Hopper"},
        {"Speed", nullptr},
        {"Slot", 3000000000LL},
        {"Color", json::array({1})},
        {"Front", {{"Strength", {{"x", 1}}}, {"Kind", "chain"}}},
    });
    ASSERT_TRUE(wagon.has_value());
    EXPECT_EQ(wagon->Load, 5);
    EXPECT_EQ(wagon->Name, "Hopper");
    EXPECT_EQ(wagon->Speed, 0);
    EXPECT_EQ(wagon->Slot, 1);
    EXPECT_EQ(wagon->Color, "none");
    // Front itself is not reported as failed. The error concerns its Strength, and the rest of the
    // nested object is still filled and assigned.
    EXPECT_EQ(wagon->Front.Kind, "chain");
    // Fields in mapping order, the nested object's error inside its field's injection, then properties.
    EXPECT_THAT(
        Errors(),
        ::testing::ElementsAre(
            "Cannot convert 'System.String' to field type System.Int32! field=Load "
            "ex=System.FormatException: Input string was not in a correct format.",
            "Cannot convert '' to field type System.Double! field=Speed "
            "ex=System.InvalidCastException: Null object cannot be converted to a value type.",
            "Cannot convert 'System.Int64' to field type System.Nullable`1[System.Int32]! field=Slot "
            "ex=System.OverflowException: Value was either too large or too small for an Int32.",
            "Cannot convert 'System.Collections.Generic.Dictionary`2[System.String,System.Object]' to field type "
            "System.Int32! field=Strength ex=System.InvalidCastException: Object must implement IConvertible.",
            "Cannot convert 'System.Collections.Generic.List`1[System.Object]' to property type System.String! "
            "property=Color ex=System.InvalidCastException: Object must implement IConvertible."));
}

TEST_F(MapConverterTest, PropertiesAreSetThroughTheirSetter) {
    EXPECT_EQ(MapConverter::ConvertTo<Wagon>(json{{"Color", "red"}})->Color, "red");
}

TEST_F(MapConverterTest, ChangeTypeOfNullRaisesForValueTypesAndGivesNoneForNullableOnes) {
    // Caught by hand because the message is compared as well, and it names the target type in .NET
    // form.
    try {
        MapConverter::ChangeType<int>(json());
        FAIL() << "no exception";
    } catch (const System::InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Cannot cast null to System.Int32");
    }
    // Called directly, a null enum raises, while the same null given to an enum member of a class
    // is accepted.
    EXPECT_THROW(MapConverter::ChangeType<CargoKind>(json()), System::InvalidCastException);
    EXPECT_FALSE(MapConverter::ChangeType<std::optional<int>>(json()).has_value());
    // Text and classes count as nullable here, as reference types do in .NET, so they give none
    // instead of raising.
    EXPECT_FALSE(MapConverter::ChangeType<std::string>(json()).has_value());
    EXPECT_FALSE(MapConverter::ChangeType<Wagon>(json()).has_value());
}

TEST_F(MapConverterTest, ChangeTypeToInt32FollowsTheGeneralConversion) {
    // A row carries either an expected number or an error text; the other one stays empty.
    struct Case {
        json value;
        std::optional<int> expected;
        const char* error;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. This holds for numbers, not
    // text, so "4.5" is a format error. The largest uint64 does not fit a signed 64-bit integer
    // and is refused as an unsupported object, not as an overflow.
    const Case cases[] = {
        {json("42"), 42, nullptr},
        {json(" -7 "), -7, nullptr},
        {json(7), 7, nullptr},
        {json(2.5), 2, nullptr},
        {json(3.5), 4, nullptr},
        {json(true), 1, nullptr},
        {json("4.5"), std::nullopt, "Input string was not in a correct format."},
        {json(3000000000LL), std::nullopt, "Value was either too large or too small for an Int32."},
        {json(1e300), std::nullopt, "Value was either too large or too small for an Int32."},
        {json(std::numeric_limits<std::uint64_t>::max()), std::nullopt, "Object must implement IConvertible."},
        {json::array(), std::nullopt, "Object must implement IConvertible."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        if (c.expected) {
            EXPECT_EQ(MapConverter::ChangeType<int>(c.value), *c.expected);
            // Rows with a number end here; those below are expected to raise.
            continue;
        }
        try {
            MapConverter::ChangeType<int>(c.value);
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "no exception";
        } catch (const System::Exception& e) {
            EXPECT_EQ(e.Message(), c.error);
        }
    }
}

TEST_F(MapConverterTest, ChangeTypeToOtherScalarsAndText) {
    EXPECT_EQ(MapConverter::ChangeType<std::string>(json(1.5)), "1.5");
    EXPECT_EQ(MapConverter::ChangeType<std::string>(json(false)), "False");
    EXPECT_EQ(MapConverter::ChangeType<bool>(json("TRUE")), true);
    EXPECT_EQ(MapConverter::ChangeType<bool>(json(0)), false);
    EXPECT_EQ(MapConverter::ChangeType<double>(json("1e3")), 1000.0);
    EXPECT_EQ(MapConverter::ChangeType<std::uint8_t>(json(255)), 255);
    EXPECT_EQ(MapConverter::ChangeType<char16_t>(json("x")), u'x');
    // A double beyond the float range becomes infinity and raises nothing, whereas integer targets
    // raise an overflow.
    EXPECT_EQ(MapConverter::ChangeType<float>(json(1e300)), std::numeric_limits<float>::infinity());
    EXPECT_EQ(MapConverter::ChangeType<std::uint32_t>(json(2.5)), 2u);

    // Joins the exception's type and message, so one comparison covers both. If nothing is thrown,
    // the returned "no exception" makes that comparison fail.
    const auto messageOf = [](auto&& convert) {
        try {
            convert();
        } catch (const System::Exception& e) {
            return std::string(e.TypeName()) + ": " + e.Message();
        }
        return std::string("no exception");
    };
    EXPECT_EQ(messageOf([] { MapConverter::ChangeType<std::uint8_t>(json(256)); }),
              "System.OverflowException: Value was either too large or too small for an unsigned byte.");
    // The text is too large even for 32 bits, yet the message names the requested Int16.
    EXPECT_EQ(messageOf([] { MapConverter::ChangeType<std::int16_t>(json("99999999999")); }),
              "System.OverflowException: Value was either too large or too small for an Int16.");
    EXPECT_EQ(messageOf([] { MapConverter::ChangeType<std::uint64_t>(json(-1)); }),
              "System.OverflowException: Value was either too large or too small for a UInt64.");
    EXPECT_EQ(messageOf([] { MapConverter::ChangeType<char16_t>(json("xy")); }),
              "System.FormatException: String must be exactly one character long.");
    EXPECT_EQ(messageOf([] { MapConverter::ChangeType<char16_t>(json(1.0)); }),
              "System.InvalidCastException: Invalid cast from 'Double' to 'Char'.");
    EXPECT_EQ(messageOf([] { MapConverter::ChangeType<bool>(json("yes")); }),
              "System.FormatException: String was not recognized as a valid Boolean.");
    EXPECT_EQ(messageOf([] { MapConverter::ChangeType<System::DateTime>(json(5)); }),
              "System.InvalidCastException: Invalid cast from 'Int64' to 'DateTime'.");
    // Casts to a class report full type names, while the scalar casts above use short ones such as
    // 'Int64'.
    EXPECT_EQ(messageOf([] { MapConverter::ChangeType<Coupling>(json(5)); }),
              "System.InvalidCastException: Invalid cast from 'System.Int64' to 'Game.Trains.Coupling'.");
}

TEST_F(MapConverterTest, AMapForATypeWithoutAParameterlessConstructorFails) {
    // Text has a mapping, so a map is accepted as input, but no empty instance can be created to
    // fill. DateTime can be created empty and comes back as its default value.
    EXPECT_THROW(MapConverter::ConvertTo<std::string>(json::object()), Quarrowe::Common::Utils::MissingMethodException);
    EXPECT_FALSE(MapConverter::ConvertTo<std::optional<int>>(json::object()).has_value());
    EXPECT_EQ(MapConverter::ConvertTo<System::DateTime>(json::object()), System::DateTime());
}

TEST_F(MapConverterTest, AnInjectorRefusesAnInstanceOfAnotherClass) {
    const auto* mapping = MapConverter::GetOrCreateMapping<Coupling>();
    Wagon other;
    // Called directly, the injector checks the class of the target first. Without that check the
    // member would be written into an object with a different layout.
    EXPECT_THROW(mapping->Fields.at("Strength").Inject(other, json(1)), System::ArgumentException);
    Coupling own;
    mapping->Fields.at("Strength").Inject(own, json(4));
    EXPECT_EQ(own.Strength, 4);
}

} // namespace
