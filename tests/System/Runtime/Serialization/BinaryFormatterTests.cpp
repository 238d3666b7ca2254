/*
 * Checks that values survive a trip through the binary format and that damaged or foreign records
 * are refused. Two small types have surrogates, which move members between a value and a
 * SerializationInfo; a SurrogateSelector maps types, names and contexts to those surrogates, and
 * BinaryFormatter uses the selector in both directions. Helpers also build records byte by byte,
 * so the reader can be fed malformed input and the writer can be compared with a layout spelled
 * out independently. The last tests leave the formatter out and check the selector and
 * SerializationInfo directly.
 */
#include <gtest/gtest.h>

#include <any>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "System/Exception.h"
#include "System/Runtime/Serialization/BinaryFormatter.h"
#include "System/Runtime/Serialization/SerializableType.h"
#include "System/Runtime/Serialization/SerializationException.h"
#include "System/Runtime/Serialization/SerializationInfo.h"
#include "System/Runtime/Serialization/SurrogateSelector.h"

namespace {

using namespace System::Runtime::Serialization;

// One member of every kind.
struct Sample {
    bool flag = false;
    std::int32_t small = 0;
    std::int64_t big = 0;
    float single = 0.0F;
    double dbl = 0.0;
    std::string text;
};

// Fills the object it is handed, while TinySurrogate returns a new one; between them the formatter
// has to support both ways of giving back a result. Member names and kinds must agree between the
// two methods, since the getters throw on a missing name or another kind.
class SampleSurrogate final : public ISerializationSurrogate {
public:
    void GetObjectData(const std::any& obj, SerializationInfo& info, StreamingContext) override {
        // Casting to a reference avoids copying the Sample, whose text is 200000 characters long
        // in one test.
        const auto& s = std::any_cast<const Sample&>(obj);
        info.AddValue("flag", s.flag);
        info.AddValue("small", s.small);
        info.AddValue("big", s.big);
        info.AddValue("single", s.single);
        info.AddValue("dbl", s.dbl);
        info.AddValue("text", s.text);
    }
    std::any SetObjectData(std::any& obj, const SerializationInfo& info, StreamingContext,
                           ISurrogateSelector*) override {
        // Filled in place: an empty result stands for obj.
        auto& s = std::any_cast<Sample&>(obj);
        s.flag = info.GetBoolean("flag");
        s.small = info.GetInt32("small");
        s.big = info.GetInt64("big");
        s.single = info.GetSingle("single");
        s.dbl = info.GetDouble("dbl");
        s.text = info.GetString("text");
        return {};
    }
};

// A surrogate whose members a test chooses.
struct Tiny {
    float value = 0.0F;
};

class TinySurrogate final : public ISerializationSurrogate {
public:
    void GetObjectData(const std::any& obj, SerializationInfo& info, StreamingContext) override {
        info.AddValue("v", std::any_cast<const Tiny&>(obj).value);
    }
    // The object passed in is ignored; the returned any is not empty and so takes its place.
    std::any SetObjectData(std::any&, const SerializationInfo& info, StreamingContext, ISurrogateSelector*) override {
        return Tiny{info.GetSingle("v")};
    }
};

const StreamingContext kAll(StreamingContextStates::All);

// A test can pass a narrower context to make lookups for other states fail.
std::shared_ptr<SurrogateSelector> SelectorWithSamples(StreamingContext context = kAll) {
    auto selector = std::make_shared<SurrogateSelector>();
    selector->AddSurrogate(SerializableType::Of<Sample>("Tests.Sample"), context, std::make_shared<SampleSurrogate>());
    selector->AddSurrogate(SerializableType::Of<Tiny>("Tests.Tiny"), context, std::make_shared<TinySurrogate>());
    return selector;
}

// Builds a new selector and formatter on each call, so a test that writes with one and reads with
// another shows that the bytes alone carry what is needed.
BinaryFormatter Formatter() { return BinaryFormatter(SelectorWithSamples(), kAll); }

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes.push_back(static_cast<char>(v));
    return bytes;
}

// A record by hand: header, type name, members as already encoded bytes.
std::string Record(const std::string& typeName, std::uint32_t count, const std::string& members) {
    // Little-endian: 4097 is 0x1001 and becomes 01 10 00 00.
    auto u32 = [](std::uint32_t v) {
        return Bytes({static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF),
                      static_cast<int>(v >> 24)});
    };
    // The count is written as given and not compared with the members, which lets a test claim
    // 4097 members and supply one.
    return "SBF" + Bytes({1}) + u32(static_cast<std::uint32_t>(typeName.size())) + typeName + u32(count) + members;
}

// The name length goes into the lowest of four bytes, so names must stay under 256 bytes. For "v"
// and 1.0F, whose bits are 0x3F800000, the result is 01 00 00 00, the letter v, 04 for the Single
// kind, then 00 00 80 3F: ten bytes.
std::string TinyMember(const std::string& name, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return Bytes({static_cast<int>(name.size()), 0, 0, 0}) + name + Bytes({4}) +
           Bytes({static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF), static_cast<int>(bits >> 24)});
}

std::any Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return Formatter().Deserialize(in);
}

TEST(BinaryFormatterTests, EveryKindRoundTripsExactly) {
    // Picked for the edges: defaults, the lowest Int64 and highest Int32, negative zero, a
    // denormal, infinity, NaN, text with a multi-byte letter and a newline, and one very long
    // text.
    const Sample samples[] = {
        {},
        {true, -1, std::numeric_limits<std::int64_t>::min(), -0.0F, std::numeric_limits<double>::denorm_min(),
         "caf\xC3\xA9 \"quoted\"\n"},
        {false, std::numeric_limits<std::int32_t>::max(), 1LL << 40, std::numeric_limits<float>::infinity(),
         std::numeric_limits<double>::quiet_NaN(), std::string(200000, 'x')},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.small);
        std::stringstream stream;
        Formatter().Serialize(stream, sample);
        const auto back = Formatter().Deserialize<Sample>(stream);
        EXPECT_EQ(back.flag, sample.flag);
        EXPECT_EQ(back.small, sample.small);
        EXPECT_EQ(back.big, sample.big);
        // Bits are compared because == would accept 0.0 for -0.0 and would reject a NaN that came
        // back unchanged.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.single), std::bit_cast<std::uint32_t>(sample.single));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back.dbl), std::bit_cast<std::uint64_t>(sample.dbl));
        EXPECT_EQ(back.text, sample.text);
    }
}

TEST(BinaryFormatterTests, WritesTheDocumentedLayout) {
    std::ostringstream out;
    Formatter().Serialize(out, Tiny{1.0F});
    EXPECT_EQ(out.str(), Record("Tests.Tiny", 1, TinyMember("v", 1.0F)));
    // The expected value above comes from a helper, so the first four bytes are also checked
    // against plain literals.
    EXPECT_EQ(out.str().substr(0, 4), Bytes({'S', 'B', 'F', 1}));
}

TEST(BinaryFormatterTests, RecordsFollowOneAnotherInAStream) {
    std::stringstream stream;
    const BinaryFormatter formatter = Formatter();
    formatter.Serialize(stream, Tiny{1.5F});
    formatter.Serialize(stream, Tiny{-2.0F});
    // The read has to stop exactly at the end of the first record; taking more would lose the
    // start of the second. The third read finds no record and throws.
    EXPECT_EQ(formatter.Deserialize<Tiny>(stream).value, 1.5F);
    EXPECT_EQ(formatter.Deserialize<Tiny>(stream).value, -2.0F);
    EXPECT_THROW(formatter.Deserialize(stream), SerializationException);
}

TEST(BinaryFormatterTests, ATypeNameTheSelectorDoesNotKnowIsRefused) {
    EXPECT_THROW(Read(Record("Tests.Unknown", 1, TinyMember("v", 1.0F))), SerializationException);
    // Close to a known name is not the name.
    EXPECT_THROW(Read(Record("tests.tiny", 1, TinyMember("v", 1.0F))), SerializationException);

    std::ostringstream out;
    Formatter().Serialize(out, Tiny{1.0F});
    // A correct record is still refused by a formatter without a selector, because nothing can
    // resolve the type name.
    std::istringstream in(out.str());
    EXPECT_THROW(BinaryFormatter().Deserialize(in), SerializationException);
}

TEST(BinaryFormatterTests, EveryTruncationOfARecordIsRefused) {
    std::ostringstream out;
    Formatter().Serialize(out, Sample{true, 7, 8, 9.0F, 10.0, "eleven"});
    const std::string whole = out.str();
    // Stops one short of the whole record, so every cut is tried, whether it falls in the header,
    // in a length or in the last value. Length 0 is the empty stream.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(Read(whole.substr(0, length)), SerializationException);
    }
}

TEST(BinaryFormatterTests, MalformedRecordsAreRefused) {
    const std::string member = TinyMember("v", 1.0F);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Kinds in these bytes are 1 for Boolean, 2 for Int32, 4 for Single and 6 for String. The long
    // member name has length 0x0401, or 1025. The two string cases differ by one: 0x01000001 is
    // over the limit, while 0x01000000 promises 16777216 bytes and has only five behind it. The
    // missing member and the wrong kind are well-formed records; they are refused because
    // TinySurrogate asks for a Single named v.
    const Case cases[] = {
        {"another magic", "XBF" + Record("Tests.Tiny", 1, member).substr(3)},
        {"another version", "SBF" + Bytes({2}) + Record("Tests.Tiny", 1, member).substr(4)},
        {"an unknown kind", Record("Tests.Tiny", 1, Bytes({1, 0, 0, 0, 'v', 9, 0, 0, 0, 0}))},
        {"a Boolean byte of 2", Record("Tests.Sample", 1, Bytes({4, 0, 0, 0, 'f', 'l', 'a', 'g', 1, 2}))},
        {"a member name past the limit", Record("Tests.Tiny", 1, Bytes({0x01, 0x04, 0, 0}) + std::string(1025, 'a'))},
        {"a string length past the limit", Record("Tests.Sample", 1, Bytes({1, 0, 0, 0, 't', 6, 1, 0, 0, 1}))},
        {"a lying string length", Record("Tests.Sample", 1, Bytes({1, 0, 0, 0, 't', 6, 0, 0, 0, 1}) + "short")},
        {"a member count past the limit", Record("Tests.Tiny", 4097, member)},
        {"a member named twice", Record("Tests.Tiny", 2, member + member)},
        {"a missing member", Record("Tests.Tiny", 1, TinyMember("w", 1.0F))},
        // "v" written as an Int32 where the surrogate reads a Single.
        {"a member of another kind", Record("Tests.Tiny", 1, Bytes({1, 0, 0, 0, 'v', 2, 1, 0, 0, 0}))},
        {"an empty stream", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One exception type is expected throughout; a std::bad_alloc or std::bad_any_cast
        // escaping from a case would fail the test.
        EXPECT_THROW(Read(c.bytes), SerializationException);
    }
}

TEST(BinaryFormatterTests, AValueWithoutSurrogateIsRefusedBeforeAnythingIsWritten) {
    // One stream serves the three attempts, so the last check covers them together: no header may
    // be written before the surrogate is found.
    std::ostringstream out;
    EXPECT_THROW(Formatter().Serialize(out, 42), SerializationException);
    EXPECT_THROW(BinaryFormatter().Serialize(out, Tiny{}), SerializationException);
    EXPECT_THROW(Formatter().Serialize(out, std::any()), System::ArgumentNullException);
    EXPECT_TRUE(out.str().empty());
}

TEST(BinaryFormatterTests, AFailingStreamIsAnIOError) {
    std::ostringstream out;
    // Setting the bit does not throw by itself, as a stream's exception mask is empty by default;
    // the error has to be noticed from the stream state.
    out.setstate(std::ios::badbit);
    EXPECT_THROW(Formatter().Serialize(out, Tiny{}), System::IOException);
}

TEST(BinaryFormatterTests, ReadingAsAnotherTypeIsAnInvalidCast) {
    std::stringstream stream;
    Formatter().Serialize(stream, Tiny{1.0F});
    // The record is valid and holds a Tiny; the refusal comes from asking for a Sample.
    EXPECT_THROW(Formatter().Deserialize<Sample>(stream), System::InvalidCastException);
}

TEST(BinaryFormatterTests, SurrogatesAnswerOnlyContextsTheirStatesCover) {
    const StreamingContext file(StreamingContextStates::File);
    const StreamingContext persistence(StreamingContextStates::Persistence);
    const BinaryFormatter fileOnly(SelectorWithSamples(file), file);
    std::stringstream stream;
    fileOnly.Serialize(stream, Tiny{3.0F});

    // File alone does not cover the All context, so the lookup fails although the type is
    // registered.
    EXPECT_THROW(BinaryFormatter(SelectorWithSamples(file), kAll).Serialize(stream, Tiny{}), SerializationException);
    EXPECT_THROW(BinaryFormatter(SelectorWithSamples(file), persistence).Deserialize(stream), SerializationException);
    // The refused read may have consumed part of the record, so go back to its start.
    stream.seekg(0);
    // Coverage works in this direction: a registration for All answers for File.
    EXPECT_EQ(BinaryFormatter(SelectorWithSamples(kAll), file).Deserialize<Tiny>(stream).value, 3.0F);
}

TEST(SurrogateSelectorTests, FindsBySurrogateTypeAndName) {
    auto selector = SelectorWithSamples();
    ISurrogateSelector* holder = nullptr;
    EXPECT_NE(selector->GetSurrogate(typeid(Tiny), kAll, holder), nullptr);
    EXPECT_EQ(holder, selector.get());
    // holder still points at the selector from the first lookup, so the null check below proves
    // that a miss resets it.
    EXPECT_EQ(selector->GetSurrogate(typeid(int), kAll, holder), nullptr);
    EXPECT_EQ(holder, nullptr);
    ASSERT_NE(selector->FindType(std::string_view("Tests.Tiny")), nullptr);
    EXPECT_EQ(selector->FindType(std::string_view("Tests.Tiny"))->Type(), std::type_index(typeid(Tiny)));
    EXPECT_EQ(selector->FindType(typeid(Sample))->Name(), "Tests.Sample");
}

TEST(SurrogateSelectorTests, RefusesRegistrationsThatWouldBeAmbiguous) {
    auto surrogate = std::make_shared<TinySurrogate>();
    SurrogateSelector selector;
    // The order matters: All asks for states that File lacks, so it is accepted second, and Clone
    // is then already covered by All. Registering All first would make File the refused one.
    selector.AddSurrogate(SerializableType::Of<Tiny>("Tests.Tiny"), StreamingContext(StreamingContextStates::File),
                          surrogate);
    // The same type and name for states not yet covered is a second registration.
    EXPECT_NO_THROW(selector.AddSurrogate(SerializableType::Of<Tiny>("Tests.Tiny"), kAll, surrogate));
    // ...but not once covered.
    EXPECT_THROW(selector.AddSurrogate(SerializableType::Of<Tiny>("Tests.Tiny"),
                                       StreamingContext(StreamingContextStates::Clone), surrogate),
                 System::ArgumentException);
    // A type keeps one name and a name keeps one type; otherwise a lookup could not tell which was
    // meant.
    EXPECT_THROW(selector.AddSurrogate(SerializableType::Of<Tiny>("Tests.Other"), kAll, surrogate),
                 System::ArgumentException);
    EXPECT_THROW(selector.AddSurrogate(SerializableType::Of<Sample>("Tests.Tiny"), kAll, surrogate),
                 System::ArgumentException);
    EXPECT_THROW(selector.AddSurrogate(SerializableType::Of<Sample>("Tests.Sample"), kAll, nullptr),
                 System::ArgumentNullException);
    // Names are checked when the SerializableType is made, before a selector is involved.
    EXPECT_THROW(SerializableType::Of<Tiny>(""), System::ArgumentException);
    EXPECT_THROW(SerializableType::Of<Tiny>(std::string(1025, 'n')), System::ArgumentException);
}

TEST(SerializationInfoTests, MembersAreUniqueFoundByNameAndReadAsTheirKind) {
    SerializationInfo info("Tests.Sample");
    info.AddValue("text", "literal");
    info.AddValue("n", 5);
    // A second n is refused even with another kind, and the count and value below show that the
    // first one stays.
    EXPECT_THROW(info.AddValue("n", 6.0F), SerializationException);
    EXPECT_EQ(info.MemberCount(), 2);
    EXPECT_EQ(info.GetString("text"), "literal");
    EXPECT_EQ(info.GetInt32("n"), 5);
    EXPECT_THROW(info.GetSingle("n"), SerializationException);
    // Written out instead of using EXPECT_THROW because the message is checked as well.
    try {
        (void)info.GetSingle("absent");
        FAIL() << "no exception";
    } catch (const SerializationException& e) {
        EXPECT_STREQ(e.what(), "Member 'absent' was not found.");
    }
}

} // namespace
