#pragma once
// A value of a backend answer read straight from the answer's text, without building the JSON
// library's value of the whole text first. It is the fast path of the read side only: a reader
// over it must end with the same record as the record's from_json over the parsed text, or give
// up. Giving up (Abandon) is never an error of its own: TryRead then reports false and the caller
// reads the whole text the usual way, which fails, or not, exactly as it always has.
//
// A value is read once, forward only: a member or element not read by its reader is still walked
// to its end and checked, so no text the JSON library refuses is ever accepted here.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Quarrowe::Common::Backend {

class OnDemandJson {
public:
    enum class Kind : std::uint8_t { Object, Array, String, Number, Boolean, Null };

    // A JSON number as the text gives it: a whole number that fits 64 bits, or a double; from
    // GetNumberOrBool also true or false (Boolean, as Signed 1 or 0).
    struct Number {
        enum class Type : std::uint8_t { Signed, Unsigned, Floating, Boolean };
        Type NumberType = Type::Signed;
        std::int64_t Signed = 0;
        std::uint64_t Unsigned = 0;
        double Floating = 0;
    };

    // What PeekText found: the member's text (unescaped text only) or a JSON null.
    struct Peeked {
        bool Found = false;
        bool Null = false;
        std::string_view Text;
    };

    OnDemandJson(const OnDemandJson&) = delete;
    OnDemandJson& operator=(const OnDemandJson&) = delete;

    // The spare room after a text's end that lets a text held in a std::string be read where it
    // is, without a copy (RequestResult keeps it after an answer's text).
    static constexpr std::size_t Padding = 64;

    // Reads the text's root value into value with its read_json; false when the read gave up, for
    // whatever reason (malformed text, a shape the reader is not sure of, an exception of the
    // reader itself). value is then in an unspecified state.
    template <ReadsOnDemand T>
    static bool TryRead(std::string_view text, T& value) {
        return TryRead(text, 0, &value, &ReadRoot<T>);
    }
    // The same for a text held in a std::string: read where it is when the string has Padding
    // spare bytes after it (their content does not matter), otherwise from a copy.
    template <std::same_as<std::string> S, ReadsOnDemand T>
    static bool TryRead(const S& text, T& value) {
        return TryRead(std::string_view(text), text.capacity() - text.size() >= Padding ? text.capacity() : 0, &value,
                       &ReadRoot<T>);
    }
    // capacity: the bytes readable from text.data() on, at least text.size() + Padding, or 0 when
    // the text must be copied first.
    static bool TryRead(std::string_view text, std::size_t capacity, void* target, void (*read)(void*, OnDemandJson&));

    // Ends the read without a result: TryRead reports false.
    [[noreturn]] static void Abandon();

    Kind Type();
    // Consumes the value when it is null.
    bool IsNull() {
        if (_state == State::Value && _tokens->Next < _tokens->Count && *Token() != 'n') return false;
        return ReadNull();
    }
    // Each gives up on a value of another kind; a text stays valid until the read ends.
    bool GetBool();
    std::string_view GetString() {
        std::string_view text;
        if (!PlainText(text)) text = ReadString();
        return text;
    }
    // GetString, or false for a JSON null (consumed); one look at the value instead of two.
    bool GetStringOrNull(std::string_view& text) { return PlainText(text) || ReadStringOrNull(text); }
    Number GetNumber() {
        Number number;
        if (!PlainNumber(number)) number = ReadNumber();
        return number;
    }
    // GetNumber, or a JSON true or false as a Boolean number; gives up on any other kind.
    Number GetNumberOrBool() {
        Number number;
        if (!PlainNumber(number)) number = ReadNumberOrBool();
        return number;
    }
    // The JSON library's value of this value's text, refused as the whole text would refuse it
    // (the nesting limit counts the containers around it).
    Json ReadFragment();
    // Walks the value to its end, checking it as the JSON library's parse would.
    void Skip();

    // Containers open around this value.
    int Depth() const noexcept { return _depth; }

    // The number of elements of an array when it holds at most limit, otherwise limit + 1; the
    // elements are read afterwards (ForEachElement) from the first.
    std::size_t CountElementsUpTo(std::size_t limit);

    // Calls read for each element of an array.
    template <class F>
    void ForEachElement(F&& read) {
        EnterArray();
        _state = State::Done;
        Tokens& t = *_tokens;
        if (Next() == ']') {
            ++t.Next;
            return;
        }
        do {
            OnDemandJson item(_tokens, _depth + 1);
            read(item);
            if (item._state != State::Done) item.Skip();
        } while (Separator(']'));
    }

    // Calls read(index, member) for each member of an object whose key is one of names, by the
    // backend's key rules: the exact key first, otherwise the first key equal ignoring case. A
    // key given twice, or a key that a later exact key would have to override, gives up. seen
    // holds one zeroed entry per name; names must differ from each other ignoring case and hold
    // no quote or backslash (PlainNames).
    template <class F>
    void ForEachMember(std::span<const std::string_view> names, std::span<std::uint8_t> seen, F&& read) {
        EnterObject();
        _state = State::Done;
        Tokens& t = *_tokens;
        if (Next() == '}') {
            ++t.Next;
            return;
        }
        std::size_t hint = 0;
        do {
            const std::ptrdiff_t index = MatchKey(names, seen, hint, MemberKey());
            OnDemandJson member(_tokens, _depth + 1);
            if (index >= 0) read(static_cast<std::size_t>(index), member);
            if (member._state != State::Done) member.Skip();
        } while (Separator('}'));
    }

    // The text member of an object found by the same key rules, for a discriminator read before
    // the object itself; the object is read from its start afterwards. Gives up when the member
    // is neither text nor null, or when a key or the text holds an escape.
    Peeked PeekText(std::string_view name);

    // True when no name holds a quote or a backslash.
    static bool PlainNames(std::span<const std::string_view> names) noexcept;
    // True when no two names are equal ignoring case.
    static bool DistinctIgnoringCase(std::span<const std::string_view> names) noexcept;

private:
    enum class State : std::uint8_t { Value, Object, Array, Done };

    template <class T>
    static void ReadRoot(void* target, OnDemandJson& root) {
        read_json(root, *static_cast<T*>(target));
    }
    struct Access;

    // The text's tokens, as the first stage of the parse found them (the offset of each one's
    // first character), and the next one to read.
    struct Tokens {
        const char* Text;
        const std::uint32_t* Index;
        std::uint32_t Count;
        std::uint32_t Next;
    };

    // The JSON library's nesting limit (Engine::JsonReader::MaxDepth).
    static constexpr int MaxDepth = 256;

    OnDemandJson(Tokens* tokens, int depth) noexcept : _tokens(tokens), _depth(depth) {}

    // The next token's first character.
    const char* Token() const noexcept { return _tokens->Text + _tokens->Index[_tokens->Next]; }
    // The first character of the next token; gives up when the text has no more.
    char Next() const {
        if (_tokens->Next >= _tokens->Count) Abandon();
        return *Token();
    }
    // True when the value is unread and another token follows its first one: every scalar of an
    // object or array has one, which bounds every read of the scalar.
    bool ScalarAhead() const noexcept { return _state == State::Value && _tokens->Next + 1 < _tokens->Count; }

    // The fast paths, inline: each reads the common case (a text without an escape, a plain whole
    // number) and returns false for everything else, which the full reading then reads.
    bool PlainText(std::string_view& text) {
        if (!ScalarAhead()) return false;
        const char* const token = Token();
        if (*token != '"') return false;
        const char* const begin = token + 1;
        const char* const end = QuoteOrBackslash(begin);
        if (*end != '"') return false;
        text = std::string_view(begin, static_cast<std::size_t>(end - begin));
        ++_tokens->Next;
        _state = State::Done;
        return true;
    }
    bool PlainNumber(Number& number) {
        if (!ScalarAhead()) return false;
        const Tokens& t = *_tokens;
        std::int64_t value = 0;
        if (!PlainInteger(t.Text + t.Index[t.Next], t.Text + t.Index[t.Next + 1], value)) return false;
        number.NumberType = Number::Type::Signed;
        number.Signed = value;
        ++_tokens->Next;
        _state = State::Done;
        return true;
    }

    bool ReadNull();
    std::string_view ReadString();
    bool ReadStringOrNull(std::string_view& text);
    Number ReadNumber();
    Number ReadNumberOrBool();

    void EnterObject() {
        if (_state == State::Object) return;
        if (_state != State::Value || Next() != '{' || _depth >= MaxDepth) Abandon();
        _start = _tokens->Next++;
        _state = State::Object;
    }
    void EnterArray() {
        if (_state == State::Array) return;
        if (_state != State::Value || Next() != '[' || _depth >= MaxDepth) Abandon();
        _start = _tokens->Next++;
        _state = State::Array;
    }

    // Walks the key and colon of an object's next member: the key's first character after its
    // opening quote.
    const char* MemberKey() {
        Tokens& t = *_tokens;
        if (t.Next + 1 >= t.Count) Abandon();
        const char* const key = t.Text + t.Index[t.Next];
        if (*key != '"' || t.Text[t.Index[t.Next + 1]] != ':') Abandon();
        t.Next += 2;
        return key + 1;
    }
    // Steps past the comma before the next member or element (true) or the closing bracket.
    bool Separator(char close) {
        const char c = Next();
        ++_tokens->Next;
        if (c == ',') return true;
        if (c != close) Abandon();
        return false;
    }

    // The index of the name the key written at raw reads, or -1 when it reads none. The expected
    // key first, then the one after it (a member left out), compared where it is written: the
    // names hold no quote or backslash, so the same bytes followed by the closing quote are that
    // key, unescaped. The padding after the text covers a comparison of a name shorter than it.
    // An exact key names one member only, so the order in which the names are tried does not
    // change which one it reads.
    [[gnu::always_inline]] std::ptrdiff_t MatchKey(std::span<const std::string_view> names,
                                                   std::span<std::uint8_t> seen, std::size_t& hint, const char* raw) {
        const std::size_t count = names.size();
        const std::size_t expected = hint < count ? hint : 0;
        if (count != 0 && WrittenAt(raw, names[expected])) return TakeExact(seen, hint, expected);
        if (expected + 1 < count && WrittenAt(raw, names[expected + 1])) return TakeExact(seen, hint, expected + 1);
        return MatchAnyKey(names, seen, hint, raw);
    }
    // Any name, exactly or ignoring case, for a key that is not the expected one.
    std::ptrdiff_t MatchAnyKey(std::span<const std::string_view> names, std::span<std::uint8_t> seen,
                               std::size_t& hint, const char* raw);
    static constexpr std::uint8_t SeenExact = 1;
    static constexpr std::uint8_t SeenIgnoringCase = 2;
    // Records an exact match of names[i].
    static std::ptrdiff_t TakeExact(std::span<std::uint8_t> seen, std::size_t& hint, std::size_t i) {
        // Given twice, or after a key equal ignoring case that was already read in its place.
        if (seen[i] != 0) Abandon();
        seen[i] = SeenExact;
        hint = i + 1;
        return static_cast<std::ptrdiff_t>(i);
    }
    static bool WrittenAt(const char* raw, std::string_view name) noexcept {
        return name.size() < Padding && SameBytes(raw, name.data(), name.size()) && raw[name.size()] == '"';
    }

    // a[0, n) == b[0, n), inline: names are short, and the library call costs more than the compare.
    [[gnu::always_inline]] static bool SameBytes(const char* a, const char* b, std::size_t n) noexcept {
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

    // The first quote or backslash at or after p, for a p inside a text: the first stage of the
    // parse found the closing quote of every text, so the scan stops there at the latest, and the
    // text's padding covers the 16 bytes its last load may read past it.
    static const char* QuoteOrBackslash(const char* p) noexcept {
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

    // A whole number of at most 18 digits written plainly (no leading zero, not minus zero), as
    // the token gives it [p, end) (up to the next token, white space after it included): its
    // value; false for any other token, which the full reading then reads.
    static bool PlainInteger(const char* p, const char* const end, std::int64_t& value) noexcept {
        const bool negative = *p == '-';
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

    // The read's tokens, shared by every value of it: a value not read yet starts at the next
    // token, one entered (an object or array) at the token after its opening bracket.
    Tokens* _tokens;
    // The token of an entered object's or array's opening bracket.
    std::uint32_t _start = 0;
    int _depth;
    State _state = State::Value;
};

} // namespace Quarrowe::Common::Backend
