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
#include <span>
#include <string>
#include <string_view>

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
    bool IsNull();
    // Each gives up on a value of another kind; a text stays valid until the read ends.
    bool GetBool();
    std::string_view GetString();
    // GetString, or false for a JSON null (consumed); one look at the value instead of two.
    bool GetStringOrNull(std::string_view& text);
    Number GetNumber();
    // GetNumber, or a JSON true or false as a Boolean number; gives up on any other kind.
    Number GetNumberOrBool();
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
        ForEachElement(&read, [](void* context, OnDemandJson& item) { (*static_cast<F*>(context))(item); });
    }

    // Calls read(index, member) for each member of an object whose key is one of names, by the
    // backend's key rules: the exact key first, otherwise the first key equal ignoring case. A
    // key given twice, or a key that a later exact key would have to override, gives up. seen
    // holds one zeroed entry per name; names must differ from each other ignoring case and hold
    // no quote or backslash (PlainNames).
    template <class F>
    void ForEachMember(std::span<const std::string_view> names, std::span<std::uint8_t> seen, F&& read) {
        ForEachMember(names, seen, &read, [](void* context, std::size_t index, OnDemandJson& member) {
            (*static_cast<F*>(context))(index, member);
        });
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

    OnDemandJson(int depth) noexcept : _depth(depth) {}

    void ForEachElement(void* context, void (*read)(void*, OnDemandJson&));
    void ForEachMember(std::span<const std::string_view> names, std::span<std::uint8_t> seen, void* context,
                       void (*read)(void*, std::size_t, OnDemandJson&));

    // The parser's cursor on this value, kept here (the root) or where the parser made it (a
    // member's or element's, used in place: a copy just after it was built stalls on its stores);
    // then the cursor on its object or array once entered, kept here.
    void* _value = nullptr;
    alignas(8) unsigned char _storage[48];
    int _depth;
    State _state = State::Value;
};

} // namespace Quarrowe::Common::Backend
