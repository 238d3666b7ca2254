#include "Quarrowe.Common.Backend/Json/OnDemandJson.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include <simdjson.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Engine/JsonReader.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace {

namespace OnDemand = simdjson::ondemand;

static_assert(std::is_trivially_copyable_v<OnDemand::value> && std::is_trivially_destructible_v<OnDemand::value>);
static_assert(std::is_trivially_copyable_v<OnDemand::object> && std::is_trivially_destructible_v<OnDemand::object>);
static_assert(std::is_trivially_copyable_v<OnDemand::array> && std::is_trivially_destructible_v<OnDemand::array>);

struct Reader {
    OnDemand::parser Parser;
    std::vector<char> Buffer;
    bool Busy = false;
};

// One parser per worker thread: its buffers grow to the largest answer read there and are reused.
Reader& ThreadReader() {
    thread_local Reader reader;
    return reader;
}

struct BusyScope {
    explicit BusyScope(Reader& reader) : _reader(reader) { _reader.Busy = true; }
    ~BusyScope() { _reader.Busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Reader& _reader;
};

// The exception that ends a read that gave up; TryRead alone catches it.
struct GaveUp {};

// a[0, n) == b[0, n), inline: names are short, and the library call costs more than the compare.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, std::size_t n) noexcept {
    const auto load8 = [](const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    const auto load4 = [](const char* p) {
        std::uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    if (n >= 8) {
        // Whole words, the last one overlapping the one before.
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            if (load8(a + i) != load8(b + i)) return false;
        }
        return load8(a + n - 8) == load8(b + n - 8);
    }
    if (n >= 4) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// The first quote or backslash at or after p, for a p inside a string: the first stage of the
// parse found the closing quote of every string, so the scan stops there at the latest, and the
// read buffer's padding covers the 16 bytes its last load may read past it.
const char* QuoteOrBackslash(const char* p) noexcept {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (;; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int mask =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)));
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#else
    while (*p != '"' && *p != '\\') ++p;
    return p;
#endif
}

// A key as written when it holds no escape (the common case: no copy). A key with one is
// unescaped when allowed (a key is unescaped at most once per read: the parser's text buffer has
// room for one copy of the text), or the read gives up.
std::string_view KeyOf(OnDemand::field& field, bool unescape) {
    const char* begin = reinterpret_cast<const char*>(field.key().raw());
    const char* end = QuoteOrBackslash(begin);
    if (*end == '"') return std::string_view(begin, static_cast<std::size_t>(end - begin));
    if (!unescape) OnDemandJson::Abandon();
    std::string_view key;
    if (field.unescaped_key().get(key) != simdjson::SUCCESS) OnDemandJson::Abandon();
    return key;
}

// The content of a text token when it holds no escape; gives up otherwise.
std::string_view PlainTextOf(std::string_view token) {
    if (token.empty() || token.front() != '"') OnDemandJson::Abandon();
    for (std::size_t i = 1; i < token.size(); ++i) {
        if (token[i] == '\\') OnDemandJson::Abandon();
        if (token[i] == '"') return token.substr(1, i - 1);
    }
    OnDemandJson::Abandon();
}

constexpr std::uint8_t SeenExact = 1;
constexpr std::uint8_t SeenIgnoringCase = 2;

// Records an exact match of names[i].
std::ptrdiff_t TakeExact(std::span<std::uint8_t> seen, std::size_t& hint, std::size_t i) {
    // Given twice, or after a key equal ignoring case that was already read in its place.
    if (seen[i] != 0) OnDemandJson::Abandon();
    seen[i] = SeenExact;
    hint = i + 1;
    return static_cast<std::ptrdiff_t>(i);
}

// The index of the name the key reads, or -1 when it reads none.
std::ptrdiff_t Match(std::span<const std::string_view> names, std::span<std::uint8_t> seen, std::size_t& hint,
                     std::string_view key) {
    const std::size_t count = names.size();
    // Keys mostly come in the order of the names: the one after the last match is tried first.
    for (std::size_t n = 0; n < count; ++n) {
        std::size_t i = hint + n;
        if (i >= count) i -= count;
        if (names[i].size() == key.size() && SameBytes(names[i].data(), key.data(), key.size()))
            return TakeExact(seen, hint, i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!System::String::EqualsIgnoreCase(names[i], key)) continue;
        if (seen[i] == SeenExact) return -1;
        if (seen[i] == SeenIgnoringCase) OnDemandJson::Abandon();
        seen[i] = SeenIgnoringCase;
        return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// A whole number of at most 18 digits written plainly (no leading zero, not minus zero), as the
// token gives it (up to the next structural character, white space after it included): its
// value, read in place; false for any other token, which the parser then reads.
bool PlainInteger(std::string_view token, std::int64_t& value) noexcept {
    const char* p = token.data();
    const char* const end = p + token.size();
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    const char* const digits = p;
    std::uint64_t magnitude = 0;
    while (p != end && static_cast<unsigned char>(*p - '0') < 10) {
        magnitude = magnitude * 10 + static_cast<unsigned char>(*p - '0');
        ++p;
    }
    const std::size_t count = static_cast<std::size_t>(p - digits);
    if (count == 0 || count > 18 || (count > 1 && *digits == '0') || (negative && magnitude == 0)) return false;
    for (; p != end; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') return false;
    }
    value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

} // namespace

struct OnDemandJson::Access {
    static OnDemand::value& Value(OnDemandJson& j) { return *static_cast<OnDemand::value*>(j._value); }
    static OnDemand::object& Object(OnDemandJson& j) {
        return *std::launder(reinterpret_cast<OnDemand::object*>(j._storage + ObjectOffset));
    }
    static OnDemand::array& Array(OnDemandJson& j) {
        return *std::launder(reinterpret_cast<OnDemand::array*>(j._storage + ObjectOffset));
    }
    static void Set(OnDemandJson& j, const OnDemand::value& value) {
        j._value = new (j._storage) OnDemand::value(value);
    }
    // value outlives j's read.
    static void Use(OnDemandJson& j, OnDemand::value& value) { j._value = &value; }

    // A container opened here is the (depth + 1)th open one; the JSON library refuses more.
    static void CheckDepth(const OnDemandJson& j) {
        if (j._depth >= Engine::JsonReader::MaxDepth) Abandon();
    }

    static OnDemand::value& Readable(OnDemandJson& j) {
        if (j._state != State::Value) Abandon();
        return Value(j);
    }

    // The object this value is, entered once; PeekText may have entered it already.
    static OnDemand::object& EnterObject(OnDemandJson& j) {
        if (j._state == State::Object) return Object(j);
        OnDemand::value& value = Readable(j);
        CheckDepth(j);
        OnDemand::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS) Abandon();
        new (j._storage + ObjectOffset) OnDemand::object(object);
        j._state = State::Object;
        return Object(j);
    }

    // The array this value is, entered once; CountElementsUpTo may have entered it already.
    static OnDemand::array& EnterArray(OnDemandJson& j) {
        if (j._state == State::Array) return Array(j);
        OnDemand::value& value = Readable(j);
        CheckDepth(j);
        OnDemand::array array;
        if (value.get_array().get(array) != simdjson::SUCCESS) Abandon();
        new (j._storage + ObjectOffset) OnDemand::array(array);
        j._state = State::Array;
        return Array(j);
    }

    static std::string_view ReadString(OnDemandJson& j, OnDemand::value& readable);
    static Number ReadNumber(OnDemandJson& j, OnDemand::value& readable);

    static constexpr std::size_t ObjectOffset = 24;
};

static_assert(sizeof(OnDemand::value) <= 24 && sizeof(OnDemand::object) <= 24 && sizeof(OnDemand::array) <= 24);

static_assert(OnDemandJson::Padding >= simdjson::SIMDJSON_PADDING);

bool OnDemandJson::TryRead(std::string_view text, std::size_t capacity, void* target,
                           void (*read)(void*, OnDemandJson&)) {
    Reader& reader = ThreadReader();
    if (reader.Busy) return false;
    BusyScope busy(reader);
    try {
        // The parser reads (never writes) up to its padding past the end, and the reads in place
        // of texts and keys up to 16 bytes past a closing quote: a text without that room is copied.
        const char* source = text.data();
        if (capacity < text.size() + Padding) {
            reader.Buffer.resize(text.size() + Padding);
            std::memcpy(reader.Buffer.data(), text.data(), text.size());
            std::memset(reader.Buffer.data() + text.size(), 0, Padding);
            source = reader.Buffer.data();
            capacity = reader.Buffer.size();
        }
        OnDemand::document document;
        if (reader.Parser.iterate(source, text.size(), capacity).get(document) != simdjson::SUCCESS) return false;
        OnDemand::value rootValue;
        if (document.get_value().get(rootValue) != simdjson::SUCCESS) return false;
        OnDemandJson root(0);
        Access::Set(root, rootValue);
        read(target, root);
        if (root._state != State::Done) root.Skip();
        // Nothing but white space may follow the root value.
        const auto location = document.current_location();
        return location.error() == simdjson::OUT_OF_BOUNDS;
    } catch (...) {
        // A reader's own exception too: the usual read raises it again, with its own text.
        return false;
    }
}

void OnDemandJson::Abandon() { throw GaveUp{}; }

OnDemandJson::Kind OnDemandJson::Type() {
    if (_state == State::Object) return Kind::Object;
    if (_state == State::Array) return Kind::Array;
    OnDemand::json_type type;
    if (Access::Readable(*this).type().get(type) != simdjson::SUCCESS) Abandon();
    switch (type) {
    case OnDemand::json_type::object: return Kind::Object;
    case OnDemand::json_type::array: return Kind::Array;
    case OnDemand::json_type::string: return Kind::String;
    case OnDemand::json_type::number: return Kind::Number;
    case OnDemand::json_type::boolean: return Kind::Boolean;
    case OnDemand::json_type::null: return Kind::Null;
    }
    Abandon();
}

bool OnDemandJson::IsNull() {
    if (_state == State::Object || _state == State::Array) return false;
    bool null = false;
    if (Access::Readable(*this).is_null().get(null) != simdjson::SUCCESS) Abandon();
    if (null) _state = State::Done;
    return null;
}

bool OnDemandJson::GetBool() {
    bool value = false;
    if (Access::Readable(*this).get_bool().get(value) != simdjson::SUCCESS) Abandon();
    _state = State::Done;
    return value;
}

std::string_view OnDemandJson::GetString() { return Access::ReadString(*this, Access::Readable(*this)); }

bool OnDemandJson::GetStringOrNull(std::string_view& text) {
    OnDemand::value& readable = Access::Readable(*this);
    if (*readable.raw_json_token().data() == 'n') {
        bool null = false;
        if (readable.is_null().get(null) != simdjson::SUCCESS || !null) Abandon();
        _state = State::Done;
        return false;
    }
    text = Access::ReadString(*this, readable);
    return true;
}

std::string_view OnDemandJson::Access::ReadString(OnDemandJson& j, OnDemand::value& readable) {
    // A text without an escape is its own content, read in place instead of copied through the
    // parser's text buffer; the parser steps over it next. The token runs from the opening quote
    // to the next structural character, so it holds the closing quote.
    const std::string_view token = readable.raw_json_token();
    if (token.size() >= 2 && token.front() == '"') {
        const char* const begin = token.data() + 1;
        const char* const end = QuoteOrBackslash(begin);
        if (end < token.data() + token.size() && *end == '"') {
            j._state = State::Done;
            return std::string_view(begin, static_cast<std::size_t>(end - begin));
        }
    }
    std::string_view value;
    if (readable.get_string().get(value) != simdjson::SUCCESS) Abandon();
    j._state = State::Done;
    return value;
}

OnDemandJson::Number OnDemandJson::GetNumberOrBool() {
    OnDemand::value& readable = Access::Readable(*this);
    const char first = *readable.raw_json_token().data();
    if (first != 't' && first != 'f') return Access::ReadNumber(*this, readable);
    Number result;
    result.NumberType = Number::Type::Boolean;
    result.Signed = GetBool() ? 1 : 0;
    return result;
}

OnDemandJson::Number OnDemandJson::GetNumber() { return Access::ReadNumber(*this, Access::Readable(*this)); }

OnDemandJson::Number OnDemandJson::Access::ReadNumber(OnDemandJson& j, OnDemand::value& readable) {
    // The parser steps over a number read in place next.
    if (std::int64_t plain = 0; PlainInteger(readable.raw_json_token(), plain)) {
        j._state = State::Done;
        Number result;
        result.NumberType = Number::Type::Signed;
        result.Signed = plain;
        return result;
    }
    OnDemand::number number;
    if (readable.get_number().get(number) != simdjson::SUCCESS) Abandon();
    j._state = State::Done;
    Number result;
    switch (number.get_number_type()) {
    case OnDemand::number_type::signed_integer:
        result.NumberType = Number::Type::Signed;
        result.Signed = number.get_int64();
        break;
    case OnDemand::number_type::unsigned_integer:
        result.NumberType = Number::Type::Unsigned;
        result.Unsigned = number.get_uint64();
        break;
    case OnDemand::number_type::floating_point_number:
        result.NumberType = Number::Type::Floating;
        result.Floating = number.get_double();
        break;
    default: Abandon();
    }
    return result;
}

Json OnDemandJson::ReadFragment() {
    std::string_view text;
    if (_state == State::Object) {
        if (Access::Object(*this).raw_json().get(text) != simdjson::SUCCESS) Abandon();
    } else {
        OnDemand::value& value = Access::Readable(*this);
        switch (Type()) {
        case Kind::Object: {
            OnDemand::object object;
            if (value.get_object().get(object) != simdjson::SUCCESS || object.raw_json().get(text) != simdjson::SUCCESS)
                Abandon();
            break;
        }
        case Kind::Array: {
            OnDemand::array array;
            if (value.get_array().get(array) != simdjson::SUCCESS || array.raw_json().get(text) != simdjson::SUCCESS)
                Abandon();
            break;
        }
        default:
            // A scalar's token (with the white space after it); the parser steps over it next.
            text = value.raw_json_token();
            break;
        }
    }
    _state = State::Done;
    return Engine::JsonReader::ParseNested<Json>(text, _depth);
}

void OnDemandJson::Skip() {
    switch (Type()) {
    case Kind::Object: ForEachMember({}, {}, nullptr, nullptr); break;
    case Kind::Array: ForEachElement(nullptr, nullptr); break;
    case Kind::String: GetString(); break;
    case Kind::Number: GetNumber(); break;
    case Kind::Boolean: GetBool(); break;
    case Kind::Null:
        if (!IsNull()) Abandon();
        break;
    }
}

std::size_t OnDemandJson::CountElementsUpTo(std::size_t limit) {
    OnDemand::array& array = Access::EnterArray(*this);
    std::size_t count = 0;
    // Steps over the elements without reading them; a fault in them is met again when they are read.
    for (auto element : array) {
        if (element.error() != simdjson::SUCCESS) Abandon();
        if (++count > limit) break;
    }
    if (count != 0 && array.reset().error() != simdjson::SUCCESS) Abandon();
    return count;
}

void OnDemandJson::ForEachElement(void* context, void (*read)(void*, OnDemandJson&)) {
    OnDemand::array& array = Access::EnterArray(*this);
    _state = State::Done;
    for (auto element : array) {
        if (element.error() != simdjson::SUCCESS) Abandon();
        OnDemandJson item(_depth + 1);
        Access::Use(item, element.value_unsafe());
        if (read != nullptr) read(context, item);
        if (item._state != State::Done) item.Skip();
    }
}

void OnDemandJson::ForEachMember(std::span<const std::string_view> names, std::span<std::uint8_t> seen, void* context,
                                 void (*read)(void*, std::size_t, OnDemandJson&)) {
    OnDemand::object& object = Access::EnterObject(*this);
    _state = State::Done;
    const std::size_t count = names.size();
    std::size_t hint = 0;
    for (auto entry : object) {
        if (entry.error() != simdjson::SUCCESS) Abandon();
        // Used where it is: a copy of a field just built stalls on its own stores.
        auto&& field = std::move(entry).value_unsafe();
        std::ptrdiff_t index = -1;
        // The expected key first, then the one after it (a member left out), compared where it
        // is written: the names hold no quote or backslash, so the same bytes followed by the
        // closing quote are that key, unescaped. The padding after the text covers a comparison
        // of a name shorter than it. An exact key names one member only, so the order in which
        // the names are tried does not change which one it reads.
        const char* const raw = reinterpret_cast<const char*>(field.key().raw());
        const auto writtenAt = [raw, names](std::size_t i) {
            const std::string_view name = names[i];
            return name.size() < simdjson::SIMDJSON_PADDING && SameBytes(raw, name.data(), name.size()) &&
                   raw[name.size()] == '"';
        };
        const std::size_t expected = hint < count ? hint : 0;
        if (count != 0 && writtenAt(expected)) {
            index = TakeExact(seen, hint, expected);
        } else if (expected + 1 < count && writtenAt(expected + 1)) {
            index = TakeExact(seen, hint, expected + 1);
        } else {
            index = Match(names, seen, hint, KeyOf(field, true));
        }
        OnDemandJson member(_depth + 1);
        Access::Use(member, field.value());
        if (index >= 0) read(context, static_cast<std::size_t>(index), member);
        if (member._state != State::Done) member.Skip();
    }
}

OnDemandJson::Peeked OnDemandJson::PeekText(std::string_view name) {
    OnDemand::object& object = Access::EnterObject(*this);
    Peeked exact;
    Peeked ignoringCase;
    // A member equal ignoring case that is not text counts only when no exact key follows.
    bool ignoringCaseUnreadable = false;
    const auto peek = [](OnDemand::value& value, Peeked& into) {
        OnDemand::json_type type;
        if (value.type().get(type) != simdjson::SUCCESS) return false;
        into.Found = true;
        if (type == OnDemand::json_type::null) {
            into.Null = true;
            return true;
        }
        if (type != OnDemand::json_type::string) return false;
        into.Text = PlainTextOf(value.raw_json_token());
        return true;
    };
    for (auto entry : object) {
        OnDemand::field field;
        if (std::move(entry).get(field) != simdjson::SUCCESS) Abandon();
        const std::string_view key = KeyOf(field, false);
        if (key == name) {
            if (!peek(field.value(), exact)) Abandon();
            break;
        }
        if (!ignoringCase.Found && !ignoringCaseUnreadable && System::String::EqualsIgnoreCase(key, name)) {
            if (!peek(field.value(), ignoringCase)) ignoringCaseUnreadable = true;
        }
    }
    if (object.reset().error() != simdjson::SUCCESS) Abandon();
    if (exact.Found) return exact;
    if (ignoringCaseUnreadable) Abandon();
    return ignoringCase;
}

bool OnDemandJson::PlainNames(std::span<const std::string_view> names) noexcept {
    for (const std::string_view name : names) {
        if (name.find_first_of("\"\\") != std::string_view::npos) return false;
    }
    return true;
}

bool OnDemandJson::DistinctIgnoringCase(std::span<const std::string_view> names) noexcept {
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (System::String::EqualsIgnoreCase(names[i], names[j])) return false;
        }
    }
    return true;
}

} // namespace Quarrowe::Common::Backend
