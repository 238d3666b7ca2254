#pragma once
// Name tables for enums, giving the runtime's text forms and parsing.
//
//   enum class TrainTypeEnum : int { Cargo = 0, Passenger = 1 };
//   SYSTEM_ENUM(TrainTypeEnum, Cargo, Passenger)
//
// For an enum declared inside a class, SYSTEM_NESTED_ENUM goes inside that class after the enum.
// Flags enums use SYSTEM_FLAGS_ENUM / SYSTEM_NESTED_FLAGS_ENUM, which also define | & ^ ~ and their
// assignments. The table lists member names only, in any order; values come from the enum itself.
// A member left out of the table prints as its number.
//
// Text forms: a value prints as its member's name (the first listed when several share a value),
// or as its decimal number when no member has it. A flags value prints as its members joined by
// ", " in ascending value order ("Read, Write"); 0 prints as the member named for 0, or "0"; a value
// with bits no member covers prints as its number.
// Parsing: white space around, a member name (ignoring case when asked), a decimal number (any
// value, named or not) or a comma-separated list of names whose values are or-ed together.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "System/NumberFormat.h"

namespace System {

namespace Detail {

class EnumTable {
public:
    EnumTable(std::string_view names, std::vector<std::uint64_t> values, bool isSigned, int bits, bool isFlags);

    // Members in ascending value order (unsigned, as the runtime sorts them).
    std::size_t Count() const noexcept { return _sorted.size(); }
    std::uint64_t ValueAt(std::size_t i) const noexcept { return _values[_sorted[i]]; }
    std::string_view NameAt(std::size_t i) const noexcept { return _names[_sorted[i]]; }
    bool IsFlags() const noexcept { return _isFlags; }

    std::string ToText(std::uint64_t value, std::string_view format) const;
    // Throws ArgumentException or OverflowException when throwOnFailure, else returns false.
    bool Parse(std::string_view text, bool ignoreCase, bool throwOnFailure, std::uint64_t& result) const;
    bool IsDefined(std::uint64_t value) const noexcept;

private:
    std::string Number(std::uint64_t value) const;
    std::string FlagsText(std::uint64_t value) const;

    std::vector<std::string_view> _names;
    std::vector<std::uint64_t> _values;
    std::vector<std::size_t> _sorted;
    bool _isSigned;
    int _bits;
    bool _isFlags;
};

template <typename E>
std::uint64_t EnumBits(E value) noexcept {
    using U = std::underlying_type_t<E>;
    return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<U>>(static_cast<U>(value)));
}

template <typename E>
E EnumFromBits(std::uint64_t bits) noexcept {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(static_cast<std::make_unsigned_t<U>>(bits)));
}

template <typename E>
EnumTable MakeEnumTable(std::string_view names, std::initializer_list<E> values, bool isFlags) {
    std::vector<std::uint64_t> bits;
    bits.reserve(values.size());
    for (E value : values) bits.push_back(EnumBits(value));
    using U = std::underlying_type_t<E>;
    return EnumTable(names, std::move(bits), std::is_signed_v<U>, static_cast<int>(sizeof(U) * 8), isFlags);
}

} // namespace Detail

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { SystemEnumTable(e) } -> std::same_as<const Detail::EnumTable&>;
};

class Enum {
public:
    Enum() = delete;

    // format: "" or "G" the name form, "F" the flags form, "D" the number, "X" hexadecimal digits
    // of the underlying width.
    template <NamedEnum E>
    static std::string ToString(E value, std::string_view format = {}) {
        return SystemEnumTable(value).ToText(Detail::EnumBits(value), format);
    }

    // Throws ArgumentException("Requested value 'X' was not found.") for text that names no member,
    // ArgumentException("Must specify valid information for parsing in the string.") for blank text
    // and OverflowException for a number outside the underlying type.
    template <NamedEnum E>
    static E Parse(std::string_view text, bool ignoreCase = false) {
        std::uint64_t bits = 0;
        SystemEnumTable(E{}).Parse(text, ignoreCase, true, bits);
        return Detail::EnumFromBits<E>(bits);
    }

    // False with the zero value when Parse would throw.
    template <NamedEnum E>
    static bool TryParse(std::string_view text, E& result, bool ignoreCase = false) {
        std::uint64_t bits = 0;
        const bool ok = SystemEnumTable(E{}).Parse(text, ignoreCase, false, bits);
        result = ok ? Detail::EnumFromBits<E>(bits) : E{};
        return ok;
    }

    // Every member's value, in ascending value order.
    template <NamedEnum E>
    static std::vector<E> GetValues() {
        const auto& table = SystemEnumTable(E{});
        std::vector<E> values;
        values.reserve(table.Count());
        for (std::size_t i = 0; i < table.Count(); ++i) values.push_back(Detail::EnumFromBits<E>(table.ValueAt(i)));
        return values;
    }

    template <NamedEnum E>
    static std::vector<std::string> GetNames() {
        const auto& table = SystemEnumTable(E{});
        std::vector<std::string> names;
        names.reserve(table.Count());
        for (std::size_t i = 0; i < table.Count(); ++i) names.emplace_back(table.NameAt(i));
        return names;
    }

    template <NamedEnum E>
    static bool IsDefined(E value) {
        return SystemEnumTable(value).IsDefined(Detail::EnumBits(value));
    }

    template <typename E>
    requires std::is_enum_v<E>
    static constexpr bool HasFlag(E value, E flag) noexcept {
        using U = std::underlying_type_t<E>;
        return (static_cast<U>(value) & static_cast<U>(flag)) == static_cast<U>(flag);
    }
};

template <NamedEnum E>
std::string ToString(E value) {
    return Enum::ToString(value);
}

} // namespace System

#define SYSTEM_DETAIL_ENUM_TABLE(prefix, E, isFlags, ...)                             \
    prefix const ::System::Detail::EnumTable& SystemEnumTable(E) {                    \
        using enum E;                                                                 \
        static const ::System::Detail::EnumTable table =                              \
            ::System::Detail::MakeEnumTable<E>(#__VA_ARGS__, {__VA_ARGS__}, isFlags); \
        return table;                                                                 \
    }

#define SYSTEM_DETAIL_FLAG_OPERATORS(prefix, E)                                       \
    prefix constexpr E operator|(E a, E b) noexcept {                                 \
        using U = std::underlying_type_t<E>;                                          \
        return static_cast<E>(static_cast<U>(static_cast<U>(a) | static_cast<U>(b))); \
    }                                                                                 \
    prefix constexpr E operator&(E a, E b) noexcept {                                 \
        using U = std::underlying_type_t<E>;                                          \
        return static_cast<E>(static_cast<U>(static_cast<U>(a) & static_cast<U>(b))); \
    }                                                                                 \
    prefix constexpr E operator^(E a, E b) noexcept {                                 \
        using U = std::underlying_type_t<E>;                                          \
        return static_cast<E>(static_cast<U>(static_cast<U>(a) ^ static_cast<U>(b))); \
    }                                                                                 \
    prefix constexpr E operator~(E a) noexcept {                                      \
        using U = std::underlying_type_t<E>;                                          \
        return static_cast<E>(static_cast<U>(~static_cast<U>(a)));                    \
    }                                                                                 \
    prefix constexpr E& operator|=(E& a, E b) noexcept { return a = a | b; }          \
    prefix constexpr E& operator&=(E& a, E b) noexcept { return a = a & b; }          \
    prefix constexpr E& operator^=(E& a, E b) noexcept { return a = a ^ b; }

#define SYSTEM_ENUM(E, ...) SYSTEM_DETAIL_ENUM_TABLE(inline, E, false, __VA_ARGS__)
#define SYSTEM_NESTED_ENUM(E, ...) SYSTEM_DETAIL_ENUM_TABLE(friend, E, false, __VA_ARGS__)
#define SYSTEM_FLAGS_ENUM(E, ...)                          \
    SYSTEM_DETAIL_ENUM_TABLE(inline, E, true, __VA_ARGS__) \
    SYSTEM_DETAIL_FLAG_OPERATORS(inline, E)
#define SYSTEM_NESTED_FLAGS_ENUM(E, ...)                   \
    SYSTEM_DETAIL_ENUM_TABLE(friend, E, true, __VA_ARGS__) \
    SYSTEM_DETAIL_FLAG_OPERATORS(friend, E)
