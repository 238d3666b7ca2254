/*
 * Checks that engine vectors, bounds and matrices survive binary serialization unchanged, and
 * under which member names their floats are stored. The round-trip tests equip a formatter through
 * AddEngineSurrogates, then write a value to a memory stream and read it back. Other tests call a
 * surrogate directly with a SerializationInfo, which exposes the names, order and kinds of the
 * stored members. The typed suite at the end repeats the direct checks for the four engine types,
 * taking the expected names from Members.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Quarrowe.Common.Utils/BinaryFormatterExtension.h"
#include "System/Exception.h"
#include "System/Runtime/Serialization/SerializationException.h"
#include "System/Runtime/Serialization/SurrogateSelector.h"

namespace UtilsTests {
namespace {

namespace Serialization = System::Runtime::Serialization;
using Quarrowe::Common::Utils::BinaryFormatterExtension;
using Quarrowe::Common::Utils::Matrix4x4SerializationSurrogate;
using Quarrowe::Common::Utils::Vector3SerializationSurrogate;

// Builds a new formatter on each call, so no test sees another's selector or context.
Serialization::BinaryFormatter EngineFormatter() {
    Serialization::BinaryFormatter formatter;
    BinaryFormatterExtension::AddEngineSurrogates(formatter);
    return formatter;
}

// Writes and reads through one stringstream, whose read position is still at the start after the
// write. The default argument is evaluated on each call; pass a formatter to test one that was
// configured differently.
template <class T>
T RoundTrip(const T& value, const Serialization::BinaryFormatter& formatter = EngineFormatter()) {
    std::stringstream stream;
    formatter.Serialize(stream, value);
    return formatter.Deserialize<T>(stream);
}

// Comparing bit patterns is stricter than comparing floats: -0.0F equals 0.0F as a float, and a
// NaN does not even equal itself, so float equality would miss the one and reject the other.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

void ExpectSame(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    EXPECT_EQ(Bits(actual.x), Bits(expected.x));
    EXPECT_EQ(Bits(actual.y), Bits(expected.y));
    EXPECT_EQ(Bits(actual.z), Bits(expected.z));
}

// Each entry distinct, so a transposed or shifted read shows.
Engine::Matrix4x4 Numbered() {
    Engine::Matrix4x4 m;
    for (int row = 0; row < 4; ++row) {
        // Row 2, column 3 gives 23.5, for example. These halves are exact in a float, so tests can
        // compare them with plain equality.
        for (int column = 0; column < 4; ++column) m(row, column) = static_cast<float>(row * 10 + column) + 0.5F;
    }
    return m;
}

TEST(BinaryFormatterExtensionTests, VectorsRoundTripBitForBit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Negative zero would lose its sign in a careless conversion, and 3.25e-39F is subnormal, so
    // flushing small values to zero would show as well.
    const Engine::Vector2 v2 = RoundTrip(Engine::Vector2(-0.0F, 3.25e-39F));
    EXPECT_EQ(Bits(v2.x), Bits(-0.0F));
    EXPECT_EQ(Bits(v2.y), Bits(3.25e-39F));
    ExpectSame(RoundTrip(Engine::Vector3(1.1F, -2.2F, nan)), Engine::Vector3(1.1F, -2.2F, nan));
}

TEST(BinaryFormatterExtensionTests, BoundsRoundTripsCentreAndExtents) {
    // Extents whose double would overflow a float: stored as they are, not as a size.
    Engine::Bounds bounds;
    bounds.SetCenter(Engine::Vector3(1.0F, 2.0F, 3.0F));
    // The 1e-45F literal rounds to the smallest positive float, so the extents span the range from
    // the smallest to the largest finite magnitude.
    bounds.SetExtents(Engine::Vector3(std::numeric_limits<float>::max(), 1e-45F, 0.5F));
    const Engine::Bounds back = RoundTrip(bounds);
    ExpectSame(back.Center(), bounds.Center());
    ExpectSame(back.Extents(), bounds.Extents());
}

TEST(BinaryFormatterExtensionTests, MatrixRoundTripsEveryEntry) {
    const Engine::Matrix4x4 back = RoundTrip(Numbered());
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Both sides use the same flat index, so the check holds whether that index runs along
        // rows or columns.
        EXPECT_EQ(back[i], Numbered()[i]);
    }
}

TEST(BinaryFormatterExtensionTests, MatrixSurrogateWritesSixteenNamedSinglesByRowThenColumn) {
    Matrix4x4SerializationSurrogate surrogate;
    Serialization::SerializationInfo info("Engine.Matrix4x4");
    surrogate.GetObjectData(Numbered(), info,
                            Serialization::StreamingContext(Serialization::StreamingContextStates::All));
    // An assertion that stops the test, because the loop below indexes Members() up to position
    // 15.
    ASSERT_EQ(info.MemberCount(), 16);
    int index = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column, ++index) {
            // The position is row * 4 + column, so m23 must be member 11 and hold 23.5. Checking
            // position and name together fixes the order in which members are written as well as
            // their labels.
            const auto& member = info.Members()[static_cast<std::size_t>(index)];
            const std::string name = "m" + std::to_string(row) + std::to_string(column);
            SCOPED_TRACE(name);
            EXPECT_EQ(member.Name, name);
            EXPECT_EQ(member.Kind(), Serialization::SerializationValueKind::Single);
            EXPECT_EQ(info.GetSingle(name), static_cast<float>(row * 10 + column) + 0.5F);
        }
    }
}

TEST(BinaryFormatterExtensionTests, MatrixSurrogateFillsTheBlankMatrixFromTheNamedValues) {
    Serialization::SerializationInfo info("Engine.Matrix4x4");
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The difference changes sign when row and column are exchanged: m30 holds 3 and m03
            // holds -3. Swapped indices on reading would therefore show in the checks below.
            info.AddValue("m" + std::to_string(row) + std::to_string(column), static_cast<float>(row - column));
        }
    }
    Matrix4x4SerializationSurrogate surrogate;
    std::any blank = Engine::Matrix4x4();
    // The filled matrix is taken from the returned value, not from blank. The cast throws
    // std::bad_any_cast if the surrogate returns another type.
    const auto m = std::any_cast<Engine::Matrix4x4>(surrogate.SetObjectData(
        blank, info, Serialization::StreamingContext(Serialization::StreamingContextStates::File), nullptr));
    EXPECT_EQ(m(3, 0), 3.0F);
    EXPECT_EQ(m(0, 3), -3.0F);
    EXPECT_EQ(m(2, 2), 0.0F);
}

TEST(BinaryFormatterExtensionTests, StreamsNameTheEngineTypes) {
    std::ostringstream out;
    EngineFormatter().Serialize(out, Engine::Vector3(1.0F, 2.0F, 3.0F));
    const std::string text = out.str();
    const std::size_t at = text.find("Engine.Vector3");
    // Must stop the test on failure, since the next check uses the position to look at the
    // character before the name.
    ASSERT_NE(at, std::string::npos);
    // The name stands alone, with no other namespace in front of it.
    EXPECT_FALSE(at > 0 && std::isalnum(static_cast<unsigned char>(text[at - 1])));
}

TEST(BinaryFormatterExtensionTests, ReplacesTheSelectorAndAnswersEveryContext) {
    // The formatter starts with a selector of its own and the Clone context. Keeping this pointer
    // lets the test show that the selector was replaced, not extended, and the later round trip
    // shows that the surrogates also answer under Clone.
    auto previous = std::make_shared<Serialization::SurrogateSelector>();
    Serialization::BinaryFormatter formatter(
        previous, Serialization::StreamingContext(Serialization::StreamingContextStates::Clone));
    BinaryFormatterExtension::AddEngineSurrogates(formatter);
    EXPECT_NE(formatter.SurrogateSelector(), previous);
    ExpectSame(RoundTrip(Engine::Vector3(4.0F, 5.0F, 6.0F), formatter), Engine::Vector3(4.0F, 5.0F, 6.0F));
    const auto selector = formatter.SurrogateSelector();
    for (const char* name : {"Engine.Vector2", "Engine.Vector3", "Engine.Bounds", "Engine.Matrix4x4"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(selector->FindType(std::string_view(name)), nullptr);
    }
}

TEST(BinaryFormatterExtensionTests, SurrogatesRefuseOtherObjectsAndMissingMembers) {
    Vector3SerializationSurrogate surrogate;
    const Serialization::StreamingContext context(Serialization::StreamingContextStates::All);
    Serialization::SerializationInfo info("Engine.Vector3");
    // A Vector2 is refused by type, although it has x and y members as well; an empty std::any
    // counts as a null object and gets a different exception.
    EXPECT_THROW(surrogate.GetObjectData(Engine::Vector2(1.0F, 2.0F), info, context), System::InvalidCastException);
    EXPECT_THROW(surrogate.GetObjectData(std::any(), info, context), System::ArgumentNullException);
    info.AddValue("x", 1.0F);
    info.AddValue("y", 2.0F);
    std::any blank = Engine::Vector3();
    // The info holds x and y but no z, so reading must fail instead of leaving z at a default.
    EXPECT_THROW(surrogate.SetObjectData(blank, info, context, nullptr), Serialization::SerializationException);
}


// The four surrogates are one over the value type: each writes its type's named singles in order,
// refuses another object and an empty one, and throws on reading without its last member.
template <class T>
struct Members;
// The primary template has no definition, so adding a type to EngineValues without a
// specialization here fails to compile. The names must be listed in the order in which the
// surrogate writes them, because the typed test compares by position.
template <>
struct Members<Engine::Vector2> {
    static std::vector<std::string> Names() { return {"x", "y"}; }
};
template <>
struct Members<Engine::Vector3> {
    static std::vector<std::string> Names() { return {"x", "y", "z"}; }
};
template <>
struct Members<Engine::Bounds> {
    static std::vector<std::string> Names() {
        // Bounds are flattened into six floats with dotted names, centre before extents, rather
        // than stored as two nested vectors.
        return {"center.x", "center.y", "center.z", "extents.x", "extents.y", "extents.z"};
    }
};
template <>
struct Members<Engine::Matrix4x4> {
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int row = 0; row < 4; ++row) {
            // Columns vary fastest: m00, m01, m02, m03, then m10, up to m33.
            for (int column = 0; column < 4; ++column) names.push_back("m" + std::to_string(row) + std::to_string(column));
        }
        return names;
    }
};

// Holds no state; the typed suite needs a class template to instantiate with each listed type.
template <class T>
class EngineValueSurrogateTest : public ::testing::Test {};

using EngineValues = ::testing::Types<Engine::Vector2, Engine::Vector3, Engine::Bounds, Engine::Matrix4x4>;
TYPED_TEST_SUITE(EngineValueSurrogateTest, EngineValues);

TYPED_TEST(EngineValueSurrogateTest, WritesItsNamedSinglesAndRefusesOtherObjectsAndMissingMembers) {
    // Uses the surrogate template directly, so no formatter or selector takes part in this test.
    Quarrowe::Common::Utils::EngineValueSerializationSurrogate<TypeParam> surrogate;
    const Serialization::StreamingContext context(Serialization::StreamingContextStates::All);
    const std::vector<std::string> names = Members<TypeParam>::Names();
    // The same type name serves for the four value types, so the checks below do not depend on it
    // matching the value.
    Serialization::SerializationInfo info("Engine.Value");
    surrogate.GetObjectData(TypeParam(), info, context);
    // Stops the test on a wrong count, which keeps the indexing in the loop within range.
    ASSERT_EQ(info.MemberCount(), static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(info.Members()[i].Name, names[i]);
        EXPECT_EQ(info.Members()[i].Kind(), Serialization::SerializationValueKind::Single);
    }

    Serialization::SerializationInfo other("Engine.Value");
    // A std::string is none of the engine types, so the one value serves as the wrong object for
    // each instantiation.
    EXPECT_THROW(surrogate.GetObjectData(std::string("text"), other, context), System::InvalidCastException);
    EXPECT_THROW(surrogate.GetObjectData(std::any(), other, context), System::ArgumentNullException);

    Serialization::SerializationInfo partial("Engine.Value");
    // Leaves out just the last member: a Vector2 gets x without y, and a matrix gets m00 to m32
    // without m33. A surrogate that stopped reading early would not throw here.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) partial.AddValue(names[i], 1.0F);
    std::any blank = TypeParam();
    EXPECT_THROW(surrogate.SetObjectData(blank, partial, context, nullptr), Serialization::SerializationException);
}

} // namespace
} // namespace UtilsTests
