#include "Quarrowe.Common.Backend/Json/OnDemandJson.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <simdjson.h>

#include "Engine/JsonReader.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace {

// The first stage of the parse (the runtime's fastest kind for this processor) finds every
// structural character and the start of every other token, and checks the text's encoding, that
// every text is closed and that none holds a control character; the read walks those tokens.
struct Reader {
    std::unique_ptr<simdjson::internal::dom_parser_implementation> Stage1;
    std::size_t Capacity = 0;
    // Room for the unescaped copy of every text and key (each is unescaped at most once), and
    // where the next one goes.
    std::unique_ptr<std::uint8_t[]> Strings;
    std::uint8_t* NextString = nullptr;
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

} // namespace

static_assert(OnDemandJson::Padding >= simdjson::SIMDJSON_PADDING);

struct OnDemandJson::Access {
    static_assert(MaxDepth == Engine::JsonReader::MaxDepth);

    // The next token as a scalar, through the white space after it; gives up without a token
    // after it (see ScalarAhead).
    static std::string_view Scalar(const OnDemandJson& j) {
        const Tokens& t = *j._tokens;
        if (t.Next + 1 >= t.Count) Abandon();
        return std::string_view(t.Text + t.Index[t.Next], t.Index[t.Next + 1] - t.Index[t.Next]);
    }

    // What a token's first character means to a walk by brackets and commas alone.
    enum class Mark : std::uint8_t { None, Open, Close, Comma };
    static constexpr std::array<Mark, 256> Marks = [] {
        std::array<Mark, 256> marks{};
        marks['{'] = marks['['] = Mark::Open;
        marks['}'] = marks[']'] = Mark::Close;
        marks[','] = Mark::Comma;
        return marks;
    }();
    static Mark MarkOf(const Tokens& t, std::uint32_t i) noexcept {
        return Marks[static_cast<unsigned char>(t.Text[t.Index[i]])];
    }

    // The closing bracket's token of the object or array whose first token after its opening
    // bracket is from, found by the brackets alone (its content is checked where it is read).
    static std::uint32_t CloseOf(const Tokens& t, std::uint32_t from) {
        std::uint32_t open = 0;
        for (std::uint32_t i = from; i < t.Count; ++i) {
            const Mark mark = MarkOf(t, i);
            if (mark == Mark::Open) {
                ++open;
            } else if (mark == Mark::Close) {
                if (open == 0) return i;
                --open;
            }
        }
        Abandon();
    }

    // A literal's letters and what follows them, as the parser checks them.
    static bool IsAtom(const char* p, const char (&word)[5], std::size_t length) {
        return std::memcmp(p, word, 4) == 0 &&
               simdjson::internal::structural_or_whitespace[static_cast<unsigned char>(p[length])];
    }

    static void Readable(const OnDemandJson& j) {
        if (j._state != State::Value) Abandon();
    }

    // The key whose first character (after the quote) is at raw, as written when it holds no
    // escape (the common case: no copy). A key with one is unescaped when allowed (each key is
    // unescaped at most once per read: the text buffer has room for one copy of the text), or
    // the read gives up.
    static std::string_view KeyOf(const char* raw, bool unescape) {
        const char* end = QuoteOrBackslash(raw);
        if (*end == '"') return std::string_view(raw, static_cast<std::size_t>(end - raw));
        if (!unescape) Abandon();
        return Unescape(raw);
    }

    // The content of the text whose first character (after the quote) is at raw, unescaped as
    // the parser does, refusing what it refuses.
    static std::string_view Unescape(const char* raw) {
        Reader& reader = ThreadReader();
        std::uint8_t* const begin = reader.NextString;
        std::uint8_t* const end = reader.Stage1->parse_string(reinterpret_cast<const std::uint8_t*>(raw), begin);
        if (end == nullptr) Abandon();
        reader.NextString = end;
        return std::string_view(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin));
    }

    // The content of a text token when it holds no escape; gives up otherwise.
    static std::string_view PlainTextOf(std::string_view token) {
        if (token.empty() || token.front() != '"') Abandon();
        for (std::size_t i = 1; i < token.size(); ++i) {
            if (token[i] == '\\') Abandon();
            if (token[i] == '"') return token.substr(1, i - 1);
        }
        Abandon();
    }
};

bool OnDemandJson::TryRead(std::string_view text, std::size_t capacity, void* target,
                           void (*read)(void*, OnDemandJson&)) {
    Reader& reader = ThreadReader();
    if (reader.Busy) return false;
    BusyScope busy(reader);
    try {
        if (text.size() > simdjson::SIMDJSON_MAXSIZE_BYTES) return false;
        // The first stage reads (never writes) up to its padding past the end, and the reads in
        // place of texts and keys up to 16 bytes past a closing quote: a text without that room
        // is copied.
        const char* source = text.data();
        if (capacity < text.size() + Padding) {
            reader.Buffer.resize(text.size() + Padding);
            std::memcpy(reader.Buffer.data(), text.data(), text.size());
            std::memset(reader.Buffer.data() + text.size(), 0, Padding);
            source = reader.Buffer.data();
        }
        if (!reader.Stage1 || reader.Capacity < text.size()) {
            const std::size_t room = std::max<std::size_t>(text.size(), 4096);
            // The first stage keeps no depth of its own: the limit only sizes what it does not use.
            if (simdjson::get_active_implementation()->create_dom_parser_implementation(room, MaxDepth + 1,
                                                                                        reader.Stage1) !=
                simdjson::SUCCESS) {
                reader.Stage1.reset();
                return false;
            }
            // An unescaped text is never longer than its escaped form; the unescaping writes in
            // whole blocks, up to the padding past its end.
            reader.Strings.reset(new std::uint8_t[room + 2 * simdjson::SIMDJSON_PADDING]);
            reader.Capacity = room;
        }
        if (reader.Stage1->stage1(reinterpret_cast<const std::uint8_t*>(source), text.size(),
                                  simdjson::stage1_mode::regular) != simdjson::SUCCESS)
            return false;
        reader.NextString = reader.Strings.get();
        Tokens tokens{source, reader.Stage1->structural_indexes.get(), reader.Stage1->n_structural_indexes, 0};
        if (tokens.Count == 0) return false;
        // Only an object or an array is read here, so that every scalar has a token after it.
        const char first = source[tokens.Index[0]];
        if (first != '{' && first != '[') return false;
        OnDemandJson root(&tokens, 0);
        read(target, root);
        if (root._state != State::Done) root.Skip();
        // Nothing but white space may follow the root value.
        return tokens.Next == tokens.Count;
    } catch (...) {
        // A reader's own exception too: the usual read raises it again, with its own text.
        return false;
    }
}

void OnDemandJson::Abandon() { throw GaveUp{}; }

OnDemandJson::Kind OnDemandJson::Type() {
    if (_state == State::Object) return Kind::Object;
    if (_state == State::Array) return Kind::Array;
    Access::Readable(*this);
    switch (Next()) {
    case '{': return Kind::Object;
    case '[': return Kind::Array;
    case '"': return Kind::String;
    case 't':
    case 'f': return Kind::Boolean;
    case 'n': return Kind::Null;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': return Kind::Number;
    default: Abandon();
    }
}

bool OnDemandJson::ReadNull() {
    if (_state == State::Object || _state == State::Array) return false;
    Access::Readable(*this);
    if (Next() != 'n') return false;
    // Anything else that begins with its letter gives up.
    if (!Access::IsAtom(Access::Scalar(*this).data(), "null", 4)) Abandon();
    ++_tokens->Next;
    _state = State::Done;
    return true;
}

bool OnDemandJson::GetBool() {
    Access::Readable(*this);
    const char* const token = Access::Scalar(*this).data();
    bool value = false;
    if (Access::IsAtom(token, "true", 4)) {
        value = true;
    } else if (!(token[4] == 'e' && Access::IsAtom(token, "fals", 5))) {
        Abandon();
    }
    ++_tokens->Next;
    _state = State::Done;
    return value;
}

std::string_view OnDemandJson::ReadString() {
    Access::Readable(*this);
    const char* const token = Access::Scalar(*this).data();
    if (*token != '"') Abandon();
    // A text without an escape is its own content: the first stage found every text's closing
    // quote, so the first quote is that one when no backslash comes before it.
    const char* const begin = token + 1;
    const char* const end = QuoteOrBackslash(begin);
    const std::string_view text =
        *end == '"' ? std::string_view(begin, static_cast<std::size_t>(end - begin)) : Access::Unescape(begin);
    ++_tokens->Next;
    _state = State::Done;
    return text;
}

bool OnDemandJson::ReadStringOrNull(std::string_view& text) {
    Access::Readable(*this);
    if (Next() == 'n') {
        ReadNull();
        return false;
    }
    text = ReadString();
    return true;
}

OnDemandJson::Number OnDemandJson::ReadNumberOrBool() {
    Access::Readable(*this);
    const char first = Next();
    if (first != 't' && first != 'f') return ReadNumber();
    Number result;
    result.NumberType = Number::Type::Boolean;
    result.Signed = GetBool() ? 1 : 0;
    return result;
}

OnDemandJson::Number OnDemandJson::ReadNumber() {
    Access::Readable(*this);
    const std::string_view token = Access::Scalar(*this);
    Number result;
    if (std::int64_t plain = 0; PlainInteger(token.data(), token.data() + token.size(), plain)) {
        result.NumberType = Number::Type::Signed;
        result.Signed = plain;
    } else {
        // The parser's own reading, which refuses a number followed by anything but white space
        // or a structural character.
        simdjson::builtin::ondemand::number number;
        if (simdjson::builtin::numberparsing::parse_number(reinterpret_cast<const std::uint8_t*>(token.data()),
                                                           number) != simdjson::SUCCESS)
            Abandon();
        switch (number.get_number_type()) {
        case simdjson::builtin::ondemand::number_type::signed_integer:
            result.NumberType = Number::Type::Signed;
            result.Signed = number.get_int64();
            break;
        case simdjson::builtin::ondemand::number_type::unsigned_integer:
            result.NumberType = Number::Type::Unsigned;
            result.Unsigned = number.get_uint64();
            break;
        case simdjson::builtin::ondemand::number_type::floating_point_number:
            result.NumberType = Number::Type::Floating;
            result.Floating = number.get_double();
            break;
        default: Abandon();
        }
    }
    ++_tokens->Next;
    _state = State::Done;
    return result;
}

Json OnDemandJson::ReadFragment() {
    Tokens& t = *_tokens;
    std::uint32_t start = 0;
    std::size_t end = 0;
    if (_state == State::Object || _state == State::Array) {
        // Entered, with nothing of it read yet.
        start = _start;
        const std::uint32_t close = Access::CloseOf(t, t.Next);
        end = t.Index[close] + 1;
        t.Next = close + 1;
    } else {
        Access::Readable(*this);
        const char first = Next();
        start = t.Next;
        if (first == '{' || first == '[') {
            const std::uint32_t close = Access::CloseOf(t, t.Next + 1);
            end = t.Index[close] + 1;
            t.Next = close + 1;
        } else {
            // A scalar's token with the white space after it.
            end = t.Index[t.Next] + Access::Scalar(*this).size();
            ++t.Next;
        }
    }
    _state = State::Done;
    return Engine::JsonReader::ParseNested<Json>(std::string_view(t.Text + t.Index[start], end - t.Index[start]),
                                                 _depth);
}

void OnDemandJson::Skip() {
    switch (Type()) {
    case Kind::Object: ForEachMember({}, {}, [](std::size_t, OnDemandJson&) {}); break;
    case Kind::Array: ForEachElement([](OnDemandJson&) {}); break;
    case Kind::String: GetString(); break;
    case Kind::Number: GetNumber(); break;
    case Kind::Boolean: GetBool(); break;
    case Kind::Null: ReadNull(); break;
    }
}

std::size_t OnDemandJson::CountElementsUpTo(std::size_t limit) {
    EnterArray();
    const Tokens& t = *_tokens;
    // Steps over the elements by their brackets and commas alone; a fault in them is met when
    // they are read.
    if (Next() == ']') return 0;
    std::size_t count = 1;
    std::uint32_t open = 0;
    for (std::uint32_t i = t.Next; i < t.Count; ++i) {
        switch (t.Text[t.Index[i]]) {
        case '{':
        case '[': ++open; break;
        case '}':
        case ']':
            if (open == 0) return count;
            --open;
            break;
        case ',':
            if (open == 0 && ++count > limit) return count;
            break;
        default: break;
        }
    }
    Abandon();
}

std::ptrdiff_t OnDemandJson::MatchAnyKey(std::span<const std::string_view> names, std::span<std::uint8_t> seen,
                                         std::size_t& hint, const char* raw) {
    const std::string_view key = Access::KeyOf(raw, true);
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
        if (seen[i] == SeenIgnoringCase) Abandon();
        seen[i] = SeenIgnoringCase;
        return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

OnDemandJson::Peeked OnDemandJson::PeekText(std::string_view name) {
    EnterObject();
    Tokens& t = *_tokens;
    const std::uint32_t first = t.Next;
    Peeked exact;
    Peeked ignoringCase;
    // A member equal ignoring case that is not text counts only when no exact key follows.
    bool ignoringCaseUnreadable = false;
    // The values are looked at, not read: each is checked when the object is read afterwards.
    const auto peek = [this](Peeked& into) {
        const char c = Next();
        into.Found = true;
        if (c == 'n') {
            into.Null = true;
            return true;
        }
        if (c != '"') return false;
        into.Text = Access::PlainTextOf(Access::Scalar(*this));
        return true;
    };
    if (Next() != '}') {
        do {
            const std::string_view key = Access::KeyOf(MemberKey(), false);
            if (key == name) {
                if (!peek(exact)) Abandon();
                break;
            }
            if (!ignoringCase.Found && !ignoringCaseUnreadable && System::String::EqualsIgnoreCase(key, name)) {
                if (!peek(ignoringCase)) ignoringCaseUnreadable = true;
            }
            const char c = Next();
            t.Next = c == '{' || c == '[' ? Access::CloseOf(t, t.Next + 1) + 1 : t.Next + 1;
        } while (Separator('}'));
    }
    t.Next = first;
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
